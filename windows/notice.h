// The game's own notices (why autoplay stopped, the reality check): in the
// game's look, centred on the game, with one OK that has the focus; Enter,
// Space and Escape acknowledge it. Modal to the game without a loop of its
// own: `finished` tells when it is acknowledged.
#pragma once

#include <QDialog>

namespace tavvy {

QDialog* OpenNotice(QWidget& game, const QString& text);

// A notice's words as a screen reader says them: on one line, without the
// rows of dots drawn around a heading.
QString SpokenWords(const QString& text);

}  // namespace tavvy
