#include "windows/links.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QProcess>
#include <QStandardPaths>
#include <cerrno>


namespace tavvy::about {

namespace {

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
  body.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // The platform writes the program's name into an empty title; a blank keeps it empty to the eye.
  // Modal to its window, without stopping the game's loop underneath.
  auto* box = new QMessageBox(icon, title.isEmpty() ? QStringLiteral(" ") : title, body, QMessageBox::Ok, owner);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

// Opens a link with the desktop's launcher and watches it: xdg-open starts
// at once but may fail a moment later (no browser, no mail program). The
// launcher is left to run on after the game ends, so it is never owned.
bool Launch(const QUrl& url, std::function<void(int)> failedLater) {
  const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (launcher.isEmpty() || QGuiApplication::platformName() == QLatin1String("offscreen"))
    return QDesktopServices::openUrl(url);
  auto* process = new QProcess;
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setInputChannelMode(QProcess::ForwardedInputChannel);
  QObject::connect(process, &QProcess::finished, [process, failedLater](int code, QProcess::ExitStatus status) {
    if ((code != 0 || status != QProcess::NormalExit) && failedLater) failedLater(code);
    process->deleteLater();
  });
  process->start(launcher, {url.toString(QUrl::FullyEncoded)});
  if (process->waitForStarted()) return true;
  delete process;
  return false;
}

}  // namespace

QString FeedbackLink(const Links& links) {
  return QStringLiteral("mailto:") + links.mail + QStringLiteral("?subject=Anything you wish");
}

QUrl LinkUrl(const QString& link) { return QUrl(link, QUrl::TolerantMode); }

bool IsWebConnected() {
  if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
    const auto reach = QNetworkInformation::instance()->reachability();
    // A backend that has not made up its mind yet is no answer.
    if (reach != QNetworkInformation::Reachability::Unknown) return reach == QNetworkInformation::Reachability::Online;
  }
  return AnyInterfaceOnline();
}

Platform RealPlatform() {
  return {IsWebConnected, Launch, ShowBox, {}};
}

Web& GameWeb() {
  static Web web;
  return web;
}

void NotConnected(const Platform& platform, QWidget* owner) {
  if (platform.showMain) platform.showMain();
  platform.message(owner, QMessageBox::Critical, QCoreApplication::translate("Links", "Internet Connection Status"),
                   QCoreApplication::translate("Links", "You need to connect your computer to the internet."));
}

void ExecuteLink(const Platform& platform, const QString& link) {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  bool busy = true;
  // Opening a URL reports no system error code; errno is the nearest thing
  // there is, and is usually 0.
  const auto report = [platform, link](int error) {
    platform.message(nullptr, QMessageBox::NoIcon, QStringLiteral("ExecuteLink"),
                     QCoreApplication::translate("Links", "error Opening Link to %1\r\n\r\n%2").arg(link, QString::number(error)));
  };
  errno = 0;
  // A launcher that fails after it started reports its exit code instead.
  const bool opened = platform.open(LinkUrl(link), report);
  const int error = errno;
  if (!opened) {
    QGuiApplication::restoreOverrideCursor();
    busy = false;
    report(error);
  }
  if (busy) QGuiApplication::restoreOverrideCursor();
}

QString CasinoNotice(const Links& links) {
  return QCoreApplication::translate(
             "Links",
             "Website %1\n"
             " Please be Patient as this may take a little time !! "
             "You are being taken via Wembra-Slots to a secure web site that encrypts "
             "all transmitted  data according to the secure HTTPS protocol.\n"
             "Security that is provided by an SSL certificate protects sensitive information entered into that "
             "site as it travels from the site to a server.\n")
      .arg(links.casinoName);
}

}  // namespace tavvy::about
