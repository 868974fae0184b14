#pragma once

#include <QDeadlineTimer>
#include <QFile>
#include <QHash>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <chrono>
#include <sys/stat.h>
#include <thread>

// Reads a settings file back the way the next start reads it, and says what keeps it from
// being a complete save: the robustness tests judge every file the program leaves with this.
namespace robust {

inline const QString OptionsGroup = QStringLiteral("Tokalo Tokalo");
inline const QString RowsGroup = QStringLiteral("Tokalo Tokalo/Tokalo Array");

// The fifteen keys of the options section, each with the text form it is written in.
inline const QList<QPair<QString, QString>> &optionForms()
{
    static const QString integer = QStringLiteral("-?\\d+");
    static const QString boolean = QStringLiteral("True|False");
    static const QList<QPair<QString, QString>> forms = {{QStringLiteral("WindowState"), integer},
                                                         {QStringLiteral("Top"), integer},
                                                         {QStringLiteral("Left"), integer},
                                                         {QStringLiteral("Height"), integer},
                                                         {QStringLiteral("Width"), integer},
                                                         {QStringLiteral("Sound"), boolean},
                                                         {QStringLiteral("AllwaysTop"), boolean},
                                                         {QStringLiteral("MaxOnStart"), boolean},
                                                         {QStringLiteral("Color"), integer},
                                                         {QStringLiteral("Size"), integer},
                                                         {QStringLiteral("Finger"), integer},
                                                         {QStringLiteral("TipHelp"), boolean},
                                                         {QStringLiteral("Language"), boolean},
                                                         {QStringLiteral("TokaloAdvice"), boolean},
                                                         {QStringLiteral("TokaloCount"), QStringLiteral("\\d{1,14}")}};
    return forms;
}

inline QString rowKey(int row)
{
    return QStringLiteral("Tokalo%1").arg(row, 4, 10, QLatin1Char('0'));
}

inline QByteArray bytesOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file's inode, 0 when there is none: a save replaces the whole file, so a new inode
// shows the moment a new save is in place.
inline ino_t inodeOf(const QString &file)
{
    struct stat info {};
    return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? info.st_ino : 0;
}

// Whether the settings lock names this process: a writer has taken it and signed it, so the
// process is in the middle of a save.
inline bool lockSignedBy(const QString &file, qint64 pid)
{
    QFile lock(file + QStringLiteral(".lock"));
    return lock.open(QIODevice::ReadOnly) && lock.readLine().trimmed() == QByteArray::number(pid);
}

// Polls closely for a state that a writer may hold for a few milliseconds only; false when it has
// not come within the time.
template <typename Condition>
bool pollUntil(Condition condition, int timeoutMs = 30000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return true;
}

struct SavedSettings {
    QSettings::Status status = QSettings::AccessError;
    QHash<QString, QString> options; // the keys of the options section that are present
    QStringList rowKeys;             // every key of the rows' section
    QStringList rows;                // Tokalo0001 on, up to the first missing key

    QString option(const QString &key) const { return options.value(key); }
    qint64 count() const { return options.value(QStringLiteral("TokaloCount")).toLongLong(); }
    int popped() const
    {
        int ones = 0;
        for (const QString &row : rows)
            ones += int(row.count(QLatin1Char('1')));
        return ones;
    }
    QList<int> rowLengths() const
    {
        QList<int> lengths;
        for (const QString &row : rows)
            lengths.append(int(row.size()));
        return lengths;
    }
    int bubbleCount() const
    {
        int bubbles = 0;
        for (const QString &row : rows)
            bubbles += int(row.size());
        return bubbles;
    }
};

inline SavedSettings readSaved(const QString &file)
{
    SavedSettings saved;
    QSettings s(file, QSettings::IniFormat);
    saved.status = s.status();
    s.beginGroup(OptionsGroup);
    for (const QString &key : s.childKeys())
        saved.options.insert(key, s.value(key).toString());
    s.endGroup();
    s.beginGroup(RowsGroup);
    saved.rowKeys = s.childKeys();
    for (int i = 1; s.contains(rowKey(i)); ++i)
        saved.rows.append(s.value(rowKey(i)).toString());
    return saved;
}

// Whether the whole file must parse, or only our section: a save keeps another program's
// section as it found it, damage and all.
enum class Parsing { WholeFile, OwnSectionOnly };

// Empty when the file is a complete save of a sheet with these row lengths: it parses, every
// option is there in its written form, and there is exactly one row of '0'/'1' per sheet row.
inline QString incompleteness(const SavedSettings &saved, const QList<int> &rowLengths,
                              Parsing parsing = Parsing::WholeFile)
{
    if (parsing == Parsing::WholeFile && saved.status != QSettings::NoError)
        return QStringLiteral("the file does not parse");
    for (const auto &[key, form] : optionForms()) {
        if (!saved.options.contains(key))
            return key + QStringLiteral(" is missing");
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(form));
        if (!pattern.match(saved.option(key)).hasMatch())
            return key + QStringLiteral(" reads \"") + saved.option(key).left(40) + QLatin1Char('"');
    }
    if (saved.rowKeys.size() != rowLengths.size() || saved.rows.size() != rowLengths.size())
        return QStringLiteral("%1 row keys (%2 in sequence) for a sheet of %3 rows")
            .arg(saved.rowKeys.size())
            .arg(saved.rows.size())
            .arg(rowLengths.size());
    static const QRegularExpression bits(QStringLiteral("^[01]*$"));
    for (int i = 0; i < rowLengths.size(); ++i) {
        if (saved.rows.at(i).size() != rowLengths.at(i))
            return QStringLiteral("row %1 has %2 bubbles, not %3")
                .arg(i + 1)
                .arg(saved.rows.at(i).size())
                .arg(rowLengths.at(i));
        if (!bits.match(saved.rows.at(i)).hasMatch())
            return QStringLiteral("row %1 holds more than 0 and 1").arg(i + 1);
    }
    return {};
}

}
