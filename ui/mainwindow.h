// The main window `tavvy`: the named controls made real with widgets.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QPixmap>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <vector>
#include <QPointer>

#include "rules/controls.h"
#include "windows/popup.h"

namespace tavvy {
class Machine;
class PictureItem;
class PictureButton;
class Herald;
}

namespace tavvy::ui {

class LineItem;
class SoundButton;

class MainWindow final : public QWidget, public Controls {
 public:
  MainWindow();
  ~MainWindow() override;

  // The machine whose handlers the controls call; set once before showing.
  void Attach(Machine* machine) { machine_ = machine; }
  // Exits (close box, QUIT, EXIT) and activation, wired by the app.
  std::function<void()> onExit;
  std::function<void()> onActivate;
  // The other windows (options, about) belong to other parts of the game.
  std::function<void(Window, bool)> onOtherWindow;
  // The sound switch and the M key: switch the player's sound on or off.
  std::function<void()> onToggleSound;
  // What the pay-table view says of the machine's return, for the bet and
  // payout level now.
  std::function<QString()> returnText;
  // The entries above the side menu: the game's recall, autoplay's limits, the statistics.
  std::function<void()> onLastGames;
  std::function<void()> onAutoplayLimits;
  std::function<void()> onStatistics;
  // The exit of the close box, for the other ways the game is asked to end
  // (a signal, the session manager).
  void Quit() { Exit(); }
  // After the exit every handler is a no-op and pauses end at once.
  void Shutdown();
  bool ShutDown() const;

  QWidget* Widget(ControlRef c) const;
  // Frames shown since the window opened, for the benchmark.
  int Frames() const { return frames_; }
  static QPixmap Picture(const QString& name);
  static QPixmap Picture(ImageRef image);
  static QString PictureName(ImageRef image);
  // The scene's designed size, and the scale at which it is drawn now.
  static constexpr int kSceneWidth = 798;
  static constexpr int kSceneHeight = 600;
  double Scale() const { return scale_; }

  // Controls
  void Show(ControlRef c, bool visible) override;
  bool Visible(ControlRef c) const override;
  void Enable(ControlRef c, bool enabled) override;
  void SetText(ControlRef c, const std::string& text) override;
  void SetTextColor(ControlRef c, Rgb colour) override;
  void SetPicture(ControlRef c, ImageRef image) override;
  void Move(ControlRef c, int left, int top) override;
  void SetTop(ControlRef c, int top) override;
  void SetLine(ControlRef c, Segment s, Rgb colour) override;
  void Focus(Window w) override;
  void SetKeyPreview(bool on) override { keyPreview_ = on; }
  bool KeyPreview() const override { return keyPreview_; }
  GameLoop& Loop() const override { return loop_; }
  void PresentFrame() override;
  void ShowWindow(Window w, bool visible) override;
  void SetCaption(Window w, const std::string& caption) override;
  void Centre(Window w) override;
  // The designed size, or smaller, the scene scaled down, when the screen
  // has less room; never larger than the screen's available area.
  void FitToScreen();
  void SetBusyPointer(bool busy) override;
  bool ShowInformation(const std::string& title, const std::string& text) override;
  bool ShowNotice(const std::string& text) override;
  // Tags AUTO ON and AUTO OFF while a limit on autoplay is set.
  void MarkLimits();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  bool focusNextPrevChild(bool next) override;

