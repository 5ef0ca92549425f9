#include "ui/mainwindow.h"

#include <QGuiApplication>

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "assets/pictures/pictures.h"
#include "assets/translations/language.h"
#include "rules/machine.h"
#include "ui/items.h"
#include "ui/layout.h"
#include "windows/placement.h"

namespace tavvy::ui {
namespace {

using C = Ctl;

struct FaceInfo {
  const char* family;
  double points;
};
// Indexed by Face.
constexpr FaceInfo kFaces[] = {{"", 0},
                               {"Comic Sans MS", 8.25},
                               {"Times New Roman", 14.25},
                               {"Times New Roman", 9.75},
                               {"Times New Roman", 15.75},
                               {"Comic Sans MS", 27.75},
                               {"Comic Sans MS", 14.25},
                               {"Comic Sans MS", 20.25}};

QFont FontOf(Face face) {
  QFont font(QString::fromLatin1(kFaces[static_cast<int>(face)].family));
  font.setPointSizeF(kFaces[static_cast<int>(face)].points);
  font.setBold(true);
  return font;
}

QColor ColourOf(Rgb c) { return QColor(c.r, c.g, c.b); }

void SetLabelColour(QWidget* label, Rgb colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, ColourOf(colour));
  label->setPalette(palette);
}

constexpr const char* kListNames[] = {"ImageList1", "ImageList2", "imagelistcards",
                                      "ImageListbacks", "linepics", "race"};

constexpr const char* kAutoSize = "autosize";
constexpr const char* kFit = "fit";
constexpr const char* kBaseFont = "baseFont";

// The label's font at the scene's scale, shrunk when its text is wider than
// a fitting label's room.
void ScaleFont(QLabel* label, double scale) {
  QFont font = label->property(kBaseFont).value<QFont>();
  font.setPointSizeF(font.pointSizeF() * scale);
  if (label->property(kFit).toBool()) {
    const auto wide = [&label](const QFont& f) {
      const QFontMetricsF metrics(f);
      return std::max(metrics.horizontalAdvance(label->text()), metrics.boundingRect(label->text()).right());
    };
    const double room = label->width();
    if (wide(font) > room) font.setPointSizeF(font.pointSizeF() * room / wide(font));
    while (wide(font) > room && font.pointSizeF() > 1) font.setPointSizeF(font.pointSizeF() - 0.25);
  }
  label->setFont(font);
}

}  // namespace

MainWindow::MainWindow() {
  // Before any control exists: naming one already makes its reader interface.
  InstallAccessibility();
  setWindowTitle(QStringLiteral("TavvySlots"));
  setWindowIcon(QIcon(QPixmap::fromImage(ReadPicture(QStringLiteral(":/pictures/icon.png")))));
  // The designed size; the player may enlarge (or shrink) it, and the whole
  // scene scales with it, keeping its shape.
  resize(kSceneWidth, kSceneHeight);
  setMinimumSize(kSceneWidth / 4, kSceneHeight / 4);
  setProperty("sceneScale", 1.0);
  setFont(FontOf(Face::Window));
  // The window itself may hold the focus, before the player's first Tab.
  setFocusPolicy(Qt::ClickFocus);
  shownIn_ = LanguageInUse();
  Build();
  WireActions();
  DriveLoop();
  qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
  loop_.onWakeChanged = nullptr;
  loop_.Abandon();
  qApp->removeEventFilter(this);
  if (popup_) delete popup_.data();
}

