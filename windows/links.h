// The links out of the game and the platform facilities behind them: the
// online check, the shell's open and the message boxes. Each facility is a
// replaceable function, so a test opens no link, reaches no network and
// never waits on a box.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QUrl>
#include <functional>

namespace tavvy::about {

// The maker's and the outside casino's addresses, kept here and nowhere else.
struct Links {
  QString site = QStringLiteral("https://www.tavvyslots.example/");
  QString mail = QStringLiteral("feedback@tavvyslots.example");
  QString casino = QStringLiteral("https://www.goldenpalms.example/play?ref=tavvy");
  QString casinoName = QStringLiteral("Golden Palms Casino");
};

// "mailto:" + address + "?subject=Anything you wish"
QString FeedbackLink(const Links& links);
// A link text as the shell gets it: blanks and the like percent-encoded.
QUrl LinkUrl(const QString& link);

// Online when the platform's reachability says so; without a backend that
// can tell, when any non-loopback interface is up, running and addressed.
bool IsWebConnected();

struct Platform {
  std::function<bool()> connected;
  // False when nothing could open the link. A launcher can also start and
  // fail afterwards; then failedLater, when given, gets its exit code.
  std::function<bool(const QUrl&, std::function<void(int)> failedLater)> open;
  // A box with one OK button; returns when it is dismissed. "\r\n" and "\r"
  // in the text are line breaks.
  std::function<void(QWidget* owner, QMessageBox::Icon, const QString& title, const QString& text)> message;
  // Shows the main window and brings it to the front, which activates it.
  std::function<void()> showMain;
};

// The real facilities; showMain is left for the game to fill in.
Platform RealPlatform();

struct Web {
  Links links;
  Platform platform = RealPlatform();
};

// What windows built without an explicit Web use (the popup, which the main
// window creates); the game fills it in at start-up.
Web& GameWeb();

// Every link asks IsWebConnected first; without a connection this runs
// instead: the main window comes back and the player is told.
void NotConnected(const Platform& platform, QWidget* owner);

// Opens a web link from the popup and reports a shell that could not.
void ExecuteLink(const Platform& platform, const QString& link);

// The announcement before the outside casino's page opens.
QString CasinoNotice(const Links& links);

}  // namespace tavvy::about
