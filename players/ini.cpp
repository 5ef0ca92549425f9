#include "players/ini.h"

#include <QStringDecoder>
#include <algorithm>
#include <optional>

namespace tavvy {
namespace {

constexpr char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'},
                                {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
int HexValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// Text as written: a mark at the start of a piece is a character too.
QString Utf8(QByteArrayView bytes) {
  QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
  return decode(bytes);
}

// The bytes as UTF-8: a byte-order mark dropped, UTF-16 converted.
QByteArray AsUtf8(const QByteArray& bytes, bool& damaged) {
  std::optional<QStringConverter::Encoding> utf16;
  qsizetype skip = 0;
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    skip = 3;
  } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    utf16 = bytes[0] == '\xFF' ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
    skip = 2;
  } else if (bytes.contains('\0')) {
    // No mark: an ASCII text in UTF-16 has a zero in every other byte.
    qsizetype even = 0, odd = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i)
      if (!bytes[i]) ++(i % 2 ? odd : even);
    if (odd * 4 >= bytes.size()) utf16 = QStringConverter::Utf16LE;
    else if (even * 4 >= bytes.size()) utf16 = QStringConverter::Utf16BE;
  }
  const QByteArray rest = bytes.mid(skip);
  QByteArray text = rest;
  if (utf16) {
    QStringDecoder decode(*utf16);
    text = QString(decode(rest)).toUtf8();
    damaged = damaged || decode.hasError() || rest.size() % 2;
  } else {
    QStringDecoder decode(QStringConverter::Utf8);
    (void)QString(decode(rest));
    damaged = damaged || decode.hasError();
  }
  // QSettings escapes every control character it writes.
  if (text.contains('\0')) damaged = true;
  return text;
}

struct Line {
  qsizetype start = 0, end = 0, equals = -1;
  bool openQuote = false;
};

// The next line from `pos`, blanks and comments skipped. A backslash joins
// lines; a quote does not: QSettings would let an unbalanced quote run on
// and swallow every key after it.
std::optional<Line> NextLine(const QByteArray& d, qsizetype& pos) {
  const qsizetype n = d.size();
  while (pos < n && (IsSpace(d[pos]) || d[pos] == ';'))
    if (d[pos++] == ';')
      while (pos < n && d[pos] != '\n' && d[pos] != '\r') ++pos;
  if (pos == n) return std::nullopt;
  Line line{pos, pos, -1, false};
  qsizetype i = pos;
  bool inQuotes = false;
  for (; i < n; ++i) {
    const char c = d[i];
    if (c == '\n' || c == '\r' || (c == ';' && !inQuotes)) break;
    if (c == '=' && !inQuotes && line.equals < 0) {
      line.equals = i;
    } else if (c == '"') {
      inQuotes = !inQuotes;
    } else if (c == '\\' && i + 1 < n) {
      const char next = d[++i];
      if (i + 1 < n && (next == '\n' || next == '\r') && (d[i + 1] == '\n' || d[i + 1] == '\r') && d[i + 1] != next) ++i;
    }
  }
  line.end = i;
  line.openQuote = inQuotes;
  while (i < n && d[i] != '\n' && d[i] != '\r') ++i;  // a comment after the value
  pos = i;
  return line;
}

// A key or section name: "%XX" and "%UXXXX" are characters, '\' is '/'.
QString UnescapeKey(QByteArrayView bytes) {
  const QString text = Utf8(bytes);
  QString key;
  for (qsizetype i = 0; i < text.size();) {
    const QChar c = text[i];
    if (c == u'\\') {
      key += u'/';
      ++i;
      continue;
    }
    if (c != u'%' || i == text.size() - 1) {
      key += c;
      ++i;
      continue;
    }
    const qsizetype first = text[i + 1] == u'U' ? i + 2 : i + 1;
    const qsizetype digits = first == i + 2 ? 4 : 2;
    bool ok = first + digits <= text.size();
    const ushort code = ok ? QStringView(text).sliced(first, digits).toUShort(&ok, 16) : 0;
    if (!ok) {
      key += u'%';
      ++i;
      continue;
    }
    key += QChar(code);
    i = first + digits;
  }
  return key;
}