void MainWindow::Build() {
  for (const ControlRow& row : Layout()) {
    QWidget* parent = row.parent == kTopLevel ? this : widgets_.at(Key(row.parent));
    QWidget* w = Create(row, parent);
    widgets_[Key(row.ref)] = w;
    const bool sized = row.kind != Kind::AutoLabel && row.kind != Kind::Line;
    const int h = row.kind == Kind::FitLabel ? QFontMetrics(FontOf(row.face)).height() : sized ? Px(row.h) : 0;
    Place(w, QRect(Px(row.x), Px(row.y), sized ? Px(row.w) : 0, h));
    if (row.ref.id == C::Line1)
      static_cast<LineItem*>(w)->SetLine(QLine(Px(kStartLine.x1), Px(kStartLine.y1), Px(kStartLine.x2), Px(kStartLine.y2)),
                                         QApplication::palette("QMenu").color(QPalette::Window));
    w->setVisible(row.visible);
  }
  sound_ = new SoundButton(this);
  sound_->click = [this] { ToggleSound(); };
  Place(sound_, QRect(kSoundSwitch[0], kSoundSwitch[1], kSoundSwitch[2], kSoundSwitch[3]));
  return_ = new QLabel(this);
  return_->setObjectName(QStringLiteral("returnstatement"));
  return_->setTextFormat(Qt::PlainText);
  return_->setWordWrap(true);
  return_->setAlignment(Qt::AlignCenter);
  QFont returnFont = FontOf(Face::Times9);
  returnFont.setPointSizeF(11);
  return_->setFont(returnFont);
  return_->setProperty(kBaseFont, returnFont);
  SetLabelColour(return_, {40, 30, 10});
  return_->hide();
  Place(return_, QRect(kReturnStatement[0], kReturnStatement[1], kReturnStatement[2], kReturnStatement[3]));
  BuildMoreMenu();
  OrderTabs();
  BuildSpeech();
  NameControls();
  Relayout();
}

void MainWindow::BuildMoreMenu() {
  moreMenu_ = new PictureItem(this, false, QColor(Qt::black));
  moreMenu_->hide();
  Place(moreMenu_, QRect(kMoreMenu[0], kMoreMenu[1], kMoreMenu[2], kMoreMenu[3]));
  std::function<void()>* const opens[] = {&onLastGames, &onAutoplayLimits, &onStatistics};
  for (std::size_t i = 0; i < std::size(kMenuEntries); ++i) {
    auto* button = new PictureButton(moreMenu_, ButtonKind::click);
    button->SetPicture(QLatin1String(kMenuEntries[i].picture));
    Place(button, QRect(5, kMenuEntries[i].top, 107, 38));
    // Entries of the menu that leave the game, as ABOUT does: not in a spin.
    button->click = [this, open = opens[i]] {
      Act([this, open] {
        if (!machine_->May(Input::About)) return;
        machine_->CloseSideMenu();
        if (*open) (*open)();
      });
    };
  }
}

void MainWindow::Place(QWidget* w, const QRect& logical) {
  logical_[w] = logical;
  Apply(w);
}

// Scene pixels to window pixels: scaled, and offset by the letterbox for the
// controls that stand on the window itself.
void MainWindow::Apply(QWidget* w) {
  const QRect logical = logical_.at(w);
  const QPointF offset = w->parentWidget() == this ? QPointF(origin_) : QPointF();
  const auto at = [&](double v) { return scale_ == 1.0 ? static_cast<int>(v) : static_cast<int>(std::lround(v * scale_)); };
  if (auto* line = dynamic_cast<LineItem*>(w)) {
    line->Layout(scale_, offset);
    return;
  }
  const QPoint topLeft(at(logical.x()) + static_cast<int>(offset.x()), at(logical.y()) + static_cast<int>(offset.y()));
  auto* label = qobject_cast<QLabel*>(w);
  if (logical.width() == 0 && label) {  // a self-sizing label: only its left edge is placed
    ScaleFont(label, scale_);
    label->move(topLeft);
    label->adjustSize();
    return;
  }
  // Edges rather than sizes are scaled, so neighbours meet as designed.
  const QPoint bottomRight(at(logical.x() + logical.width()) + static_cast<int>(offset.x()),
                           at(logical.y() + logical.height()) + static_cast<int>(offset.y()));
  w->setGeometry(QRect(topLeft, bottomRight - QPoint(1, 1)));
  if (label) ScaleFont(label, scale_);
}

void MainWindow::Relayout() {
  const double scale = std::min(width() / double(kSceneWidth), height() / double(kSceneHeight));
  scale_ = std::abs(scale - 1.0) < 1e-9 ? 1.0 : scale;
  origin_ = QPoint(static_cast<int>((width() - kSceneWidth * scale_) / 2), static_cast<int>((height() - kSceneHeight * scale_) / 2));
  setProperty("sceneScale", scale_);
  for (const auto& [w, logical] : logical_) Apply(w);
  reelRegion_ = QRegion();
  for (int r = 1; r <= 5; ++r) reelRegion_ += Widget({C::Picture, r})->geometry();
  update();
}

void MainWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (!logical_.empty()) Relayout();
}

