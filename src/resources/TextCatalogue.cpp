#include "resources/TextCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaEnum>
#include <algorithm>

namespace {
using Table = QHash<QString, QString>;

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
        table.insert(line.left(tab), tab < 0 ? QString() : unescaped(line.mid(tab + 1)));
    }
    return table;
}

// Every table there is, read once: adding a language's file adds the language's texts.
QHash<QString, Table> loadTables()
{
    QHash<QString, Table> tables;
    const QStringList files = QDir(QStringLiteral(":/texts")).entryList({QStringLiteral("*.tsv")});
    for (const QString &file : files) {
        const QString name = QFileInfo(file).completeBaseName();
        tables.insert(name, loadTable(name));
    }
    return tables;
}

const Table &table(const QString &name)
{
    static const QHash<QString, Table> tables = loadTables();
    static const Table none;
    const auto found = tables.constFind(name);
    return found != tables.constEnd() ? *found : none;
}

QString key(Text name)
{
    return QString::fromLatin1(QMetaEnum::fromType<Text>().valueToKey(int(name)));
}
}

QString TextCatalogue::code(Language language)
{
    switch (language) {
    case Language::Japanese:
        return QStringLiteral("ja");
    case Language::English:
        break;
    }
    return QStringLiteral("en");
}

QString TextCatalogue::text(Text name, Language language, const QStringList &values)
{
    const Table &own = table(code(language));
    const auto found = own.constFind(key(name));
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
