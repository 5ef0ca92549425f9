/*
 * Builds the about window as a fixed 382 by 178 black frame of absolutely placed children: the
 * game's icon, bold serif labels, two buttons that open the site and the feedback link through the
 * platform, a painted picture button, and a small list of keys. Pictured paints a named picture
 * from its top-left corner, either as a still widget or as a clickable button. The picture button
 * and Escape both close the window and then bring the main window back. The window centres itself
 * when the program shows it and again whenever it becomes active.
 */
#include "windows/aboutwindow.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <type_traits>

#include "assets/pictures/pictures.h"
#include "windows/placement.h"

namespace tavvy::about {

namespace {

// Nothing but a picture of the game, sharp on any screen: a still picture,
// or a button.
template <class Base>
class Pictured final : public Base {
 public:
  Pictured(QWidget* parent, const QString& name) : Base(parent), name_(name) {
    // Only the button form gets the pointing hand; the check is settled at compile time, so the
    // still picture keeps the default cursor.
    if constexpr (std::is_base_of_v<QAbstractButton, Base>) this->setCursor(Qt::PointingHandCursor);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Painted from the widget's corner whatever its size, so the geometry each caller sets decides
    // how much of the picture shows.
    DrawPicture(painter, QPointF(0, 0), name_);
  }

 private:
  QString name_;
};
using Picture = Pictured<QWidget>;
using PictureLink = Pictured<QAbstractButton>;

QFont Serif(qreal points) {
  // When this face is absent, the style hint lets Qt fall back to another serif face.
  QFont font(QStringLiteral("Times New Roman"));
  font.setStyleHint(QFont::Serif);
  font.setPointSizeF(points);
  font.setBold(true);
  return font;
}

QLabel* Label(QWidget* parent, const char* name, const QString& text, const QColor& colour, qreal points,
              const QRect& place) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setFont(Serif(points));
  // QColor::name() gives the #rrggbb form, so Qt::yellow becomes "color: #ffff00;".
  label->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
  label->setGeometry(place);
  return label;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QString& tip, const QRect& place) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setToolTip(tip);
  button->setGeometry(place);
  return button;
}

// The title line: name, edition, and where the maker is found.
QString TitleLine(const Links& links) {
  // Only the host part of the site's address is shown, on the line after the translated name and
  // edition.
  return QCoreApplication::translate("About", "Tavvy Slots  -  Play Money Edition\n") +
         QUrl(links.site).host();
}

}  // namespace

AboutWindow::AboutWindow(Web web) : web_(std::move(web)) {
  setObjectName(QStringLiteral("abouttavvy"));
  setWindowTitle(QStringLiteral("Tavvy Slots"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(QIcon(QPixmap::fromImage(ReadPicture(QStringLiteral(":/pictures/icon32.png")))));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(382, 178);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::black);
  setPalette(colours);
  // Without this, the black Window colour set above would not be filled in behind the children.
  setAutoFillBackground(true);
  Build();
}

void AboutWindow::Build() {
  auto* picIcon = new Picture(this, QStringLiteral("icon32"));
  picIcon->setObjectName(QStringLiteral("picIcon"));
  picIcon->setGeometry(8, 8, 32, 32);
  Label(this, "lblTitle", TitleLine(web_.links), Qt::white, 9.75, {56, 8, 199, 39});
  // Wider than drawn, so the serif face here keeps the closing ":-" whole.
  Label(this, "Label2", QCoreApplication::translate("About", "See More Slots At :-"), Qt::yellow, 14.25,
        {12, 64, 200, 25});
  Label(this, "lblfeedback", QCoreApplication::translate("About", " Feedback ? Please email me "), Qt::yellow, 12,
        {12, 96, 203, 29});
  auto* cmdwembra = Button(this, "cmdwembra", QStringLiteral("Wembra-Slots"),
                           QCoreApplication::translate("About", "To my web site and more slots to chose from."),
                           {216, 64, 141, 22});
  connect(cmdwembra, &QPushButton::clicked, this, [this] { cmdwembraClick(); });
  auto* cmdfeedback = Button(this, "cmdfeedback", QCoreApplication::translate("About", "Email Me"),
                             QCoreApplication::translate("About", "If you want to make a comment do it here."),
                             {216, 96, 141, 22});
  connect(cmdfeedback, &QPushButton::clicked, this, [this] { cmdfeedbackClick(); });
  auto* Btnxit = new PictureLink(this, QStringLiteral("Btnxit"));
  Btnxit->setObjectName(QStringLiteral("Btnxit"));
  Btnxit->setToolTip(QCoreApplication::translate("About", "Return to Game"));
  // Its words are painted: a screen reader hears them by name.
  Btnxit->setAccessibleName(QCoreApplication::translate("About", "Return to Game"));
  Btnxit->setGeometry(48, 136, 273, 29);
  connect(Btnxit, &QAbstractButton::clicked, this, [this] { BtnxitClick(); });
  // Escape leaves as the way back does.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] { BtnxitClick(); });
  // The keys beyond the space bar, where a player looks for help.
  QLabel* keys = Label(
      this, "lblkeys",
      QCoreApplication::translate("About", "Space  spin again\nM  sound on / off\nF11  full screen\nCtrl+Q  quit"),
      QColor(200, 200, 200), 7.5, {262, 6, 118, 52});
  // Serif() always makes the face bold; the key list is set back to plain so that its small text
  // stays readable.
  QFont plain = keys->font();
  plain.setBold(false);
  keys->setFont(plain);
}

// The shell's failures for these two links go unreported, as the player can
// simply try again.
void AboutWindow::cmdwembraClick() {
  // With no connection, the platform's notice is shown over this window and nothing is opened.
  if (!web_.platform.connected()) return NotConnected(web_.platform, this);
  web_.platform.open(LinkUrl(web_.links.site), nullptr);
}

void AboutWindow::cmdfeedbackClick() {
  const QString link = FeedbackLink(web_.links);
  if (!web_.platform.connected()) return NotConnected(web_.platform, this);
  web_.platform.open(LinkUrl(link), nullptr);
}

void AboutWindow::BtnxitClick() {
  // Copied before close(): with WA_DeleteOnClose the close schedules this window's deletion, so
  // the call after it uses no member.
  const auto showMain = web_.platform.showMain;
  close();
  if (showMain) showMain();
}

void AboutWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Spontaneous show events come from the window system, for example on a restore; only a show by
  // the program re-centres.
  if (!e->spontaneous()) CentreOnScreen(*this);
}

void AboutWindow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // Each time the window gains activation it returns to the centre, even if the player has moved
  // it.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) CentreOnScreen(*this);
}


}  // namespace tavvy::about