QWidget* MainWindow::Create(const ControlRow& row, QWidget* parent) {
  const QString picture = QString::fromLatin1(row.picture);
  PictureItem* item = nullptr;
  switch (row.kind) {
    case Kind::Label:
    case Kind::AutoLabel:
    case Kind::FitLabel:
    case Kind::Message: {
      auto* label = new QLabel(parent);
      label->setTextFormat(Qt::PlainText);
      QFont font = FontOf(row.face);
      // Dark text on the grey panel: the usual vertical-only hinting thins
      // the bold face's stems until it reads as regular; full hinting keeps them whole.
      if (row.kind == Kind::Message) font.setHintingPreference(QFont::PreferFullHinting);
      label->setFont(font);
      label->setProperty(kBaseFont, font);
      SetLabelColour(label, row.colour);
      if (row.kind == Kind::Message) {
        label->setFrameStyle(QFrame::Panel | QFrame::Raised);
        label->setLineWidth(3);
        label->setAutoFillBackground(true);
        label->setPalette(QPalette(QColor(192, 192, 192)));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
      }
      label->setProperty(kAutoSize, row.kind == Kind::AutoLabel);
      label->setProperty(kFit, row.kind == Kind::FitLabel);
      if (row.ref.id == C::risklab) label->setText(QCoreApplication::translate("Gamble", "At Risk"));
      return label;
    }
    case Kind::Line:
      return new LineItem(parent, row.ref.id == C::Line1 ? 4 : 10);
    case Kind::Command: {
      auto* button = new QPushButton(QStringLiteral("Command1"), parent);
      button->setFocusPolicy(Qt::NoFocus);
      return button;
    }
    case Kind::HoldButton:
    case Kind::ClickButton:
      item = new PictureButton(parent, row.kind == Kind::HoldButton ? ButtonKind::hold : ButtonKind::click);
      break;
    case Kind::Image:
    case Kind::StretchImage:
    case Kind::Box:
      if (row.ref.id == C::reel) return new StripItem(parent, row.ref.index);
      item = new PictureItem(parent, row.kind == Kind::StretchImage,
                             row.filled ? ColourOf(row.colour) : QColor());
      break;
  }
  if (!picture.isEmpty()) item->SetPicture(picture);
  return item;
}

void MainWindow::Hold(ControlRef button, std::function<void()> down, ControlRef showOnRelease,
                      std::function<bool()> releaseShowsTwin) {
  auto* b = static_cast<PictureButton*>(Widget(button));
  b->down = [this, b, twin = Widget(showOnRelease), down = std::move(down), releaseShowsTwin = std::move(releaseShowsTwin)] {
    // Which button comes back is decided at the release: the press may
    // still be waiting for its turn, or for a message box, until then.
    released_ = [b, twin, releaseShowsTwin] { return !releaseShowsTwin || releaseShowsTwin() ? twin : b; };
    releaseLate_ = false;
    if (machine_ && !ShutDown() && down) down();
    // A press that came from the keyboard, or a box that swallowed the
    // release: the button must still come back.
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton) && loop_.Idle()) ApplyRelease();
  };
}

void MainWindow::ApplyRelease() {
  if (!released_) return;
  QWidget* again = std::exchange(released_, nullptr)();
  if (!ShutDown()) again->show();
}

void MainWindow::Click(ControlRef button, std::function<void()> click) {
  static_cast<PictureButton*>(Widget(button))->click = [this, click = std::move(click)] {
    if (machine_ && !ShutDown()) click();
  };
}

