// The catalogue of sound clips: name, format, length, level and recipe.
#pragma once

#include <span>

#include "assets/audio/synth.h"

namespace tavvy::audio {

struct ClipRecipe {
  int id;          // written as RESOURCE_ID_<id>.wav
  int rate, bits;  // samples per second, 8 or 16
  double seconds;
  double peak;     // loudest sample, share of full scale
  void (*draw)(Buffer&);
  bool loop = false;  // drawn so its end runs straight into its start
};

std::span<const ClipRecipe> Catalogue();

}  // namespace tavvy::audio
