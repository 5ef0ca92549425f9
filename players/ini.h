// The INI text of the settings store, read and written the way QSettings
// reads and writes it (same layout, quoting and escapes, byte for byte), so
// that whatever read the store before still reads it. Unlike QSettings, a
// damaged line damages only itself, and the reader says that it met one.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>

namespace tavvy {

// A value as QSettings keeps it in the file before escaping: a text starting
// with '@' is stored as "@@...", "@Invalid()" is no value, and so on.
struct IniValue {
  QStringList items;  // one, or a list's items
  bool list = false;
  friend bool operator==(const IniValue&, const IniValue&) = default;
};

// Sections by name ("" holds the keys written under [General]), each with
// its keys; both in QSettings' order.
using IniSection = std::map<QString, IniValue>;
using IniData = std::map<QString, IniSection>;

struct IniRead {
  IniData data;
  // Something was not understood: a quote left open, a line that is no
  // key, bytes that are no text, a last line cut short, no text at all.
  // Everything else was read all the same.
  bool damaged = false;
};

// UTF-8, with or without a byte-order mark, or UTF-16.
IniRead ReadIni(const QByteArray& bytes);
QByteArray WriteIni(const IniData& data);

// The text a value stands for, and the value that stands for a text.
QString TextOf(const IniValue& value);
IniValue ValueOf(const QString& text);

}  // namespace tavvy
