#include "windows/options_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>

#include "assets/translations/language.h"
#include "windows/language_box.h"
#include "windows/picture_widgets.h"
#include "windows/placement.h"

namespace tavvy {
namespace {

constexpr const char* kTitle = "TavvySlots";
// Pixels between the name prompt and the name box, so the two never meet.
constexpr int kNameGap = 4;

// A text of the window's tables, in the player's language.
QString Tr(const char* english) { return QCoreApplication::translate("Options", english); }

QRect Twips(int left, int top, int width, int height) {
  return {Px(left), Px(top), Px(width), Px(height)};
}

// The faces the window was drawn with, by the free fonts that match them.
QFont Serif(double points, bool bold = true) {
  QFont font(QStringLiteral("Liberation Serif"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}
QFont Comic(double points) {
  QFont font(QStringLiteral("Comic Neue"));
  font.setPointSizeF(points);
  return font;
}
QFont Plain(bool bold = true) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(8.25);
  font.setBold(bold);
  return font;
}

const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kGold(255, 204, 0);
const QColor kSilver(212, 208, 200);

void Colour(QWidget* w, const QColor& text, const QColor& back) {
  QPalette palette = w->palette();
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Window, back);
  w->setPalette(palette);
  w->setAutoFillBackground(back.alpha() != 0);
}

// A 3-D frame with its caption set into the top edge.
class Frame final : public QWidget {
 public:
  Frame(QWidget* parent, const QString& caption, const QFont& font, const QColor& text,
        const QColor& back)
      : QWidget(parent), caption_(caption), text_(text), back_(back) {
    setFont(font);
    // The caption is painted: screen readers get it as the group's name.
    setAccessibleName(caption);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    const QFontMetrics metrics(font());
    const int top = metrics.height() / 2;
    // Etched: a dark line with a light one beside it, inside and out.
    const QRect edge = rect().adjusted(0, top, -2, -2);
    const bool dark = back_.lightness() < 64;
    painter.setPen(dark ? QColor(96, 96, 96) : back_.darker(200));
    painter.drawRect(edge);
    painter.setPen(dark ? QColor(208, 208, 208) : QColor(Qt::white));
    painter.drawRect(edge.translated(1, 1));
    if (caption_.isEmpty()) return;
    const int width = metrics.horizontalAdvance(caption_) + 8;
    painter.fillRect(QRect(6, 0, width, metrics.height()), back_);
    painter.setPen(text_);
    painter.drawText(QRect(10, 0, width, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter, caption_);
  }

 private:
  QString caption_;
  QColor text_;
  QColor back_;
};

// A frame is a group to screen readers, which say its caption as the focus
// enters it; a bare widget would be filler they pass over.
QAccessibleInterface* FrameAccessible(const QString&, QObject* object) {
  if (auto* frame = dynamic_cast<Frame*>(object)) return new QAccessibleWidget(frame, QAccessible::Grouping);
  return nullptr;
}

// A push button that is only its picture, named for screen readers.
PictureButton* PushButton(QWidget* parent, const char* picture, const char* name, const QRect& at) {
  auto* button = new PictureButton(parent, ButtonKind::push);
  button->setObjectName(QLatin1String(picture));
  button->SetPicture(QLatin1String(picture));
  button->setAccessibleName(Tr(name));
  button->setGeometry(at);
  return button;
}

QLabel* Label(QWidget* parent, const char* name, const QRect& at, const QFont& font,
              const QColor& text, const QColor& back, bool border, const QString& caption = {}) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);  // the blanks are part of the texts
  label->setGeometry(at);
  label->setFont(font);
  Colour(label, text, back);
  if (border) {
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
  }
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

QRadioButton* Option(QWidget* parent, QButtonGroup* group, int id, const QString& name,
                     const QRect& at, const QString& caption, const QColor& text,
                     const QColor& back) {
  auto* button = new QRadioButton(caption, parent);
  button->setObjectName(name);
  button->setFont(Plain());
  // The style's indicator and the free face may need more than the window
  // gave; the button grows to the right rather than cut its caption.
  button->setGeometry(at.adjusted(0, 0, qMax(0, button->sizeHint().width() - at.width()), 0));
  Colour(button, text, back);
  group->addButton(button, id);
  return button;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void ShowMessageBox(QWidget* parent, const Message& message, std::function<void(bool)> answered) {
  const bool inform = message.kind == Message::Kind::Inform;
  auto* box = new QMessageBox(inform ? QMessageBox::Information : QMessageBox::Critical, Q(message.title),
                              Q(message.text), inform ? QMessageBox::Ok : QMessageBox::Yes | QMessageBox::No, parent);
  if (!inform) box->setDefaultButton(QMessageBox::No);
  box->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(box, &QMessageBox::finished, box, [answered = std::move(answered)](int result) {
    answered(result == QMessageBox::Yes || result == QMessageBox::Ok);
  });
  box->open();
}

OptionsWindow::OptionsWindow(GameContext& game, OptionsHooks hooks)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      game_(game),
      hooks_(std::move(hooks)) {
  game_.machine.Ui().follow = [this] { FollowPhase(); };
  setObjectName(QStringLiteral("tavvyoptions"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QLatin1String(kTitle));
  setFixedSize(483, 598);
  Colour(this, Qt::white, kBlack);
  builtIn_ = LanguageInUse();
  Build();
}

void OptionsWindow::Build() {
  static const bool grouped = [] {
    QAccessible::installFactory(FrameAccessible);
    return true;
  }();
  (void)grouped;
  auto* main = new Frame(this, QLatin1String(kTitle), Serif(9.75), kGold, kBlack);
  main->setObjectName(QStringLiteral("Framemain"));
  main->setGeometry(Twips(0, 0, 7275, 8775));

  player1_ = new QLineEdit(main);
  player1_->setObjectName(QStringLiteral("player1"));
  player1_->setGeometry(Twips(1900, 240, 1455, 375));
  player1_->setFont(Serif(9.75));
  player1_->installEventFilter(this);
  // The name box sits between the two phrases. The free serif face runs a
  // little wider than the one the window was drawn with, so the first phrase
  // starts early enough to end clear of the box.
  QLabel* prompt = Label(main, "lblplayername", Twips(240, 360, 1650, 255), Serif(9.75), kBlue,
                         Qt::transparent, false,
                         QCoreApplication::translate("Options", "Input Players Name"));
  // The name box's label to readers, which say it with the box.
  prompt->setBuddy(player1_);
  const int promptWidth = qMax(prompt->width(), prompt->sizeHint().width());
  prompt->setGeometry(qMin(prompt->x(), player1_->x() - kNameGap - promptWidth), prompt->y(),
                      promptWidth, prompt->height());
  Label(main, "lblthenenter", Twips(3660, 360, 1020, 255), Serif(9.75), kBlue, Qt::transparent, false,
        QCoreApplication::translate("Options", "Then Enter"));

  stats_[0] = Label(main, "lblcurrentplayer", Twips(100, 720, 3375, 300), Serif(9.75), kRed,
                    Qt::white, true);

  machines_ = new QButtonGroup(this);
  for (int i = 1; i <= 6; ++i) {
    machine_[i] = Option(main, machines_, i, QStringLiteral("machine%1").arg(i),
                         Twips(100, 1200 + 360 * (i - 1), 1500, 300), QString(), kBlack, kSilver);
    machine_[i]->setFont(Serif(9.75));
  }
  connect(machines_, &QButtonGroup::idClicked, this, [this](int i) { SelectSlot(i); });

  struct Place {
    const char* name;
    int left, top;
  };
  constexpr Place kStatPlaces[] = {
      {"lblgames", 2000, 1200},     {"lblwager", 2000, 1560},     {"lbltotalwon", 2000, 1920},
      {"lblwinlose", 2000, 2280},   {"lblreturned", 2000, 2640},  {"lblinvested", 2000, 3000},
      {"lblfreespins", 2010, 3360}, {"lblgrandwon", 2010, 3720},  {"lblmajorwon", 2010, 4080},
      {"lblminorwon", 2010, 4440}};
  for (std::size_t i = 0; i < std::size(kStatPlaces); ++i) {
    const Place& place = kStatPlaces[i];
    stats_[i + 1] = Label(main, place.name, Twips(place.left, place.top, 2500, 300), Comic(8.25),
                          kNavy, Qt::white, true);
  }
  QLabel* note = Label(main, "Label1", Twips(120, 3360, 1695, 855), Comic(8.25), kNavy, kYellow,
                       true,
                       QCoreApplication::translate("Options", "    Total won does not include any funds from jackpots."));
  note->setWordWrap(true);
  note->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  const QColor counterGround(255, 250, 205);
  auto* counter = new Frame(main, QCoreApplication::translate("Options", "Win Counter"), Serif(14.25), kBlue, counterGround);
  counter->setObjectName(QStringLiteral("Framecounter"));
  counter->setGeometry(Twips(4800, 330, 2205, 930));
  wincounters_ = new QButtonGroup(this);
  for (int i = 1; i <= 2; ++i)
    wincounter_[i] = Option(counter, wincounters_, i, QStringLiteral("wincounter%1").arg(i),
                            Twips(105, i == 1 ? 285 : 600, 1200, 250), QString(), kBlack, counterGround);
  // Only the chosen one shows its word; both need it for a screen reader.
  wincounter_[1]->setAccessibleName(QCoreApplication::translate("Options", "On"));
  wincounter_[2]->setAccessibleName(QCoreApplication::translate("Options", "Off"));
  connect(wincounters_, &QButtonGroup::idClicked, this, [this](int i) { WinCounter(i); });

  const QColor soundGround(200, 240, 200);
  auto* sound = new Frame(main, QCoreApplication::translate("Options", "toggle sound"), Plain(), kBlack, soundGround);
  sound->setObjectName(QStringLiteral("soundonof"));
  sound->setGeometry(Twips(4800, 1380, 2205, 1020));
  sounds_ = new QButtonGroup(this);
  Option(sound, sounds_, 1, QStringLiteral("sounds1"), Twips(105, 375, 1200, 300),
         QCoreApplication::translate("Options", " ON"), kBlack, soundGround);
  Option(sound, sounds_, 2, QStringLiteral("sounds2"), Twips(120, 630, 1300, 300),
         QCoreApplication::translate("Options", " OFF"), kBlack, soundGround);
  connect(sounds_, &QButtonGroup::idClicked, this, [this](int i) { SoundOption(i); });

  // In the room under the sound, clear of the statistics.
  const QColor languageGround(230, 225, 250);
  auto* language = new Frame(main, QCoreApplication::translate("Options", "Language"), Plain(), kBlack, languageGround);
  language->setObjectName(QStringLiteral("Framelanguage"));
  language->setGeometry(Twips(4800, 2520, 2205, 840));
  language_ = new LanguageBox(language, game_.store);
  language_->setFont(Plain(false));
  Colour(language_, kBlack, Qt::transparent);  // not the window's white
  language_->setGeometry(Twips(105, 345, 1995, 345));

  const QColor payoutGround(255, 222, 173);
  auto* payout = new Frame(main, QCoreApplication::translate("Options", "Payout %"), Plain(), kBlack, payoutGround);
  payout->setObjectName(QStringLiteral("payout1"));
  payout->setGeometry(Twips(150, 5280, 4380, 735));
  payouts_ = new QButtonGroup(this);
  const struct {
    int left, width;
    const char* caption;
  } kPayoutButtons[] = {{120, 1245, QT_TRANSLATE_NOOP("Options", "Realistic")},
                        {1440, 975, QT_TRANSLATE_NOOP("Options", "Loose")},
                        {2400, 1875, QT_TRANSLATE_NOOP("Options", "Dream Machine !!")}};
  for (int i = 0; i < 3; ++i)
    Option(payout, payouts_, i, QStringLiteral("Amtpayout%1").arg(i),
           Twips(kPayoutButtons[i].left, 360, kPayoutButtons[i].width, 300),
           Tr(kPayoutButtons[i].caption), kBlack, payoutGround);
  connect(payouts_, &QButtonGroup::idClicked, this, [this](int i) { Payout(i); });

  const QColor speedGround(198, 226, 255);
  auto* speed = new Frame(main, QCoreApplication::translate("Options", "Reel Speed"), Serif(14.25), kNavy, speedGround);
  speed->setObjectName(QStringLiteral("Framespeed"));
  speed->setGeometry(Twips(150, 6480, 4380, 1335));
  speeds_ = new QButtonGroup(this);
  for (int i = 0; i < 5; ++i)
    Option(speed, speeds_, i, QStringLiteral("setspeed%1").arg(i), Twips(120 + 600 * i, 360, 375, 300),
           QString::number(i + 1), kBlack, speedGround);
  connect(speeds_, &QButtonGroup::idClicked, this, [this](int i) { Speed(i); });
  // Small enough that a chosen speed covers the whole hint, as it always did.
  QFont hint = Plain(false);
  hint.setPointSizeF(7.5);
  Label(speed, "fastslow", Twips(120, 960, 2895, 255), hint, kBlack, Qt::transparent, false,
        QCoreApplication::translate("Options", "<<<Faster                       Slower>>>"));
  // Over the hint's left part; it hides the hint only once it has a speed to show.
  speedlab_ = Label(speed, "speedlab", Twips(135, 960, 2535, 270), Serif(12), kBlue, speedGround, false);
  speedlab_->setAutoFillBackground(false);

  PushButton(main, "btnokplayer", QT_TRANSLATE_NOOP("Options", "OK, Save and EXIT"), Twips(4800, 5280, 2265, 1275))->click = [this] { Ok(); };
  delete_ = PushButton(main, "Btndeletedetails", QT_TRANSLATE_NOOP("Options", "DELETE, Current Player"), Twips(4800, 6600, 2265, 1275));
  delete_->click = [this] { DeleteDetails(); };
}

int OptionsWindow::Slot() const { return SlotOf(game_.machine.m.playerslot); }

void OptionsWindow::Ask(Message::Kind kind, const std::string& text, std::function<void(bool)> then) {
  const Message message{kind, kTitle, text};
  QPointer<OptionsWindow> self(this);
  auto answered = [self, then = std::move(then)](bool yes) {
    if (self && !self->closed_) then(yes);
  };
  if (hooks_.ask) {
    answered(hooks_.ask(message));
    return;
  }
  ShowMessageBox(this, message, std::move(answered));
}

void OptionsWindow::Check(QButtonGroup* group, int i) {
  if (QAbstractButton* button = group->button(i)) {
    button->setChecked(true);
    return;
  }
  // An exclusive group will not let its last button go.
  group->setExclusive(false);
  for (QAbstractButton* button : group->buttons()) button->setChecked(false);
  group->setExclusive(true);
}

OptionsWindow::~OptionsWindow() { game_.machine.Ui().follow = nullptr; }

void OptionsWindow::Load() {
  SaveCurrent(game_, SaveKind::Options);
  ShowPlayer();
}

void OptionsWindow::ShowPlayer() {
  Player& p = game_.machine.p;
  for (int i = 1; i <= 6; ++i) {
    // Only the name is wanted; the current player's record stays as it is,
    // so nothing needs reloading after the names are read.
    Player stored;
    LoadPlayer(game_.store, i, stored);
    machine_[i]->setText(Q(SlotCaption(stored.currentplayer)));
  }
  const int slot = Slot();
  Check(machines_, slot);
  ShowSlot(slot);
  FollowPhase();
  SelectWinCounter();
  SelectSpeed();
  SelectPayout();
  SelectSound();
  ShowStatistics(OpeningColumn(p));
}

void OptionsWindow::SelectSlot(int slot) {
  if (!ChangePlayer(game_, slot)) {
    Check(machines_, Slot());
    return;
  }
  ShowSlot(slot);
}

void OptionsWindow::FollowPhase() {
  // A player can change only while every cent is in bank and no round runs.
  const bool free = game_.machine.May(Input::ChangePlayer);
  for (int i = 1; i <= 6; ++i) machine_[i]->setEnabled(free);
  // A language switches only at rest, never in the middle of a round.
  language_->setEnabled(free);
  if (delete_) delete_->setEnabled(free);
}

void OptionsWindow::ShowSlot(int slot) {
  Player& p = game_.machine.p;
  player1_->setFocus();
  ShowName(kSlotChosen);
  ShowOnMain();
  machine_[slot]->setText(Q(SlotCaption(p.currentplayer)));
  language_->ShowSlot(slot);
  ShowStatistics(SelectionColumn(p));
  SelectWinCounter();
  SelectPayout();
  SelectSpeed();
}

void OptionsWindow::SelectWinCounter() {
  const int i = game_.machine.p.winroll == kWinCounterOn ? 1 : 2;
  wincounter_[i]->setText(i == 1 ? QCoreApplication::translate("Options", " ON ")
                                 : QCoreApplication::translate("Options", " OFF"));
  Check(wincounters_, i);
  WinCounter(i);
}

void OptionsWindow::SelectSpeed() {
  const auto i = SpeedButton(game_.machine.p.reelspeed);
  Check(speeds_, i.value_or(-1));
  if (i) Speed(*i);
}

void OptionsWindow::SelectPayout() {
  const auto i = PayoutButton(game_.machine.p.machinepay);
  Check(payouts_, i.value_or(-1));
  if (i) Payout(*i);
}

void OptionsWindow::SelectSound() {
  const int soundonoff = game_.machine.p.soundonoff;
  const int i = soundonoff == kSoundOn ? 1 : soundonoff == kSoundOff ? 2 : -1;
  Check(sounds_, i);
  if (i > 0) SoundOption(i);
}

void OptionsWindow::WinCounter(int i) {
  // Only the chosen button says what the counter does.
  wincounter_[i]->setText(i == 1 ? QCoreApplication::translate("Options", " ON")
                                 : QCoreApplication::translate("Options", " OFF"));
  wincounter_[3 - i]->setText(QString());
  game_.machine.p.winroll = i == 1 ? kWinCounterOn : kWinCounterOff;
}

void OptionsWindow::Payout(int i) { game_.machine.p.machinepay = static_cast<std::int16_t>(kPayoutChoices[i]); }

void OptionsWindow::Speed(int i) {
  game_.machine.p.reelspeed = static_cast<std::int16_t>(kSpeedChoices[i]);
  speedlab_->setText(Q(SpeedText(i)));
  speedlab_->setAutoFillBackground(true);
}

void OptionsWindow::SoundOption(int i) { game_.machine.p.soundonoff = i == 1 ? kSoundOn : kSoundOff; }

void OptionsWindow::ShowStatistics(Column column) {
  column_ = column;
  const StatTexts texts = StatisticsTexts(game_.machine.p, column);
  for (std::size_t i = 0; i < kStats; ++i)
    if (texts[i]) stats_[i]->setText(Q(*texts[i]));
}

void OptionsWindow::ShowName(const char* caption) {
  stats_[0]->setText(Tr(caption).arg(Q(NameOf(game_.machine.p))));
}

void OptionsWindow::ShowOnMain() {
  game_.machine.ShowBank();
  game_.ui.SetCaption(Window::tavvy, Tr(kMainCaption).arg(Q(NameOf(game_.machine.p))).toStdString());
}

void OptionsWindow::NameEntered() {
  Player& p = game_.machine.p;
  const std::string typed = player1_->text().toStdString();
  const NameCheck check = CheckName(typed);
  if (check != NameCheck::Accepted) {
    const QString said = check == NameCheck::TooLong ? QCoreApplication::translate("Options", "Name Too Long")
                                                     : QCoreApplication::translate("Options", "Nothing Entered");
    Ask(Message::Kind::Inform, said.toStdString(), [this](bool) {
      player1_->clear();
      ShowName(kNameEntered);
    });
    return;
  }
  p.currentplayer = typed;
  player1_->clear();
  ShowName(kNameEntered);
  ShowOnMain();
  machine_[Slot()]->setText(Q(NameOf(p)));
  SaveCurrent(game_, SaveKind::Options);
}

void OptionsWindow::DeleteDetails() {
  if (!game_.machine.May(Input::ChangePlayer)) return;
  const QString asked =
      QCoreApplication::translate("Options", "Are you sure you want to Delete Current Player's Details ?");
  Ask(Message::Kind::Ask, asked.toStdString(), [this](bool yes) {
    if (!yes) {
      close();
      return;
    }
    // The round may have moved on while the question was up.
    if (!tavvy::DeleteDetails(game_)) return;
    ShowStatistics(Column::E);
    // Blank until the next change of the balance writes them.
    game_.ui.SetText({Ctl::Lblcredit}, "");
    game_.ui.SetText({Ctl::panelbank}, "");
  });
}

void OptionsWindow::Ok() {
  player1_->clear();
  if (hooks_.enableMain) hooks_.enableMain();
  OptionsOk(game_);
  close();
}

void OptionsWindow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // Qt tells of each translator taken out or put in: one switch, one pass.
  if (e->type() == QEvent::LanguageChange && builtIn_ != LanguageInUse()) return Retranslate();
  if (e->type() != QEvent::ActivationChange || !isActiveWindow() || !screen()) return;
  CentreOnScreen(*this);
}

// The player switched language here: the texts are made anew by the code
// that made them, showing the same player, column and focus as before.
void OptionsWindow::Retranslate() {
  builtIn_ = LanguageInUse();
  const Column column = column_;
  const QString focused = focusWidget() ? focusWidget()->objectName() : QString();
  delete findChild<QWidget*>(QStringLiteral("Framemain"), Qt::FindDirectChildrenOnly);
  qDeleteAll(findChildren<QButtonGroup*>(Qt::FindDirectChildrenOnly));
  Build();
  ShowPlayer();
  ShowStatistics(column);
  findChild<QWidget*>(QStringLiteral("Framemain"), Qt::FindDirectChildrenOnly)->show();
  if (QWidget* again = focused.isEmpty() ? nullptr : findChild<QWidget*>(focused)) again->setFocus();
}

void OptionsWindow::closeEvent(QCloseEvent* e) {
  e->accept();
  if (closed_) return;
  closed_ = true;
  if (hooks_.enableMain) hooks_.enableMain();
  OptionsClosed(game_);
  player1_->clear();
  hide();
  if (hooks_.activateMain) hooks_.activateMain();
}

void OptionsWindow::keyPressEvent(QKeyEvent* e) {
  // Escape leaves as the close box does.
  if (e->key() == Qt::Key_Escape) return (void)close();
  QWidget::keyPressEvent(e);
}

bool OptionsWindow::eventFilter(QObject* watched, QEvent* e) {
  if (watched != player1_ || e->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, e);
  const int key = static_cast<QKeyEvent*>(e)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  NameEntered();
  return true;  // Enter itself is never typed
}

}  // namespace tavvy
