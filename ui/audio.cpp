#include "ui/audio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QStandardPaths>
#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace tavvy::ui {
namespace {

constexpr int kChannel = 0;
// The system's General MIDI default first, then the fonts Debian ships.
constexpr const char* kSoundFonts[] = {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
                                       "/usr/share/sounds/sf2/FluidR3_GM.sf2"};

const char* SoundFont() {
  for (const char* path : kSoundFonts)
    if (QFileInfo::exists(QString::fromLatin1(path))) return path;
  return kSoundFonts[0];
}

// The sound library's own complaints (ALSA lists every card it cannot find)
// go to /dev/null while the device is looked for; the game's one line says
// what matters.
class QuietStderr {
 public:
  QuietStderr() : saved_(dup(STDERR_FILENO)) {
    std::fflush(stderr);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0 && saved_ >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

}  // namespace

bool AudioDevice::Ready() {
  if (state_ != State::untried) return state_ == State::open;
  if (soundOn && !soundOn()) return false;
  bool opened = false;
  {
    const QuietStderr quiet;
    // Otherwise SDL swallows SIGTERM and a polite kill is ignored.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Mix_Init(MIX_INIT_MID);
    Mix_SetSoundFonts(SoundFont());
    opened = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  }
  if (!opened) {
    std::fprintf(stderr, "tavvyslots: no sound device (%s); playing on in silence.\n", SDL_GetError());
    state_ = State::missing;
    return false;
  }
  Mix_AllocateChannels(1);
  state_ = State::open;
  return true;
}

AudioDevice::~AudioDevice() {
  if (state_ == State::untried) return;
  if (state_ == State::open) Mix_CloseAudio();
  Mix_Quit();
  SDL_Quit();
}

SdlSound::SdlSound(AudioDevice& device) : device_(device) {
  for (int i = 0; i < kClips; ++i) {
    const std::string_view name = ClipName(static_cast<Clip>(i));
    // The resource is stored uncompressed: its bytes are the program's own, mapped, never copied.
    const QResource clip(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(name.data(), name.size())));
    if (clip.isValid() && clip.compressionAlgorithm() == QResource::NoCompression)
      bytes_[i] = QByteArrayView(clip.data(), clip.size());  // a missing clip stays empty
  }
}

SdlSound::~SdlSound() {
  if (device_.Open()) Mix_HaltChannel(-1);
  for (Mix_Chunk* chunk : clips_)
    if (chunk) Mix_FreeChunk(chunk);
}

void SdlSound::Start(Clip c, int loops) {
  const int i = static_cast<int>(c);
  if (!device_.Ready()) return;
  if (!clips_[i] && !bytes_[i].isEmpty())
    clips_[i] = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes_[i].data(), static_cast<int>(bytes_[i].size())), 1);
  if (clips_[i]) Mix_PlayChannel(kChannel, clips_[i], loops);
}

void SdlSound::Play(Clip c) { Start(c, 0); }
void SdlSound::PlayLooped(Clip c) { Start(c, -1); }

void SdlSound::Stop() {
  if (device_.Open()) Mix_HaltChannel(kChannel);
}

SdlMusic::SdlMusic(AudioDevice& device, const ScratchMusicFile& scratch) : device_(device), scratch_(scratch) {}

SdlMusic::~SdlMusic() { Close(); }

// Already open, the request fails and the device stays as it is. The audio
// device itself is left alone until the music is to be heard.
void SdlMusic::Open() { open_ = !scratch_.Path().isEmpty(); }

// Only on a device that sound opened already: a series awarded in silence
// loads nothing.
void SdlMusic::Prepare() {
  if (!device_.Open() || scratch_.Path().isEmpty() || music_ || loading_.valid()) return;
  loading_ = std::async(std::launch::async, [path = QFile::encodeName(scratch_.Path())] { return Mix_LoadMUS(path.constData()); });
}

_Mix_Music* SdlMusic::Music() {
  if (loading_.valid()) music_ = loading_.get();
  if (!music_ && open_) music_ = Mix_LoadMUS(QFile::encodeName(scratch_.Path()).constData());
  return music_;
}

void SdlMusic::Play() {
  if (!open_ || !device_.Ready()) return;
  if (_Mix_Music* music = Music(); music && !Mix_PlayingMusic()) Mix_PlayMusic(music, 0);
}

void SdlMusic::Stop() {
  if (music_) Mix_HaltMusic();
}

// Releases the device, and the soundfont with it, until the next series.
void SdlMusic::Close() {
  open_ = false;
  if (loading_.valid()) music_ = loading_.get();
  if (!music_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
}

// Only inside the user's own runtime folder: a fixed name in a shared place
// such as /tmp would let another user plant a file or a link there first.
// Without a runtime folder the game simply plays no music.
void ScratchMusicFile::CreateDirectory() {
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (runtime.isEmpty() || !directory_.isEmpty()) return;
  QByteArray pattern = QFile::encodeName(runtime + QStringLiteral("/wembra-video-slots-XXXXXX"));
  if (mkdtemp(pattern.data())) directory_ = QFile::decodeName(pattern);
}

void ScratchMusicFile::WriteFile() {
  if (directory_.isEmpty()) return;
  QFile source(QStringLiteral(":/music/quillon1.midi"));
  if (!source.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = source.readAll();
  const int fd = open(QFile::encodeName(Path()).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return;
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t n = write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n <= 0) break;
    done += n;
  }
  close(fd);
}

void ScratchMusicFile::DeleteFile() {
  if (!directory_.isEmpty()) QFile::remove(Path());
}

void ScratchMusicFile::RemoveDirectory() {
  if (!directory_.isEmpty()) QDir().rmdir(directory_);
}

}  // namespace tavvy::ui
