#include "ui/audio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QStandardPaths>
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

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

// The sound library, loaded with its decoders and synthesiser the first time
// sound is to be heard: linked in, those libraries alone cost a silent game
// some megabytes of memory.
struct Mixer {
#define TAVVY_MIXER_CALLS(X)                                                                                     \
  X(SDL_SetHint) X(SDL_Init) X(SDL_Quit) X(SDL_GetError) X(SDL_RWFromConstMem) X(Mix_Init) X(Mix_Quit)            \
  X(Mix_SetSoundFonts) X(Mix_OpenAudio) X(Mix_CloseAudio) X(Mix_AllocateChannels) X(Mix_LoadWAV_RW)             \
  X(Mix_PlayChannel) X(Mix_HaltChannel) X(Mix_FreeChunk) X(Mix_LoadMUS) X(Mix_PlayMusic) X(Mix_HaltMusic)        \
  X(Mix_FreeMusic) X(Mix_PlayingMusic)
#define TAVVY_MIXER_POINTER(name) decltype(&::name) name = nullptr;
  TAVVY_MIXER_CALLS(TAVVY_MIXER_POINTER)
#undef TAVVY_MIXER_POINTER
  std::string missing;  // what could not be loaded; empty when all is there
};

const Mixer& LoadMixer() {
  static const Mixer mixer = [] {
    Mixer m;
    void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      m.missing = dlerror();
      return m;
    }
#define TAVVY_MIXER_RESOLVE(name)                                       \
  m.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name)); \
  if (!m.name) m.missing = #name;
    TAVVY_MIXER_CALLS(TAVVY_MIXER_RESOLVE)
#undef TAVVY_MIXER_RESOLVE
    return m;
  }();
  return mixer;
}

// Only called once the device is open, so every call is there.
const Mixer& Sdl() { return LoadMixer(); }

}  // namespace

bool AudioDevice::Ready() {
  if (state_ != State::untried) return state_ == State::open;
  if (soundOn && !soundOn()) return false;
  const Mixer* sdl = &LoadMixer();
  if (!sdl->missing.empty()) {
    std::fprintf(stderr, "tavvyslots: no sound library (%s); playing on in silence.\n", sdl->missing.c_str());
    state_ = State::missing;
    return false;
  }
  bool opened = false;
  {
    const QuietStderr quiet;
    // Otherwise SDL swallows SIGTERM and a polite kill is ignored.
    sdl->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl->Mix_Init(MIX_INIT_MID);
    sdl->Mix_SetSoundFonts(SoundFont());
    opened = sdl->SDL_Init(SDL_INIT_AUDIO) == 0 && sdl->Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  }
  if (!opened) {
    std::fprintf(stderr, "tavvyslots: no sound device (%s); playing on in silence.\n", sdl->SDL_GetError());
    state_ = State::missing;
    sdl->Mix_Quit();
    sdl->SDL_Quit();
    return false;
  }
  sdl->Mix_AllocateChannels(1);
  state_ = State::open;
  return true;
}

AudioDevice::~AudioDevice() {
  if (state_ != State::open) return;
  Sdl().Mix_CloseAudio();
  Sdl().Mix_Quit();
  Sdl().SDL_Quit();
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
  if (!device_.Open()) return;
  Sdl().Mix_HaltChannel(-1);
  for (Mix_Chunk* chunk : clips_)
    if (chunk) Sdl().Mix_FreeChunk(chunk);
}

void SdlSound::Start(Clip c, int loops) {
  const int i = static_cast<int>(c);
  if (!device_.Ready()) return;
  if (!clips_[i] && !bytes_[i].isEmpty())
    clips_[i] = Sdl().Mix_LoadWAV_RW(Sdl().SDL_RWFromConstMem(bytes_[i].data(), static_cast<int>(bytes_[i].size())), 1);
  if (clips_[i]) Sdl().Mix_PlayChannel(kChannel, clips_[i], loops);
}

void SdlSound::Play(Clip c) { Start(c, 0); }
void SdlSound::PlayLooped(Clip c) { Start(c, -1); }

void SdlSound::Stop() {
  if (device_.Open()) Sdl().Mix_HaltChannel(kChannel);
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
  loading_ = std::async(std::launch::async, [path = QFile::encodeName(scratch_.Path())] { return Sdl().Mix_LoadMUS(path.constData()); });
}

_Mix_Music* SdlMusic::Music() {
  if (loading_.valid()) music_ = loading_.get();
  if (!music_ && open_ && device_.Open()) music_ = Sdl().Mix_LoadMUS(QFile::encodeName(scratch_.Path()).constData());
  return music_;
}

void SdlMusic::Play() {
  if (!open_ || !device_.Ready()) return;
  if (_Mix_Music* music = Music(); music && !Sdl().Mix_PlayingMusic()) Sdl().Mix_PlayMusic(music, 0);
}

void SdlMusic::Stop() {
  if (music_) Sdl().Mix_HaltMusic();
}

// Releases the device, and the soundfont with it, until the next series.
void SdlMusic::Close() {
  open_ = false;
  if (loading_.valid()) music_ = loading_.get();
  if (!music_) return;
  Sdl().Mix_HaltMusic();
  Sdl().Mix_FreeMusic(music_);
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
