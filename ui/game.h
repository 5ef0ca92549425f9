// The whole game wired together: window, sound, music, machine and the
// start-up and exit of the players' part. The app, the screenshot tool and
// the benchmark all build it the same way.
#pragma once

#include "audio.h"
#include "lifecycle.h"
#include "machine.h"
#include "mainwindow.h"

namespace tavvy::ui {

// Registers the compiled-in pictures and sounds before anything loads them.
struct Resources {
  Resources();
};

class Game {
 public:
  Game(RandomSource& random, SettingsStore& store);
  // Load of the main window; the caller shows it afterwards.
  void Start();

  Resources resources;
  AudioDevice audio;
  SdlSound sound{audio};
  ScratchMusicFile scratch;
  SdlMusic music{audio, scratch.Path()};
  MainWindow window;
  Machine machine;
  GameContext context;
};

}  // namespace tavvy::ui
