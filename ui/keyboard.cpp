// Play by keyboard: the Tab order, the side menu opened and walked with keys,
// and the focus kept on a button the player can see after each press.
#include <QGuiApplication>
#include <QKeyEvent>

#include "rules/machine.h"
#include "rules/tables.h"
#include "ui/items.h"
#include "ui/mainwindow.h"

namespace tavvy::ui {
namespace {
using C = Ctl;

// What a new player needs first comes first; then the bet, the gamble and the menus.
constexpr ControlRef kTabOrder[] = {
    {C::coinsin},        {C::paylines, 1},  {C::paylines, 2},  {C::paylines, 3},   {C::paylines, 4},
    {C::paylines, 5},    {C::betperline, 1}, {C::betperline, 2}, {C::betperline, 3}, {C::betperline, 4},
    {C::betperline, 5},  {C::autoplayon},   {C::autoplayoff},  {C::doublebutton},  {C::betred},
    {C::betblack},       {C::suitbet, 1},   {C::suitbet, 3},   {C::cancelbet},     {C::suitbet, 4},
    {C::suitbet, 2},     {C::takewin},      {C::btnopenmenu},  {C::btnunloadpays}, {C::Btnreturn2game},
    {C::btnmenu},
};
constexpr ControlRef kSideMenu[] = {{C::about}, {C::mnuviewpaytable}, {C::viewpaylines}, {C::xit}};
// Where the focus goes when the pressed button is gone: the next choice of
// the game, and in a view of the pay table or the lines, the way back.
constexpr ControlRef kFallback[] = {{C::btnunloadpays}, {C::Btnreturn2game}, {C::betred},
                                    {C::takewin},       {C::doublebutton},   {C::coinsin}};
}  // namespace

std::vector<QWidget*> MainWindow::MenuEntries() const {
  std::vector<QWidget*> entries;
  for (QWidget* w : moreMenu_->findChildren<PictureButton*>()) entries.push_back(w);
  for (ControlRef c : kSideMenu) entries.push_back(Widget(c));
  return entries;
}

void MainWindow::OrderTabs() {
  std::vector<QWidget*> chain;
  for (ControlRef c : kTabOrder) chain.push_back(Widget(c));
  for (QWidget* w : MenuEntries()) chain.push_back(w);
  chain.push_back(sound_);
  chain.push_back(Widget({C::btnquit}));
  for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
  // MENU opens its menu rather than pressing and releasing it.
  static_cast<PictureButton*>(Widget({C::btnmenu}))->activate = [this] {
    Act([this] {
      machine_->OpenSideMenu();
      if (!moreMenu_->isHidden()) FocusByKeyboard(MenuEntries().front());
    });
  };
}

void MainWindow::FocusByKeyboard(QWidget* w) {
  if (!w) return;
  w->setProperty("keyboardFocus", true);
  tabbing_ = true;
  w->setFocus(Qt::TabFocusReason);
  tabbing_ = false;
  w->update();
}

void MainWindow::FocusedIn(QObject* watched, const QFocusEvent& e) {
  if (watched == this || !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this) return;
  if (e.reason() != Qt::ActiveWindowFocusReason) {
    watched->setProperty("keyboardFocus", tabbing_);
  } else if (!watched->property("keyboardFocus").toBool()) {
    // Qt's pick on activation, unseen: the window keeps it, so the first Tab lands on INSERT CREDIT.
    QMetaObject::invokeMethod(this, [this] {
      if (focusWidget() && !KeyboardFocus(focusWidget())) setFocus(Qt::OtherFocusReason);
    }, Qt::QueuedConnection);
  }
}

// A framed button that hides or goes disabled while the game plays (a spin by
// the space bar disables the bet): Qt passes its focus on unseen, so the
// frame comes back, as after a press by Enter, once the game is ready again.
void MainWindow::FocusedOut(QObject* watched, const QFocusEvent& e) {
  if (tabbing_ || keyPressed_ || !watched->isWidgetType() || !watched->property("keyboardFocus").toBool()) return;
  auto* w = static_cast<QWidget*>(watched);
  if (w->window() != this || w == this || e.reason() == Qt::ActiveWindowFocusReason || Shown(w)) return;
  keyPressed_ = w;
}

// A button that goes disabled for a moment of play keeps the focus: passed
// on, a screen reader would call out each button it passed through.
bool MainWindow::focusNextPrevChild(bool next) {
  if (QWidget* f = focusWidget(); !tabbing_ && f && f != this && f->isVisible() && !f->isEnabled()) return true;
  return QWidget::focusNextPrevChild(next);
}

bool MainWindow::Shown(const QWidget* w) const { return w && w->isVisibleTo(this) && w->isEnabled(); }

void MainWindow::PressByKeyboard(PictureButton* button) {
  // Only the button that shows the focus frame: a focus Qt passed on unseen presses nothing.
  if (!KeyboardFocus(button) || !Shown(button)) return;
  keyPressed_ = button;
  if (button == Widget({C::autoplayon})) autoplayByKeyboard_ = true;
  button->Press();
  SettleKeyboardFocus();
}

void MainWindow::SettleKeyboardFocus() {
  HoldAutoplayFocus();
  // A framed button that went away while the focus stayed with it.
  if (QWidget* f = focusWidget(); !keyPressed_ && f && f != this && KeyboardFocus(f) && !Shown(f)) keyPressed_ = f;
  if (!keyPressed_ || !loop_.Idle() || ShutDown()) return;
  if (released_ && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) ApplyRelease();
  QWidget* pressed = std::exchange(keyPressed_, nullptr);
  // The player moved on meanwhile: leave the focus where they put it.
  if (QWidget* now = focusWidget(); now && now != pressed && KeyboardFocus(now) && Shown(now)) return;
  if (Shown(pressed)) return FocusByKeyboard(pressed);
  if (pressed == Widget({C::autoplayon}) && Shown(Widget({C::autoplayoff}))) return FocusByKeyboard(Widget({C::autoplayoff}));
  if (pressed == Widget({C::autoplayoff}) && Shown(Widget({C::autoplayon}))) return FocusByKeyboard(Widget({C::autoplayon}));
  for (ControlRef c : kFallback) {
    // Before INSERT CREDIT, which Enter would press unasked: the next spin, while the credit pays for it.
    if (c.id == C::coinsin && Shown(NextPlay())) return FocusByKeyboard(NextPlay());
    if (Shown(Widget(c))) return FocusByKeyboard(Widget(c));
  }
}

// The PLAY button last used, or the one for the lines played now.
QWidget* MainWindow::NextPlay() const {
  if (!machine_ || machine_->p.bank < machine_->TotalBet()) return nullptr;
  if (lastPlay_) return lastPlay_;
  constexpr int kLines[] = {1, 5, 10, 15, 25};
  for (int i = 0; i < 5; ++i)
    if (kLines[i] == machine_->m.linesplayed) return Widget({C::paylines, i + 1});
  return nullptr;
}

// Autoplay started by the keyboard: AUTO OFF, the one thing the player may
// press meanwhile, holds the focus while it shows.
void MainWindow::HoldAutoplayFocus() {
  if (!autoplayByKeyboard_ || !machine_ || ShutDown()) return;
  if (machine_->m.autoplaying == 0 && !loop_.Asking()) {
    if (loop_.Idle()) autoplayByKeyboard_ = false;
    return;
  }
  QWidget* off = Widget({C::autoplayoff});
  if (Shown(off) && (focusWidget() != off || !KeyboardFocus(off))) FocusByKeyboard(off);
}

// Escape closes the side menu, the arrows walk it.
bool MainWindow::MenuKey(const QKeyEvent& key) {
  if (moreMenu_->isHidden()) return false;
  std::vector<QWidget*> entries = MenuEntries();
  std::erase_if(entries, [this](QWidget* w) { return !Shown(w); });
  if (key.key() == Qt::Key_Escape) {
    Act([this] { machine_->CloseSideMenu(); });
    FocusByKeyboard(Widget({C::btnmenu}));
    return true;
  }
  if ((key.key() != Qt::Key_Up && key.key() != Qt::Key_Down) || entries.empty()) return false;
  const auto at = std::find(entries.begin(), entries.end(), focusWidget());
  const long n = static_cast<long>(entries.size());
  long i = at == entries.end() ? (key.key() == Qt::Key_Down ? -1 : 0) : at - entries.begin();
  i = (i + (key.key() == Qt::Key_Down ? 1 : n - 1)) % n;
  FocusByKeyboard(entries[static_cast<std::size_t>(i)]);
  return true;
}

bool MainWindow::LineKey(const QKeyEvent& key) {
  if (!Shown(Widget({C::Btnreturn2game})) || (key.key() != Qt::Key_Up && key.key() != Qt::Key_Down)) return false;
  // Round from the last line to the first and back; none shown yet starts at either end.
  lineShown_ = key.key() == Qt::Key_Down ? lineShown_ % kLines + 1 : lineShown_ <= 1 ? kLines : lineShown_ - 1;
  const int line = lineShown_;
  Act([this, line] { machine_->LinMouseMove(line); });
  SayLine(line);
  return true;
}

}  // namespace tavvy::ui