void MainWindow::WireActions() {
  for (int i = 1; i <= 5; ++i) {
    Hold({C::paylines, i}, [this, i] {
      lastPlay_ = Widget({C::paylines, i});
      Act(machine_->PaylinesDown(i));
    }, {C::paylines, i});
    Hold({C::betperline, i}, [this, i] { Act([this, i] { machine_->BetperlineDown(i); }); }, {C::betperline, i});
  }
  Hold({C::coinsin}, [this] { Act(machine_->CoinsinDown()); }, {C::coinsin});
  // A press that could not start autoplay (too little credit) must not leave AUTO OFF on view.
  Hold({C::autoplayon}, [this] { Act(machine_->AutoplayOnDown()); }, {C::autoplayoff},
       [this] { return machine_ && machine_->m.autoplaying != kAutoplayOff; });
  Hold({C::autoplayoff}, [this] { Act(machine_->AutoplayOffDown()); }, {C::autoplayon});
  Hold({C::btnopenmenu}, [this] { Act([this] { machine_->BtnopenmenuDown(); }); }, {C::btnopenmenu});
  Hold({C::doublebutton}, [this] { Act(machine_->DoublebuttonDown()); }, {C::doublebutton});
  Click({C::betred}, [this] { Act(machine_->BetColour(true)); });
  Click({C::betblack}, [this] { Act(machine_->BetColour(false)); });
  for (int k = 1; k <= 4; ++k) Click({C::suitbet, k}, [this, k] { Act(machine_->BetSuit(k)); });
  Click({C::cancelbet}, [this] { Act([this] { machine_->CancelbetClick(); }); });
  // The side menu opens by merely pointing at MENU (see the mouse moves below).
  auto* menu = static_cast<PictureButton*>(Widget({C::btnmenu}));
  menu->down = [this] { Act([this] { machine_->OpenSideMenu(); }); };
  menu->up = [this] { Act([this] { machine_->CloseSideMenu(); }); };
  menu->setMouseTracking(true);
  for (int k = 1; k <= 26; ++k) Widget({C::lin, k})->setMouseTracking(true);
  setMouseTracking(true);
  Click({C::about}, [this] { Act([this] { machine_->AboutClick(); }); });
  Click({C::viewpaylines}, [this] { Act(machine_->ViewpaylinesClick()); });
  Click({C::mnuviewpaytable}, [this] { Act([this] { machine_->MnuviewpaytableClick(); }); });
  Click({C::Btnreturn2game}, [this] { Act([this] { machine_->Btnreturn2gameClick(); }); });
  Click({C::btnunloadpays}, [this] { Act([this] { machine_->BtnunloadpaysClick(); }); });
  Click({C::takewin}, [this] { Act(machine_->TakeWin()); });
  // The ways out act at once, whatever runs: every round is in the books.
  Click({C::btnquit}, [this] {
    if (keyPreview_) Exit();
  });
  Click({C::xit}, [this] { Exit(); });
  connect(static_cast<QPushButton*>(Widget({C::btnstartall})), &QPushButton::clicked, this, [this] {
    if (machine_ && !ShutDown()) Act(machine_->StartSpin());
  });
}

QWidget* MainWindow::Widget(ControlRef c) const {
  const auto it = widgets_.find(Key(c));
  return it == widgets_.end() ? nullptr : it->second;
}

QPixmap MainWindow::Picture(const QString& name) { return PictureNamed(name); }

QString MainWindow::PictureName(ImageRef image) {
  return QStringLiteral("%1/%2").arg(QLatin1String(kListNames[static_cast<int>(image.list)])).arg(image.index);
}

QPixmap MainWindow::Picture(ImageRef image) { return Picture(PictureName(image)); }

void MainWindow::Show(ControlRef c, bool visible) {
  QWidget* w = Widget(c);
  const bool changed = w && w->isHidden() == visible;
  if (w) w->setVisible(visible);
  Watch(c, visible, changed);
  if (c.id == C::menupic) moreMenu_->setVisible(visible);
  // EXIT PAYS shows exactly while the pay table does: the return goes with it.
  if (c.id == C::btnunloadpays) {
    if (visible && returnText) return_->setText(returnText());
    if (visible && machine_) returnPay_ = machine_->p.machinepay;
    return_->setVisible(visible && returnText);
  }
}

bool MainWindow::Visible(ControlRef c) const {
  const QWidget* w = Widget(c);
  return w && !w->isHidden();
}

// The machine's 50 ms tick rewrites the jackpots and resyncs every gated
// control at rest: what is unchanged costs nothing beyond the comparison.
void MainWindow::Enable(ControlRef c, bool enabled) {
  QWidget* w = Widget(c);
  if (w && w->testAttribute(Qt::WA_ForceDisabled) == enabled) w->setEnabled(enabled);
}

void MainWindow::SetText(ControlRef c, const std::string& text) {
  QWidget* w = Widget(c);
  const QString q = QString::fromStdString(text);
  if (auto* label = qobject_cast<QLabel*>(w)) {
    if (label->text() != q) {
      ShowText(label, q);
      if (c.id == C::labwin) KeepStatus(q);
    }
    Spoke(c, w, q);
  } else if (auto* button = qobject_cast<QPushButton*>(w)) {
    button->setText(q);
  }
}

