/*
 * Writes a broken settings file, starts the program, closes it, and checks what it saved. The
 * cases are random bytes, huge values and rows, invalid UTF-8, empty keys and out-of-range
 * numbers. initTestCase first records the row lengths that a clean start gives on this screen. The
 * data function uses those lengths to work out the expected pops. Each case gives the file bytes,
 * whether the advice appears, the options expected after closing and the number of pops.
 * robust::readSaved and robust::incompleteness from SavedSettings do the reading back.
 */
#include "e2e/E2eSupport.h"
#include "robustness/SavedSettings.h"

#include <QMap>
#include <QRandomGenerator>
#include <QTest>

using e2e::Tokalo;

namespace {
using Expected = QMap<QString, QString>;

// These are the same defaults that the lifecycle test checks after a first start.
const Expected Defaults = {
    {QStringLiteral("WindowState"), QStringLiteral("0")},    {QStringLiteral("Sound"), QStringLiteral("True")},
    {QStringLiteral("AllwaysTop"), QStringLiteral("False")}, {QStringLiteral("MaxOnStart"), QStringLiteral("False")},
    {QStringLiteral("Color"), QStringLiteral("0")},          {QStringLiteral("Size"), QStringLiteral("0")},
    {QStringLiteral("Finger"), QStringLiteral("2")},         {QStringLiteral("TipHelp"), QStringLiteral("True")},
    {QStringLiteral("Language"), QStringLiteral("False")},   {QStringLiteral("TokaloAdvice"), QStringLiteral("True")},
    {QStringLiteral("TokaloCount"), QStringLiteral("0")}};

Expected defaultsWith(const Expected &changes)
{
    Expected values = Defaults;
    // Keys given in changes replace the default for that key; the others keep their defaults.
    values.insert(changes);
    return values;
}

// A settings file as a user's editor would leave it: the options section, then rows 1, 2, …
QByteArray iniFile(const QList<QByteArray> &options, const QList<QByteArray> &rows = {})
{
    // The section and the row keys spell the spaces as %20, the form in which this file keeps
    // them.
    QByteArray text = "[Tokalo%20Tokalo]\n";
    for (const QByteArray &line : options)
        text += line + '\n';
    for (int i = 0; i < rows.size(); ++i)
        text += "Tokalo%20Array\\" + robust::rowKey(i + 1).toLatin1() + '=' + rows.at(i) + '\n';
    return text;
}

QByteArray randomBytes(quint32 seed, int size)
{
    // The same seed gives the same bytes on each run, so a failing case can be repeated.
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Succeeds only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
}

class TestRobustConfig : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void corruptFileStartsAndClosesCleanly_data();
    void corruptFileStartsAndClosesCleanly();

private:
    QList<int> m_rowLengths;
};

// The sheet this screen gets, from a clean start: every corrupt file must come back to it.
void TestRobustConfig::initTestCase()
{
    Tokalo tokalo;
    QProcess *app = tokalo.startQuietly();
    const QString window = Tokalo::waitForMainWindow();
    QVERIFY(!window.isEmpty());
    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
    // The row lengths of the sheet are read from what the clean start saved.
    m_rowLengths = robust::readSaved(tokalo.settingsFile()).rowLengths();
    QVERIFY(m_rowLengths.size() > 1);
}

