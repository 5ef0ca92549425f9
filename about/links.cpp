/*
 * Builds the about screen's link helpers: a feedback mailto address, tolerant URL parsing, an
 * internet check, and link opening with an error box. The side effects go through a Platform value
 * of callables, which RealPlatform fills with Qt's reachability check, the desktop URL opener and
 * a modal message box, leaving its last member default-constructed. ExecuteLink and NotConnected
 * only use what a Platform hands them. GameWeb keeps one shared Web for the process.
 */
#include "links.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <cerrno>


namespace tavvy::about {

namespace {

// Fallback check: an interface counts only if it is both up and running, is not loopback, and has
// at least one address entry.
bool AnyInterfaceOnline() {
  const auto up = QNetworkInterface::IsUp | QNetworkInterface::IsRunning;
  for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
    if ((face.flags() & up) != up || (face.flags() & QNetworkInterface::IsLoopBack)) continue;
    if (!face.addressEntries().isEmpty()) return true;
  }
  return false;
}

void ShowBox(QWidget* owner, QMessageBox::Icon icon, const QString& title, const QString& text) {
  QString body = text;
  // Turns CRLF into LF first and then any lone CR into LF, so "a\r\n\r\nb" becomes "a\n\nb"; doing
  // it the other way round would double every line break.
  body.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QMessageBox box(icon, title, body, QMessageBox::Ok, owner);
  // exec() is modal and blocks until the user presses OK.
  box.exec();
}

}  // namespace

QString FeedbackLink(const Links& links) {
  return QStringLiteral("mailto:") + links.mail + QStringLiteral("?subject=Anything you wish");
}

// TolerantMode lets Qt correct common mistakes in the text, such as stray spaces, rather than
// reject the link.
QUrl LinkUrl(const QString& link) { return QUrl(link, QUrl::TolerantMode); }

bool IsWebConnected() {
  // The Reachability backend may fail to load or may not know yet; in both cases the interface
  // scan decides instead. Only Online counts as connected, so Local or Site reachability gives
  // false.
  if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
    const auto reach = QNetworkInformation::instance()->reachability();
    // A backend that has not made up its mind yet is no answer.
    if (reach != QNetworkInformation::Reachability::Unknown) return reach == QNetworkInformation::Reachability::Online;
  }
  return AnyInterfaceOnline();
}

Platform RealPlatform() {
  return {IsWebConnected, [](const QUrl& url) { return QDesktopServices::openUrl(url); }, ShowBox, {}};
}

Web& GameWeb() {
  // Built on the first call and shared by every later caller.
  static Web web;
  return web;
}

void NotConnected(const Platform& platform, QWidget* owner) {
  // The main window callback is optional and is called before the message box only when it is set.
  if (platform.showMain) platform.showMain();
  platform.message(owner, QMessageBox::Critical, QStringLiteral("Internet Connection Status"),
                   QStringLiteral("You need to connect your computer to the internet."));
}

void ExecuteLink(const Platform& platform, const QString& link) {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  bool busy = true;
  // Opening a URL reports no system error code; errno is the nearest thing
  // there is, and is usually 0.
  errno = 0;
  const bool opened = platform.open(LinkUrl(link));
  const int error = errno;
  // On failure the wait cursor is restored before the modal box appears, so the box is not shown
  // under a busy cursor. The \r\n pair in the text becomes a blank line once ShowBox,
  // RealPlatform's message box, normalises it.
  if (!opened) {
    QGuiApplication::restoreOverrideCursor();
    busy = false;
    platform.message(nullptr, QMessageBox::NoIcon, QStringLiteral("ExecuteLink"),
                     QStringLiteral("error Opening Link to ") + link + QStringLiteral("\r\n\r\n") + QString::number(error));
  }
  // Pairs with the override set above, so the cursor stack is popped exactly once on either path.
  if (busy) QGuiApplication::restoreOverrideCursor();
}

// Plain text with \n breaks, for a message box before the link is opened; the site name goes on
// its own first line.
QString CasinoNotice(const Links& links) {
  return QStringLiteral("Website ") + links.casinoName + QLatin1Char('\n') +
         QStringLiteral(" Please be Patient as this may take a little time !! ") +
         QStringLiteral("You are being taken via Wembra-Slots to a secure web site that encrypts ") +
         QStringLiteral("all transmitted  data according to the secure HTTPS protocol.") + QLatin1Char('\n') +
         QStringLiteral(
             "Security that is provided by an SSL certificate protects sensitive information entered into that "
             "site as it travels from the site to a server.") +
         QLatin1Char('\n');
}

}  // namespace tavvy::about
