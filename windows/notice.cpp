#include "windows/notice.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "windows/placement.h"

namespace tavvy {

QDialog* OpenNotice(QWidget& game, const QString& text) {
  auto* notice = new QDialog(&game, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  notice->setObjectName(QStringLiteral("notice"));
  notice->setWindowTitle(QStringLiteral("TavvySlots"));
  notice->setAttribute(Qt::WA_DeleteOnClose);
  notice->setAccessibleName(QStringLiteral("TavvySlots"));
  notice->setAccessibleDescription(text);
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
  column->addWidget(words);
  auto* ok = new QPushButton(QStringLiteral("OK"), notice);
  ok->setObjectName(QStringLiteral("ok"));
  ok->setDefault(true);
  ok->setMinimumWidth(96);
  column->addWidget(ok, 0, Qt::AlignHCenter);
  // Orca names an alert and its focused button, not the words in it: they go
  // with the button, said once, without the rows of dots drawn around them.
  ok->setAccessibleDescription(QString(text).replace(QRegularExpression(QStringLiteral("\\.{3,}")), QStringLiteral(" ")).simplified());
  QObject::connect(ok, &QPushButton::clicked, notice, &QDialog::accept);
  notice->adjustSize();
  notice->setFixedSize(notice->size());
  ok->setFocus();
  notice->open();
  CentreOn(*notice, game);
  notice->activateWindow();
  return notice;
}

}  // namespace tavvy
