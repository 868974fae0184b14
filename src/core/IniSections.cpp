/*
 * Edits a QSettings-style INI file at the level of its bytes. nextLine splits the file into
 * logical lines as QSettings reads them, headersOf gathers each header's position and unescaped
 * name, and stripped cuts out a section and its subsections, noting where the first one was.
 * replaced and placedFirst put new text from sectionText into the result, and value reads a key
 * back with the same line rules. escapedKey and unescapedKey convert between names and their
 * escaped form.
 */
#include "core/IniSections.h"

#include <algorithm>

namespace {
constexpr char HexDigits[] = "0123456789ABCDEF";

// Most significant digit first: 0x20 with 2 digits gives "20", 0x3042 with 4 gives "3042".
QByteArray hexDigits(char16_t code, int count)
{
    QByteArray digits;
    for (int shift = 4 * (count - 1); shift >= 0; shift -= 4)
        digits += HexDigits[(code >> shift) & 15];
    return digits;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// One line as QSettings reads it: a quote carries it over line ends, a backslash carries the
// character after it, and a ';' starts a comment.
struct Line {
    qsizetype start = 0;
    qsizetype end = 0;
    // The index of the line's first unquoted '='; -1 when it has none.
    qsizetype equals = -1;
};

void skipComment(const QByteArray &file, qsizetype &pos)
{
    while (pos < file.size() && !isLineEnd(file.at(pos)))
        ++pos;
}

// After a backslash: the character it carries, and both of a two-character line end.
qsizetype escapedLength(const QByteArray &file, qsizetype at)
{
    // "\r\n" or "\n\r" after a backslash is carried whole; "\n\n" carries only the first, so the
    // second still ends the line.
    const bool pairedEnd = at + 1 < file.size() && isLineEnd(file.at(at)) && isLineEnd(file.at(at + 1))
        && file.at(at) != file.at(at + 1);
    return pairedEnd ? 2 : 1;
}

// The next line from `pos` on, blank lines and comments skipped; false at the end of the file.
bool nextLine(const QByteArray &file, qsizetype &pos, Line &line)
{
    const qsizetype size = file.size();
    for (;;) {
        // Whitespace includes line ends, so blank lines are passed over; a ';' here starts a
        // comment line, which is skipped before trying again.
        while (pos < size && isSpace(file.at(pos)))
            ++pos;
        if (pos >= size || file.at(pos) != ';')
            break;
        skipComment(file, pos);
    }
    line = Line{pos, pos, -1};
    bool inQuotes = false;
    qsizetype i = pos;
    while (i < size) {
        const char c = file.at(i);
        // Inside quotes a line end or ';' belongs to the line.
        if ((isLineEnd(c) || c == ';') && !inQuotes)
            break;
        // Advanced first, so c sits at i - 1 and escapedLength looks at the character after a
        // backslash.
        ++i;
        if (c == '=' && !inQuotes && line.equals < 0)
            line.equals = i - 1;
        else if (c == '"')
            inQuotes = !inQuotes;
        else if (c == '\\' && i < size)
            i += escapedLength(file, i);
    }
    // The line stops before any trailing comment, with spaces before it kept (callers trim); pos
    // then moves past the comment to the line end.
    line.end = i;
    pos = i;
    skipComment(file, pos);
    // Leading whitespace and comments are already skipped, so the line is empty only at the end of
    // the file.
    return line.end > line.start;
}

QString headerName(const QByteArray &file, const Line &line)
{
    // The text after '[' up to the first ']', or the whole line without one, trimmed and
    // unescaped: "[Tokalo%20Tokalo]" names "Tokalo Tokalo".
    const QByteArray text = file.mid(line.start + 1, line.end - line.start - 1);
    const qsizetype close = text.indexOf(']');
    return IniSections::unescapedKey((close < 0 ? text : text.left(close)).trimmed());
}

bool isHeader(const QByteArray &file, const Line &line)
{
    return file.at(line.start) == '[';
}

bool isWithin(const QString &name, const QString &section)
{
    // The '/' keeps "TokaloX" out of "Tokalo" while taking in "Tokalo/Array".
    return name == section || name.startsWith(section + QLatin1Char('/'));
}

// Where each section's header starts, and what it is named.
struct Header {
    qsizetype start;
    QString name;
};

QList<Header> headersOf(const QByteArray &file);

// The file without the section and those below it, and where the first of them was.
struct Stripped {
    QByteArray bytes;
    qsizetype sectionAt = -1;
};

Stripped stripped(const QByteArray &file, const QString &section)
{
    const QList<Header> headers = headersOf(file);
    Stripped rest;
    qsizetype copiedTo = 0;
    for (qsizetype h = 0; h < headers.size(); ++h) {
        if (!isWithin(headers.at(h).name, section))
            continue;
        // Bytes since the last dropped section, up to this header; a dropped section runs to the
        // next header, whichever it is, or to the end.
        rest.bytes += file.mid(copiedTo, headers.at(h).start - copiedTo);
        // A position in the output bytes, where the new text is to go.
        if (rest.sectionAt < 0)
            rest.sectionAt = rest.bytes.size();
        // For back-to-back dropped headers the next copy is empty.
        copiedTo = h + 1 == headers.size() ? file.size() : headers.at(h + 1).start;
    }
    rest.bytes += file.mid(copiedTo);
    return rest;
}

// A section before a header, parted from it by a blank line as QSettings writes them.
QByteArray inserted(QByteArray file, qsizetype at, const QByteArray &text)
{
    // sectionText's text ends in '\n', so the extra '\n' leaves a blank line before what follows;
    // at the end nothing is added.
    return file.insert(at, at < file.size() ? text + '\n' : text);
}

QByteArray appended(QByteArray file, const QByteArray &text)
{
    // The file's last line is ended and a blank line parts it from the text; an empty file becomes
    // the text alone.
    if (!file.isEmpty() && !isLineEnd(file.back()))
        file += '\n';
    if (!file.isEmpty())
        file += '\n';
    return file + text;
}

QList<Header> headersOf(const QByteArray &file)
{
    QList<Header> headers;
    qsizetype pos = 0;
    Line line;
    while (nextLine(file, pos, line)) {
        if (isHeader(file, line))
            headers.append({line.start, headerName(file, line)});
    }
    return headers;
}
}

QByteArray IniSections::escapedKey(const QString &key)
{
    QByteArray escaped;
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        // QSettings reads '\' back as '/'; a backslash in the name itself is not in the kept set
        // and becomes "%5C".
        if (c == u'/')
            escaped += '\\';
        else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'
                 || c == u'-' || c == u'.')
            escaped += char(c);
        else
            escaped += (c <= 0xFF ? QByteArray("%") : QByteArray("%U")) + hexDigits(c, c <= 0xFF ? 2 : 4);
    }
    return escaped;
}

