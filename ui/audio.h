// Sound clips and the free-spin music on SDL2_mixer, and the scratch file the
// music plays from. Every failure leaves the game silent, never stopped.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <future>

#include "players/lifecycle.h"
#include "rules/sound.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace tavvy::ui {

// The audio device, opened the first time a sound is to be heard while the
// player has sound on, and kept for the rest of the run. Starting SDL's audio
// probes the sound servers and cards (about a tenth of a second, and the
// sound library's complaints on a machine without one): a game played silent
// never pays for it.
class AudioDevice {
 public:
  AudioDevice() = default;
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  // Whether the player has sound on; unset, any sound asked for counts.
  std::function<bool()> soundOn;
  // Opens the device on the first call while sound is on; false while it is
  // off, and for good when there is no device (said once, in one line).
  bool Ready();
  // Opened already (nothing is tried).
  bool Open() const { return state_ == State::open; }

 private:
  enum class State : std::uint8_t { untried, open, missing };
  State state_ = State::untried;
};

// The sound bank: every clip found once, in the Clip order, and played on
// one channel so that a new clip cuts off the one playing. The bank holds
// the clips' bytes where the program carries them (no copy); each is made
// an SDL_mixer chunk, once, when it is first played.
class SdlSound final : public Sound {
 public:
  explicit SdlSound(AudioDevice& device);
  ~SdlSound() override;
  void Play(Clip c) override;
  void PlayLooped(Clip c) override;
  void Stop() override;
  // The clip is in the bank (absent clips stay empty and play nothing).
  bool Loaded(Clip c) const { return !bytes_[static_cast<int>(c)].isEmpty(); }

 private:
  void Start(Clip c, int loops);
  AudioDevice& device_;
  std::array<QByteArrayView, kClips> bytes_;
  std::array<Mix_Chunk*, kClips> clips_{};
};

class ScratchMusicFile;

// The music device on SDL_mixer's MIDI player. Loading the sequence loads
// the General MIDI soundfont, the dearest part of starting the game, for
// music that only a free-spin series plays: so an open only notes that the
// device is open, and the loading happens on a thread of its own from the
// moment a series is awarded, seconds before its first note.
class SdlMusic final : public Music {
 public:
  // Plays the scratch file, wherever it was made.
  SdlMusic(AudioDevice& device, const ScratchMusicFile& scratch);
  ~SdlMusic() override;
  void Open() override;
  void Play() override;
  void Stop() override;
  void Close() override;
  void Prepare() override;
  // Whether the sequence is loaded, for tests and the benchmark.
  bool Loaded() const { return music_ != nullptr; }

 private:
  // The sequence, waiting for the loading thread when one runs.
  _Mix_Music* Music();
  AudioDevice& device_;
  const ScratchMusicFile& scratch_;
  bool open_ = false;
  _Mix_Music* music_ = nullptr;
  std::future<_Mix_Music*> loading_;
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
