// The whole game wired together: window, sound, music, machine and the
// start-up and exit of the players' part. The app, the screenshot tool and
// the benchmark all build it the same way.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include "players/lifecycle.h"
#include "rules/machine.h"
#include "ui/audio.h"
#include "ui/mainwindow.h"
#include "windows/aboutwindow.h"
#include "windows/options_window.h"
#include "windows/statistics_window.h"

namespace tavvy::ui {

// Registers the compiled-in pictures and sounds before anything loads them.
struct Resources {
  Resources();
};

class Game {
 public:
  Game(RandomSource& random, SettingsStore& store);
  ~Game();
  // Load of the main window; the caller shows it afterwards.
  void Start();
  // The reality check, if the player asked for one, once its minutes have
  // passed since the last (or since the sitting began) and no spin, series,
  // race or card bet is under way; the window's clock calls it every second.
  void CheckReality(long long sittingMs);

  Resources resources;
  AudioDevice audio;
  SdlSound sound{audio};
  ScratchMusicFile scratch;
  SdlMusic music{audio, scratch};
  MainWindow window;
  Machine machine;
  GameContext context;

 private:
  // Windows other than the main window and the popup, by Window.
  void OtherWindow(Window w, bool visible);
  // "returns on average $ X of every $ 1 bet", exactly, for the bet and level now.
  QString ReturnText() const;
  void ToggleSound();
  void ShowMain();
  void ReturnOnClose(QWidget* other);
  // The about window while it is open.
  QPointer<about::AboutWindow> about_;
  // The options window while it is open.
  QPointer<OptionsWindow> options_;
  QPointer<QWidget> recall_;
  QPointer<StatisticsWindow> statistics_;
  // The play as it stands: for STATISTICS when it opens, and while it is open.
  void ShowStatistics();
  // This sitting's length and result, in words.
  QString SittingNow(long long sittingMs) const;
  QElapsedTimer sitting_;  // since the game started
  QTimer reality_;
  long long realitySince_ = 0;  // ms into the sitting of the last reality check
};

}  // namespace tavvy::ui