QString IniSections::unescapedKey(const QByteArray &escaped)
{
    QString key;
    for (qsizetype i = 0; i < escaped.size();) {
        const char c = escaped.at(i);
        if (c == '\\') {
            key += QLatin1Char('/');
            ++i;
            continue;
        }
        // A 'U' after '%' means four hex digits follow, else two.
        const qsizetype digitsAt = i + 1 + (i + 1 < escaped.size() && escaped.at(i + 1) == 'U' ? 1 : 0);
        const qsizetype digits = digitsAt > i + 1 ? 4 : 2;
        bool ok = false;
        // Too few bytes or digits that are not hex leave ok false, so the '%' is kept literally
        // and reading goes on at the next byte; every other byte is taken as Latin-1.
        const ushort code = c == '%' && digitsAt + digits <= escaped.size()
            ? escaped.mid(digitsAt, digits).toUShort(&ok, 16)
            : 0;
        if (!ok) {
            key += QLatin1Char(c);
            ++i;
            continue;
        }
        key += QChar(code);
        i = digitsAt + digits;
    }
    return key;
}

QByteArray IniSections::sectionText(const QString &section, Values values)
{
    // QString's operator< orders by UTF-16 code units; stable, so equal keys keep their given
    // order.
    std::stable_sort(values.begin(), values.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QByteArray text = '[' + escapedKey(section) + "]\n";
    for (const auto &[key, value] : values)
        text += escapedKey(key) + '=' + value.toUtf8() + '\n';
    return text;
}

QByteArray IniSections::replaced(const QByteArray &file, const QString &section, const QByteArray &text)
{
    const Stripped rest = stripped(file, section);
    // No section of that name: appended at the end.
    return rest.sectionAt < 0 ? appended(rest.bytes, text) : inserted(rest.bytes, rest.sectionAt, text);
}

QByteArray IniSections::placedFirst(const QByteArray &file, const QString &section, const QByteArray &text)
{
    const Stripped rest = stripped(file, section);
    // Headers are looked up in the stripped bytes, so the position is valid in them.
    const QList<Header> headers = headersOf(rest.bytes);
    return headers.isEmpty() ? appended(rest.bytes, text) : inserted(rest.bytes, headers.first().start, text);
}

std::optional<QByteArray> IniSections::value(const QByteArray &file, const QString &section, const QString &key)
{
    std::optional<QByteArray> found;
    bool inSection = false;
    qsizetype pos = 0;
    Line line;
    while (nextLine(file, pos, line)) {
        if (isHeader(file, line)) {
            // An exact match of the unescaped name: a subsection's header ends the section.
            inSection = headerName(file, line) == section;
            continue;
        }
        if (!inSection || line.equals < 0)
            continue;
        // The key is trimmed and unescaped before it is compared.
        if (unescapedKey(file.mid(line.start, line.equals - line.start).trimmed()) != key)
            continue;
        QByteArray text = file.mid(line.equals + 1, line.end - line.equals - 1).trimmed();
        // Only one pair of surrounding quotes is removed; escapes inside are left as bytes.
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
            text = text.mid(1, text.size() - 2);
        // Later matches overwrite earlier ones, repeated sections included, so the last one wins.
        found = text;
    }
    return found;
}