 private:
  static int Key(ControlRef c) { return static_cast<int>(c.id) * 64 + c.index; }
  void Build();
  void BuildMoreMenu();
  // The words the window's tables give its controls (names, tooltips, the
  // no-credit message), in the language in use.
  void NameControls();
  // After a switch of language at rest: every word and captioned picture on
  // view anew; money, bets and play stay as they are.
  void Retranslate();
  // Every control keeps where it stands in the designed scene; Apply puts it
  // there at the current scale, Relayout puts them all.
  void Place(QWidget* w, const QRect& logical);
  void Apply(QWidget* w);
  void Relayout();
  QWidget* Create(const struct ControlRow& row, QWidget* parent);
  void WireActions();
  // A held button: the press runs `down`; the release shows `showOnRelease`,
  // or the button itself when releaseShowsTwin says no.
  void Hold(ControlRef button, std::function<void()> down, ControlRef showOnRelease,
            std::function<bool()> releaseShowsTwin = {});
  void Click(ControlRef button, std::function<void()> click);
  // An input of the player for the machine's loop: now, or when the handler
  // under way lets inputs run.
  void Act(std::function<void()> action);
  void Act(Task handler);
  // Shows again the button whose press hid it, as its release would.
  void ApplyRelease();
  // A box the loop waited on was answered: the handler that asked goes on.
  void BoxAnswered();
  // The loop on the wall clock (drive.cpp): started once, and its next wake-up.
  void DriveLoop();
  // The loop's next wake-up on the wall clock.
  void Arm();
  void MouseMoved(QObject* watched, QMouseEvent* e);
  bool WindowKey(const QKeyEvent& key);
  void ToggleSound();
  void Exit();
  void FlushPainting();
  // Keyboard play (keyboard.cpp).
  void OrderTabs();
  std::vector<QWidget*> MenuEntries() const;
  void FocusByKeyboard(QWidget* w);
  bool Shown(const QWidget* w) const;
  // Only the player's Tab shows the frame; Qt passes the focus on when a held button hides.
  void FocusedIn(QObject* watched, const QFocusEvent& e);
  void FocusedOut(QObject* watched, const QFocusEvent& e);
  void PressByKeyboard(PictureButton* button);
  // After a press by Enter has run: the focus on that button, or on the next
  // choice when the press took it away.
  void SettleKeyboardFocus();
  QWidget* NextPlay() const;
  void HoldAutoplayFocus();
  bool MenuKey(const QKeyEvent& key);
  // In the paylines view the arrows show each line in turn, as a hover does.
  bool LineKey(const QKeyEvent& key);
  // Screen readers (speech.cpp).
  void BuildSpeech();
  void Spoke(ControlRef c, QWidget* w, const QString& text);
  // A labelled control's name: its caption, with the value it shows.
  void NameValue(ControlRef c, QWidget* w, const QString& text);
  // A label's new text, sized or fitted as the label wants.
  void ShowText(QLabel* label, const QString& text);
  // Which of the status line's words it shows, if any, to say again in
  // another language.
  void KeepStatus(const QString& text);
  void DescribeReels();
  void Announce();
  // Says a line through the notification, with any other of the same moment.
  void Say(const QString& line);
  void SayNow();
  QString CreditLine() const;
  // A control shown or hidden, as far as it is news to a listener.
  void Watch(ControlRef c, bool visible, bool changed);
  void SetCard(int card);
  void SayFreeSpin(const QString& left);
  void SayLine(int line);

  Machine* machine_ = nullptr;
  QString shownIn_;  // the language of the texts and pictures on view
  const char* statusWords_ = nullptr;  // the status line's, in English
  std::map<int, QWidget*> widgets_;
  mutable GameLoop loop_;
  QTimer wake_;
  QRegion reelRegion_;
  SoundButton* sound_ = nullptr;
  QLabel* return_ = nullptr;  // under the pay table, where the panel stood
  int returnPay_ = -1;        // the payout level it was written for
  QWidget* moreMenu_ = nullptr;  // above the side menu, open while it is
  std::map<QWidget*, QRect> logical_;
  double scale_ = 1.0;
  QPoint origin_;
  bool keyPreview_ = true;
  bool tabbing_ = false;  // the focus moves by the player's Tab
  int frames_ = 0;
  bool busy_ = false;
  // What the release of the held button shows again, decided when it comes.
  std::function<QWidget*()> released_;
  // Released while its press still waited for its turn, or for a box it
  // opened: which button comes back is decided once the press has acted.
  bool releaseLate_ = false;
  QElapsedTimer clock_;
  QPointer<Popup> popup_;
  // The framed button Enter pressed, or the game took away, until the focus settles.
  QPointer<QWidget> keyPressed_;
  QPointer<QWidget> lastPlay_;  // the PLAY button last pressed
  bool autoplayByKeyboard_ = false;
  Herald* status_ = nullptr;  // the notification; its name is the latest announcement
  QTimer announce_;  // the announcement, once the round has settled
  QTimer say_;
  QStringList said_;  // lines waiting to be said together
  int card_ = 0;      // the gamble's card drawn last
  int lineShown_ = 0;  // the payline the arrows showed last in the paylines view
  int raceLane_ = 0;  // the race's winning lane until its prize is paid
  bool gambling_ = false;
  bool seriesEnded_ = false;
  bool seriesTaken_ = false;
  int awarded_ = 0;  // free spins of the series told so far
  QString lastLeft_;  // the spins left told last
  QString lastBet_;   // the total bet told last
  QString lastWin_;   // WIN as last written
  bool inserting_ = false;  // credit asked for, until the meter shows it
  bool inserted_ = false;
  std::int32_t insertedFrom_ = 0;
};

}  // namespace tavvy::ui