void MainWindow::ShowText(QLabel* label, const QString& text) {
  label->setText(text);
  // Self-sizing labels grow to the right from their left edge.
  if (label->property(kAutoSize).toBool()) label->adjustSize();
  if (label->property(kFit).toBool()) ScaleFont(label, scale_);
}

void MainWindow::SetTextColor(ControlRef c, Rgb colour) {
  if (QWidget* w = Widget(c)) SetLabelColour(w, colour);
}

void MainWindow::SetPicture(ControlRef c, ImageRef image) {
  if (c.id == C::piccardholder) SetCard(image.index);
  if (auto* item = dynamic_cast<PictureItem*>(Widget(c))) item->SetPicture(image.index == 0 ? QString() : PictureName(image));
}

void MainWindow::Move(ControlRef c, int left, int top) {
  // The banner goes to the winning lane once the race is decided.
  if (c.id == C::winner && machine_) raceLane_ = machine_->m.lastjackpot - 1;
  if (QWidget* w = Widget(c)) Place(w, logical_.at(w).translated(Px(left) - logical_.at(w).x(), Px(top) - logical_.at(w).y()));
}

void MainWindow::SetTop(ControlRef c, int top) {
  if (QWidget* w = Widget(c)) Place(w, logical_.at(w).translated(0, Px(top) - logical_.at(w).y()));
}

void MainWindow::SetLine(ControlRef c, Segment s, Rgb colour) {
  if (auto* line = dynamic_cast<LineItem*>(Widget(c)))
    line->SetLine(QLine(Px(s.x1), Px(s.y1), Px(s.x2), Px(s.y2)), ColourOf(colour));
}

void MainWindow::Focus(Window w) {
  if (w != Window::tavvy) return;
  activateWindow();
  setFocus();
}

void MainWindow::MarkLimits() {
  if (!machine_) return;
  const QString limits = QString::fromStdString(machine_->AutoplayLimits());
  for (const ControlRef c : {ControlRef{C::autoplayon}, ControlRef{C::autoplayoff}}) {
    auto* button = static_cast<PictureButton*>(Widget(c));
    button->SetTag(limits.isEmpty() ? QString() : QCoreApplication::translate("Autoplay", "LIMITS"));
    const QString said = limits.isEmpty() ? QString() : QCoreApplication::translate("Autoplay", "Stops %1").arg(limits);
    if (button->accessibleDescription() != said) button->setAccessibleDescription(said);
  }
}

void MainWindow::ToggleSound() {
  if (!machine_ || ShutDown()) return;
  if (onToggleSound) onToggleSound();
  sound_->ShowOn(machine_->SoundOn());
  Say(machine_->SoundOn() ? QCoreApplication::translate("Speech", "Sound on.")
                          : QCoreApplication::translate("Speech", "Sound off."));
}

// Keys of the window itself, before the game's key handler: they never count
// against its guard on repeated keys.
bool MainWindow::WindowKey(const QKeyEvent& key) {
  const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if (key.key() == Qt::Key_F11) {
    isFullScreen() ? showNormal() : showFullScreen();
    return true;
  }
  if (key.key() == Qt::Key_Q && modifiers == Qt::ControlModifier) {
    Exit();
    return true;
  }
  if (key.key() == Qt::Key_M && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
    ToggleSound();
    return true;
  }
  if (MenuKey(key) || LineKey(key)) return true;
  if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
    tabbing_ = true;
    focusNextPrevChild(key.key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
    tabbing_ = false;
    return true;
  }
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
    if (auto* button = dynamic_cast<PictureButton*>(focusWidget())) PressByKeyboard(button);
    else if (focusWidget() == sound_) ToggleSound();
    return true;
  }
  return false;
}