void TestRobustConfig::corruptFileStartsAndClosesCleanly_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("advice");
    QTest::addColumn<Expected>("expected");
    QTest::addColumn<int>("popped");

    const QByteArray quiet = "TokaloAdvice=False";
    const QByteArray allPopped(40, '1');
    // bubbles is the total over all rows, which is the count of pops when every row is fully
    // popped.
    int bubbles = 0;
    for (int length : m_rowLengths)
        bubbles += length;

    // Random bytes read as no options of ours, so the advice shows and every option is at its
    // default.
    QTest::newRow("random bytes, 4 KB") << randomBytes(1, 4096) << true << Defaults << 0;
    QTest::newRow("random bytes, 1 MB") << randomBytes(2, 1 << 20) << true << Defaults << 0;
    // A 1 MB row of ones is cut to the first row's length, so the pops equal that length.
    QTest::newRow("a 1 MB row") << iniFile({quiet, "TokaloCount=7"}, {QByteArray(1 << 20, '1')}) << false
                                << defaultsWith({{"TokaloAdvice", "False"}, {"TokaloCount", "7"}})
                                << m_rowLengths.first();
    QTest::newRow("a 1 MB value") << iniFile({quiet, "Color=" + QByteArray(1 << 20, '1')}) << false
                                  << defaultsWith({{"TokaloAdvice", "False"}}) << 0;
    // 100,000 rows of 40 ones fill every real row; the keys beyond the sheet add no pops.
    QList<QByteArray> manyRows(100'000, allPopped);
    QTest::newRow("100,000 row keys") << iniFile({quiet}, manyRows) << false
                                      << defaultsWith({{"TokaloAdvice", "False"}}) << bubbles;
    // Each option here holds bytes that are not valid UTF-8 and falls back to its default, while
    // the expected pops are 4.
    QTest::newRow("invalid UTF-8") << iniFile({"Sound=\xc3\x28", "Color=1\xff", "Finger=1\xfe", "Language=Tru\xe9",
                                               "TokaloCount=1\xff"
                                               "2",
                                               "TipHelp=\xed\xa0\x80", "TokaloAdvice=Fals\xe9", "\xff\xfe=True"},
                                              {"\xff\xfe\xc0\xaf"
                                               "1111"})
            + "[\xc0\xaf]\n\xf8\x88=1\n"
                                   << true << Defaults << 4;
    QList<QByteArray> emptyOptions;
    // Each option key from robust::optionForms is written with an empty value, and rows for three
    // more than the sheet has.
    for (const auto &[key, form] : robust::optionForms())
        emptyOptions.append(key.toLatin1() + '=');
    QTest::newRow("every key present but empty")
        << iniFile(emptyOptions, QList<QByteArray>(m_rowLengths.size() + 3, QByteArray())) << true << Defaults << 0;
    QTest::newRow("letters and numbers beyond 32 bits")
        << iniFile({quiet, "WindowState=max", "Top=99999999999", "Left=-99999999999", "Color=blue", "Size=4294967296",
                    "Finger=thumb", "Sound=loud", "TipHelp=2x", "TokaloCount=many"},
                   {"10x1", "abc1"})
        << false << defaultsWith({{"TokaloAdvice", "False"}}) << 3;
    // Out-of-range numbers are kept as written, but TokaloCount=-5 is not among the changes, so it
    // is expected back at 0.
    QTest::newRow("options out of range are kept")
        << iniFile({quiet, "Color=7", "Size=-1", "Finger=9", "TokaloCount=-5"}) << false
        << defaultsWith({{"TokaloAdvice", "False"}, {"Color", "7"}, {"Size", "-1"}, {"Finger", "9"}}) << 0;
    // A count too large for the field is stored as 99999999999999.
    QTest::newRow("count beyond the maximum")
        << iniFile({quiet, "TokaloCount=123456789012345678901234567890"}) << false
        << defaultsWith({{"TokaloAdvice", "False"}, {"TokaloCount", "99999999999999"}}) << 0;
}

void TestRobustConfig::corruptFileStartsAndClosesCleanly()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, advice);
    QFETCH(Expected, expected);
    QFETCH(int, popped);

    Tokalo tokalo;
    QVERIFY(writeFile(tokalo.settingsFile(), file));
    QProcess *app = tokalo.start();
    const QString window = Tokalo::waitForMainWindow();
    QVERIFY(!window.isEmpty());
    // The advice appears only when the file does not hold TokaloAdvice=False, which the advice
    // column records.
    if (advice)
        QVERIFY(Tokalo::dismissAdvice());
    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
    QCOMPARE(app->exitCode(), 0);

    // Bytes that read as no section of ours are kept as they were, as another program's would be.
    const robust::SavedSettings saved = robust::readSaved(tokalo.settingsFile());
    // An empty string means that the saved section is complete for the recorded row lengths, read
    // with only our own section parsed.
    QCOMPARE(robust::incompleteness(saved, m_rowLengths, robust::Parsing::OwnSectionOnly), QString());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(saved.option(it.key()), it.value());
    // saved.popped() is the total number of pops over all rows.
    QCOMPARE(saved.popped(), popped);
}

QTEST_GUILESS_MAIN(TestRobustConfig)
#include "test_e2e_robust_config.moc"
