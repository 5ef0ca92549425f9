/*
 * Opens the game's notice as a fixed-size dialog, modal to the game: bold wrapped words over a
 * centred default OK button, in a gold frame on black, deleted once closed. It is shown with
 * open(), so the caller gets the dialog back at once and waits on its finished signal. Screen
 * readers get the words with the rows of dots taken out.
 */
#include "windows/notice.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "windows/placement.h"

namespace tavvy {

QString SpokenWords(const QString& text) {
  static const QRegularExpression dots(QStringLiteral("\\.{3,}"));
  // Each run of three or more dots becomes a blank, and simplified then merges the blanks and line
  // breaks. For example, "...Reality check...\nText" becomes "Reality check Text".
  return QString(text).replace(dots, QStringLiteral(" ")).simplified();
}

QDialog* OpenNotice(QWidget& game, const QString& text) {
  auto* notice = new QDialog(&game, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  notice->setObjectName(QStringLiteral("notice"));
  notice->setWindowTitle(QStringLiteral("TavvySlots"));
  notice->setAttribute(Qt::WA_DeleteOnClose);
  notice->setAccessibleName(QStringLiteral("TavvySlots"));
  PaintBlack(*notice);
  // The gold of the game's keys around it, so it reads as the game's own.
  notice->setStyleSheet(QStringLiteral("QDialog#notice { border: 2px solid rgb(255, 204, 0); background: black; }"
                                        "QLabel#words { color: white; }"));
  auto* column = new QVBoxLayout(notice);
  column->setContentsMargins(20, 18, 20, 14);
  column->setSpacing(14);
  auto* words = new QLabel(text, notice);
  words->setObjectName(QStringLiteral("words"));
  words->setWordWrap(true);
  words->setFixedWidth(340);
  QFont bold = words->font();
  bold.setBold(true);
  bold.setPointSizeF(11);
  words->setFont(bold);
  // Readers say an alert's own labels as it opens: the words, once.
  words->setAccessibleName(SpokenWords(text));
  column->addWidget(words);
  auto* ok = new QPushButton(QCoreApplication::translate("Notice", "OK"), notice);
  ok->setObjectName(QStringLiteral("ok"));
  ok->setDefault(true);
  ok->setMinimumWidth(96);
  column->addWidget(ok, 0, Qt::AlignHCenter);
  QObject::connect(ok, &QPushButton::clicked, notice, &QDialog::accept);
  // The size is taken once the layout has settled around the 340-pixel label, then frozen so that
  // the notice cannot be resized.
  notice->adjustSize();
  notice->setFixedSize(notice->size());
  ok->setFocus();
  notice->open();
  CentreOn(*notice, game);
  notice->activateWindow();
  return notice;
}

}  // namespace tavvy
