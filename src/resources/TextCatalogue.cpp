/*
 * Looks up the program's texts by enum name in per-language tab-separated tables read from Qt
 * resources. When the language's own table lacks a name, the lookup falls back to the common
 * table. A table is parsed on first request and cached for the rest of the run behind a mutex. The
 * enumerator's own spelling is the lookup key, and placeholders are filled afterwards in one pass.
 */
#include "resources/TextCatalogue.h"

#include "core/LanguageCode.h"

#include <QFile>
#include <QHash>
#include <QMetaEnum>
#include <QMutex>
#include <algorithm>
#include <unordered_map>

namespace {
using Table = QHash<QString, QString>;

// A backslash followed by n gives a line break and by t a tab; followed by any other character it
// gives that character, so a doubled backslash yields one. A backslash ending the text is kept as
// written.
QString unescaped(const QString &written)
{
    QString text;
    text.reserve(written.size());
    for (qsizetype i = 0; i < written.size(); ++i) {
        const QChar c = written.at(i);
        if (c != u'\\' || i + 1 == written.size()) {
            text += c;
            continue;
        }
        const QChar next = written.at(++i);
        text += next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t') : next;
    }
    return text;
}

// Lines of "name<TAB>text"; "#" starts a comment line.
Table loadTable(const QString &name)
{
    Table table;
    QFile file(QStringLiteral(":/texts/%1.tsv").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return table;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString &line : lines) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        // A line without a tab uses its whole text as the name and gets a null text; a name
        // written twice keeps its last line.
        table.insert(line.left(tab), tab < 0 ? QString() : unescaped(line.mid(tab + 1)));
    }
    return table;
}

// Each table is read when first asked for, so a run holds only the languages it speaks. A read
// table stays where it is: the map's elements keep their place as others are added.
const Table &table(const QString &name)
{
    static QMutex guard;
    static std::unordered_map<QString, Table> tables;
    const QMutexLocker lock(&guard);
    auto found = tables.find(name);
    if (found == tables.end())
        found = tables.emplace(name, loadTable(name)).first;
    return found->second;
}

QString code(Language language)
{
    return LanguageCode::of(language);
}

QString key(Text name)
{
    // The enumerator's spelling, for example Text::OkButton gives "OkButton", which must match the
    // table's first column.
    return QString::fromLatin1(QMetaEnum::fromType<Text>().valueToKey(int(name)));
}
}

QString TextCatalogue::text(Text name, Language language, const QStringList &values)
{
    const Table &own = table(code(language));
    const auto found = own.constFind(key(name));
    // A name missing from both tables comes back as an empty text.
    return found != own.constEnd() ? fill(*found, values) : shared(name, values);
}

QString TextCatalogue::shared(Text name, const QStringList &values)
{
    return fill(table(QStringLiteral("common")).value(key(name)), values);
}

QString TextCatalogue::advice(int number, Language language)
{
    return table(code(language)).value(QString::number(number));
}

int TextCatalogue::adviceCount(Language language)
{
    const Table &own = table(code(language));
    // Counts every name that parses as an integer, so a table with the names 1, 2 and 3 beside its
    // other texts holds three advices.
    return int(std::count_if(own.keyBegin(), own.keyEnd(), [](const QString &key) {
        bool number = false;
        key.toInt(&number);
        return number;
    }));
}

QString TextCatalogue::fill(const QString &text, const QStringList &values)
{
    if (values.isEmpty())
        return text;
    QString filled;
    filled.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only %1 to %9 with a value are replaced; %0, a non-digit or a place past the list keeps
        // its percent sign. For "%1/%2" with the values {"a%2"} the result is "a%2/%2", and "%10"
        // reads as %1 followed by 0.
        const int place = i + 1 < text.size() && text.at(i) == u'%' ? text.at(i + 1).digitValue() : -1;
        if (place >= 1 && place <= values.size()) {
            filled += values.at(place - 1);
            ++i;
        } else {
            filled += text.at(i);
        }
    }
    return filled;
}
