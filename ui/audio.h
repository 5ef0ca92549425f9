// Sound clips and the free-spin music on SDL2_mixer, and the scratch file the
// music plays from. Every failure leaves the game silent, never stopped.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>

#include "lifecycle.h"
#include "sound.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace tavvy::ui {

// Opens the audio device once for the whole run; false when there is none.
class AudioDevice {
 public:
  AudioDevice();
  ~AudioDevice();
  bool Open() const { return open_; }

 private:
  bool open_ = false;
};

// The sound bank: every clip loaded once, in the Clip order, played on one
// channel so that a new clip cuts off the one playing.
class SdlSound final : public Sound {
 public:
  explicit SdlSound(const AudioDevice& device);
  ~SdlSound() override;
  void Play(Clip c) override;
  void PlayLooped(Clip c) override;
  void Stop() override;
  bool Loaded(Clip c) const { return clips_[static_cast<int>(c)] != nullptr; }

 private:
  void Start(Clip c, int loops);
  std::array<QByteArray, kClips> bytes_;
  std::array<Mix_Chunk*, kClips> clips_{};
};

class ScratchMusicFile;

class SdlMusic final : public Music {
 public:
  // Plays the scratch file, wherever it was made.
  SdlMusic(const AudioDevice& device, const ScratchMusicFile& scratch);
  ~SdlMusic() override;
  void Open() override;
  void Play() override;
  void Stop() override;
  void Close() override;

 private:
  bool device_;
  const ScratchMusicFile& scratch_;
  _Mix_Music* music_ = nullptr;
};

// quillon1.midi in a folder of this game's own, made fresh (mode 0700) in the
// user's runtime directory, which no other user can enter; the file is made
// fresh in it too, never through a link. Two games running side by side
// (on two stores) never share it.
class ScratchMusicFile final : public ScratchMusic {
 public:
  void CreateDirectory() override;
  void WriteFile() override;
  void DeleteFile() override;
  void RemoveDirectory() override;
  // Empty until the folder is made, and when it could not be.
  QString Path() const { return directory_.isEmpty() ? QString() : directory_ + QStringLiteral("/quillon1.midi"); }

 private:
  QString directory_;
};

}  // namespace tavvy::ui