void MainWindow::FlushPainting() {
  QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

void MainWindow::PresentFrame() {
  if (ShutDown()) return;
  ++frames_;
  if (isVisible()) repaint(reelRegion_);
  FlushPainting();
}

void MainWindow::ShowWindow(Window w, bool visible) {
  if (ShutDown()) return;
  if (w == Window::tavvy) {
    setVisible(visible);
  } else if (w == Window::popuptavvy) {
    if (!visible) {
      if (popup_) popup_->close();
      return;
    }
    if (!popup_) popup_ = new Popup([this] {
      setEnabled(true);
      show();
      activateWindow();
    });
    popup_->show();
  } else if (onOtherWindow) {
    onOtherWindow(w, visible);
  }
}

void MainWindow::SetCaption(Window w, const std::string& caption) {
  if (w == Window::tavvy) setWindowTitle(QString::fromStdString(caption));
}

void MainWindow::FitToScreen() {
  const QScreen* s = screen();
  if (!s) return;
  // The frame is unknown before the window shows; leave room for a usual one.
  const QSize room = s->availableGeometry().size() - QSize(16, 48);
  const double fit = std::min({1.0, room.width() / double(kSceneWidth), room.height() / double(kSceneHeight)});
  resize(static_cast<int>(kSceneWidth * fit), static_cast<int>(kSceneHeight * fit));
}

void MainWindow::Centre(Window w) {
  if (w != Window::tavvy || !screen()) return;
  CentreOnScreen(*this);
}

void MainWindow::SetBusyPointer(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void MainWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The scene on white as designed, the letterbox around it black.
  painter.fillRect(rect(), scale_ == 1.0 && origin_.isNull() ? Qt::white : Qt::black);
  const QRectF scene(origin_, QSizeF(kSceneWidth * scale_, kSceneHeight * scale_));
  painter.fillRect(scene, Qt::white);
  const bool sharp = ShowsTwice(painter, scale_);
  const QPixmap background = PictureNamed(QStringLiteral("background"), sharp);
  // The picture is 800 wide; the scene shows 798 of it.
  painter.setClipRect(scene);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, scale_ != 1.0 || sharp);
  painter.drawPixmap(QRectF(scene.topLeft(), QSizeF(800 * scale_, 600 * scale_)), background,
                     QRectF(QPointF(0, 0), QSizeF(background.size())));
}

void MainWindow::closeEvent(QCloseEvent* e) {
  Exit();
  e->accept();
}

void MainWindow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && !ShutDown()) {
    if (onActivate) onActivate();
  }
  // Qt tells of each translator taken out or put in: one switch, one pass.
  if (e->type() == QEvent::LanguageChange && shownIn_ != LanguageInUse()) Retranslate();
}

// Pointer moves: over MENU it opens the side menu, over the bare window it
// closes it, over an enabled line marker it draws that marker's line.
void MainWindow::MouseMoved(QObject* watched, QMouseEvent* e) {
  if (watched == this) {
    if (!childAt(e->position().toPoint())) Act([this] { machine_->CloseSideMenu(); });
    return;
  }
  if (watched == Widget({C::btnmenu})) {
    Act([this] { machine_->OpenSideMenu(); });
    return;
  }
  for (int k = 1; k <= 26; ++k) {
    QWidget* marker = Widget({C::lin, k});
    if (watched != marker) continue;
    // The application-wide filter sees moves over disabled markers too.
    if (marker->isEnabled()) Act([this, k] { machine_->LinMouseMove(k); });
    return;
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
  // Qt passes the focus on when a held button hides; only the player's Tab shows it.
  if (e->type() == QEvent::FocusIn) FocusedIn(watched, *static_cast<QFocusEvent*>(e));
  if (e->type() == QEvent::FocusOut) FocusedOut(watched, *static_cast<QFocusEvent*>(e));
  if (e->type() == QEvent::MouseMove) MouseMoved(watched, static_cast<QMouseEvent*>(e));
  if (e->type() == QEvent::MouseButtonRelease && released_) {
    if (loop_.Holding() || loop_.Asking())
      releaseLate_ = true;
    else
      ApplyRelease();
    return false;
  }
  if (e->type() != QEvent::KeyPress) return false;
  auto* target = qobject_cast<QWidget*>(watched);
  if (!target || target->window() != this) return false;
  // The window sees every key before its controls.
  if (!ShutDown() && WindowKey(*static_cast<QKeyEvent*>(e))) return true;
  const QString text = static_cast<QKeyEvent*>(e)->text();
  if (!text.isEmpty() && machine_ && !ShutDown()) Act(machine_->KeyPress(text.at(0).unicode()));
  return true;
}

}  // namespace tavvy::ui
