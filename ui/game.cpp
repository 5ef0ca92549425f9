#include "game.h"

#include <QLocale>

#ifdef TAVVY_HAVE_PICTURES
#include "pictures.h"
#endif
#ifdef TAVVY_HAVE_AUDIO
#include "audio/audio.h"
#endif

namespace tavvy::ui {

Resources::Resources() {
#ifdef TAVVY_HAVE_PICTURES
  InitPictures();
#endif
#ifdef TAVVY_HAVE_AUDIO
  InitAudio();
#endif
}

Game::Game(RandomSource& random, SettingsStore& store)
    : machine(window, sound, music, random), context{machine, window, sound, music, store, scratch} {
  window.Attach(&machine);
  window.onExit = [this] { ExitGame(context); };
  window.onActivate = [this] { Activate(context); };
}

void Game::Start() {
  // Money texts use the separator the player's system uses.
  const QString point = QLocale::system().decimalPoint();
  if (point.size() == 1 && point.at(0).unicode() < 128) machine.decimalSeparator = static_cast<char>(point.at(0).unicode());
  StartUp(context);
}

}  // namespace tavvy::ui