// A value's text, QSettings' way: quotes, escapes, commas between a list's
// items, blanks around them dropped.
IniValue UnescapeValue(QByteArrayView s) {
  IniValue value;
  QString current;
  bool inQuotes = false, quoted = false;
  qsizetype i = 0, chopLimit = 0;
  const auto skipSpaces = [&] {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    chopLimit = current.size();
  };
  const auto chop = [&] {
    if (quoted) return;
    while (current.size() > chopLimit && (current.back() == u' ' || current.back() == u'\t')) current.chop(1);
  };
  // "\x41" and "\101": every digit that follows is taken.
  const auto number = [&](int base) {
    char16_t code = 0;
    for (; i < s.size(); ++i) {
      const char c = s[i];
      const bool digit = base == 16 ? IsHex(c) : c >= '0' && c <= '7';
      if (!digit) break;
      code = static_cast<char16_t>(code * base + (base == 16 ? HexValue(c) : c - '0'));
    }
    current += QChar(code);
  };
  skipSpaces();
  while (i < s.size()) {
    const char c = s[i];
    if (c == '\\') {
      if (++i >= s.size()) break;
      const char e = s[i++];
      const auto* known = std::find_if(std::begin(kEscapes), std::end(kEscapes), [e](auto& k) { return k[0] == e; });
      if (known != std::end(kEscapes)) {
        current += QLatin1Char(known[0][1]);
      } else if (e == 'x' && i < s.size() && IsHex(s[i])) {
        number(16);
      } else if (e >= '0' && e <= '7') {
        --i;  // the first digit is the number's own
        number(8);
      } else if ((e == '\n' || e == '\r') && i < s.size() && (s[i] == '\n' || s[i] == '\r') && s[i] != e) {
        ++i;  // a line joined: "\r\n" and "\n\r" are one break
      }
      chopLimit = current.size();
    } else if (c == '"') {
      ++i;
      quoted = true;
      inQuotes = !inQuotes;
      if (!inQuotes) skipSpaces();
    } else if (c == ',' && !inQuotes) {
      chop();
      value.list = true;
      value.items << current;
      current.clear();
      quoted = false;
      ++i;
      skipSpaces();
    } else {
      qsizetype j = i + 1;
      while (j < s.size() && s[j] != '\\' && s[j] != '"' && s[j] != ',') ++j;
      current += Utf8(s.sliced(i, j - i));
      i = j;
    }
  }
  chop();
  value.items << current;
  return value;
}

// A key path as QSettings keeps it: no empty parts. A '/' at the end would
// be written as a '\' that escapes the '=' after it.
QString Normalized(const QString& key) { return key.split(u'/', Qt::SkipEmptyParts).join(u'/'); }

bool Typed(const QString& stored, const char* type) {
  return stored.startsWith(QLatin1String(type)) && stored.endsWith(u')');
}

// A stored text as QSettings would write it back: a plain text that starts
// with '@' is doubled, typed values stay as they are.
QString Normal(const QString& stored) {
  if (!stored.startsWith(u'@') || stored.startsWith(QLatin1String("@@"))) return stored;
  if (Typed(stored, "@String(")) return ValueOf(stored.sliced(8).chopped(1)).items.front();
  for (const char* type : {"@ByteArray(", "@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point("})
    if (Typed(stored, type)) return stored;
  if (stored == QLatin1String("@Invalid()")) return stored;
  return u'@' + stored;
}

QString ItemText(const QString& stored) {
  if (stored.startsWith(QLatin1String("@@"))) return stored.sliced(1);
  if (Typed(stored, "@ByteArray(")) return stored.sliced(11).chopped(1);
  if (stored.startsWith(u'@') && stored.endsWith(u')')) return {};  // no text: @Invalid(), @Rect(...)
  return stored;
}

void EscapeKey(const QString& key, QByteArray& out) {
  for (const QChar qc : key) {
    const char16_t c = qc.unicode();
    if (c == u'/') out += '\\';
    else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.')
      out += static_cast<char>(c);
    else if (c <= 0xFF) out += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
    else out += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
  }
}

