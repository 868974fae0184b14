#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

// The settings file is shared with the maker's other programs: only our own section of its
// bytes is ever rewritten, and every other byte stays as it was read, whatever its encoding.
// Section names and keys take the escaped form QSettings reads ("Tokalo%20Tokalo",
// "Tokalo%20Array\Tokalo0001").
class IniSections {
public:
    using Values = QList<std::pair<QString, QString>>;

    // QSettings' form of a key or section name: '/' as '\', anything but letters, digits and
    // "-_." as %XX or %UXXXX.
    static QByteArray escapedKey(const QString &key);
    static QString unescapedKey(const QByteArray &escaped);

    // The section's text as QSettings writes it: the header, then "key=value" lines in QSettings'
    // order. Keys are relative to the section and may name a subsection ("Tokalo Array/Tokalo0001").
    static QByteArray sectionText(const QString &section, Values values);
    // `file` with every section named `section`, or below it, taken out and `text` put where the
    // first of them was, else at the end.
    static QByteArray replaced(const QByteArray &file, const QString &section, const QByteArray &text);
    // The same with `text` before every other section: for a file whose other bytes would
    // swallow a section at its end (a quote left open).
    static QByteArray placedFirst(const QByteArray &file, const QString &section, const QByteArray &text);
    // The last value the file gives the key directly in the section, trimmed and unquoted.
    static std::optional<QByteArray> value(const QByteArray &file, const QString &section, const QString &key);
};
