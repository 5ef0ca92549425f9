// The options window `tavvyoptions`: player slots, the player's name and
// statistics, and the payout, reel speed, sound and win counter options,
// and the player's language.
// It keeps nothing of its own: every control works on the current player's
// globals, and it is built afresh on every opening.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "players/lifecycle.h"
#include "windows/options_texts.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tavvy {

class LanguageBox;
class PictureButton;

// A message box of this window. Inform has one OK button; Ask offers Yes
// and No with No as the default, and its answer is true for Yes.
struct Message {
  enum class Kind { Inform, Ask } kind;
  std::string title;
  std::string text;
};
using Asker = std::function<bool(const Message&)>;
// The real message box, modal to `parent` without stopping the game's loop:
// `answered` runs when it is dismissed, with true for Yes.
void ShowMessageBox(QWidget* parent, const Message& message, std::function<void(bool)> answered);

// What the window does to the main window beyond its named controls.
struct OptionsHooks {
  std::function<void()> enableMain;
  std::function<void()> activateMain;  // the main window's Activate
  Asker ask;                           // a real message box when unset
};

class OptionsWindow final : public QWidget {
 public:
  OptionsWindow(GameContext& game, OptionsHooks hooks);
  ~OptionsWindow() override;

  // Load: saves the current slot, labels the slot buttons and shows the
  // current player. Runs once, before the window is first shown.
  void Load();

 protected:
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void Build();
  // The slot buttons' names and the current player, as opened.
  void ShowPlayer();
  // After a switch of language: the window's texts made anew.
  void Retranslate();
  int Slot() const;
  // The answer reaches `then`, unless the window has closed meanwhile.
  void Ask(Message::Kind kind, const std::string& text, std::function<void(bool)> then);

  // Event handlers, by the controls that raise them.
  void SelectSlot(int slot);   // machine(slot)
  // The player of `slot` on the window and the main window's caption.
  void ShowSlot(int slot);
  // Slot buttons and DELETE live only while a player may change.
  void FollowPhase();
  void WinCounter(int i);      // wincounter(1..2)
  void Payout(int i);          // Amtpayout(0..2)
  void Speed(int i);           // setspeed(0..4)
  void SoundOption(int i);     // sounds(1..2)
  void NameEntered();          // Enter in player1
  void DeleteDetails();        // Btndeletedetails
  void Ok();                   // btnokplayer

  // Selects the buttons of the stored options, running their actions.
  void SelectWinCounter();
  void SelectSpeed();
  void SelectPayout();
  void SelectSound();
  void ShowStatistics(Column column);
  void ShowName(const char* caption);  // %1 the name
  // The main window's balance and caption for the player shown.
  void ShowOnMain();
  // Selects button i of a group as the program; -1 clears the group.
  static void Check(QButtonGroup* group, int i);

  GameContext& game_;
  OptionsHooks hooks_;
  bool closed_ = false;
  QString builtIn_;  // the language its texts were made in
  Column column_ = Column::A;  // of the statistics shown

  QLineEdit* player1_ = nullptr;
  std::array<QLabel*, kStats> stats_{};
  std::array<QRadioButton*, 7> machine_{};     // 1..6
  std::array<QRadioButton*, 3> wincounter_{};  // 1..2
  QLabel* speedlab_ = nullptr;
  QButtonGroup* machines_ = nullptr;
  QButtonGroup* wincounters_ = nullptr;
  QButtonGroup* sounds_ = nullptr;
  QButtonGroup* payouts_ = nullptr;
  QButtonGroup* speeds_ = nullptr;
  PictureButton* delete_ = nullptr;
  LanguageBox* language_ = nullptr;
};

}  // namespace tavvy