void EscapeText(const QString& text, QByteArray& out) {
  const bool utf8 = !(text.startsWith(QLatin1String("@ByteArray(")) || text.startsWith(QLatin1String("@Variant(")));
  const qsizetype start = out.size();
  bool quotes = false, escapeNextIfDigit = false;
  for (qsizetype k = 0; k < text.size(); ++k) {
    const char16_t c = text[k].unicode();
    if (c == ';' || c == ',' || c == '=') quotes = true;
    if (escapeNextIfDigit && c < 0x80 && IsHex(static_cast<char>(c))) {
      out += "\\x" + QByteArray::number(c, 16);
      continue;
    }
    escapeNextIfDigit = false;
    const auto* known = std::find_if(std::begin(kEscapes), std::end(kEscapes), [c](auto& e) { return e[1] == c; });
    if (c == 0) {
      out += "\\0";
      escapeNextIfDigit = true;
    } else if (known != std::end(kEscapes) && c != '?' && c != '\'') {
      out += '\\';
      out += known[0][0];
    } else if (c <= 0x1F || (c >= 0x7F && !utf8)) {
      out += "\\x" + QByteArray::number(c, 16);
      escapeNextIfDigit = true;
    } else if (utf8) {
      // A surrogate pair is one character: both halves go out together.
      const qsizetype len = text[k].isHighSurrogate() && k + 1 < text.size() && text[k + 1].isLowSurrogate() ? 2 : 1;
      out += QStringView(text).sliced(k, len).toUtf8();
      k += len - 1;
    } else {
      out += static_cast<char>(c);
    }
  }
  if (quotes || (start < out.size() && (out[start] == ' ' || out.back() == ' '))) {
    out.insert(start, '"');
    out += '"';
  }
}

}  // namespace

QString TextOf(const IniValue& value) {
  QStringList texts;
  for (const QString& item : value.items) texts << ItemText(item);
  return texts.join(QStringLiteral(", "));
}

IniValue ValueOf(const QString& text) { return {{text.startsWith(u'@') ? u'@' + text : text}, false}; }

IniRead ReadIni(const QByteArray& bytes) {
  IniRead read;
  const QByteArray d = AsUtf8(bytes, read.damaged);
  // Every line written ends with its newline: a file without one at its end
  // was cut short, and one without any line at all was emptied.
  if (!d.endsWith('\n') && !d.endsWith('\r')) read.damaged = true;
  QString section;
  qsizetype pos = 0;
  while (const auto line = NextLine(d, pos)) {
    read.damaged = read.damaged || line->openQuote;
    const QByteArrayView text(d.constData() + line->start, line->end - line->start);
    if (text[0] == '[') {
      const qsizetype close = text.indexOf(']');
      if (close < 0) read.damaged = true;
      const QByteArray name = text.sliced(1, (close < 0 ? text.size() : close) - 1).toByteArray().trimmed();
      if (name.compare("general", Qt::CaseInsensitive) == 0) section.clear();
      else if (name.compare("%general", Qt::CaseInsensitive) == 0) section = QString::fromLatin1(name.sliced(1));
      else section = UnescapeKey(name);
      continue;
    }
    qsizetype keyEnd = line->equals;
    while (keyEnd > line->start && (d[keyEnd - 1] == ' ' || d[keyEnd - 1] == '\t')) --keyEnd;
    if (line->equals < 0 || keyEnd == line->start) {
      read.damaged = true;
      continue;
    }
    // Stored as QSettings writes it: the section is the key's path up to its first '/'.
    const QString key = Normalized((section.isEmpty() ? QString() : section + u'/') +
                                   UnescapeKey(QByteArrayView(d.constData() + line->start, keyEnd - line->start)));
    if (key.isEmpty()) {
      read.damaged = true;
      continue;
    }
    const qsizetype slash = key.indexOf(u'/');
    IniValue value = UnescapeValue(QByteArrayView(d.constData() + line->equals + 1, line->end - line->equals - 1));
    for (QString& item : value.items) item = Normal(item);
    read.data[slash < 0 ? QString() : key.left(slash)][slash < 0 ? key : key.sliced(slash + 1)] = std::move(value);
  }
  return read;
}

QByteArray WriteIni(const IniData& data) {
  QByteArray out;
  bool first = true;
  for (const auto& [name, keys] : data) {
    if (keys.empty()) continue;
    if (!first) out += '\n';
    first = false;
    if (name.isEmpty()) {
      out += "[General]";
    } else if (name.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0) {
      // Its own case kept: "General" and "general" are two sections.
      out += "[%" + name.toLatin1() + ']';
    } else {
      out += '[';
      EscapeKey(name, out);
      out += ']';
    }
    out += '\n';
    for (const auto& [key, value] : keys) {
      EscapeKey(key, out);
      out += '=';
      if (value.list && value.items.isEmpty()) out += "@Invalid()";
      for (qsizetype i = 0; i < value.items.size(); ++i) {
        if (i) out += ", ";
        EscapeText(value.items[i], out);
      }
      out += '\n';
    }
  }
  return out;
}

}  // namespace tavvy
