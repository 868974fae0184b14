/*
 * Checks how CommandLine reads the program's arguments. argumentsOf turns argc and argv into a
 * list that still starts with the program path. requestOf scans that list after its first entry
 * for the first exact "--help" or "--version", returning Start when neither occurs. versionText
 * gives the name and version line.
 */
#include "core/CommandLine.h"

#include <QTest>

// Lets QTest columns and QFETCH carry the Request enum.
Q_DECLARE_METATYPE(CommandLine::Request)

// --help and --version among the program's arguments, and what they print.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void request_data();
    void request();
    void argumentsKeepTheirOrder();
    void versionIsTheRecordsNameAndVersion();
};

void TestCommandLine::request_data()
{
    using Request = CommandLine::Request;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Request>("request");
    // Each list here has "tokalo" put in front as the program entry before requestOf sees it.
    QTest::newRow("none") << QStringList{} << Request::Start;
    QTest::newRow("help") << QStringList{"--help"} << Request::Help;
    QTest::newRow("version") << QStringList{"--version"} << Request::Version;
    QTest::newRow("after the advice option") << QStringList{"/MES:1005", "--version"} << Request::Version;
    QTest::newRow("first of both wins") << QStringList{"--version", "--help"} << Request::Version;
    QTest::newRow("help first") << QStringList{"x", "--help", "--version"} << Request::Help;
    QTest::newRow("advice option") << QStringList{"/MES:1005"} << Request::Start;
    // Matching is exact and case-sensitive, so longer words, short forms and other casing all
    // leave Start.
    QTest::newRow("unknown ignored") << QStringList{"--helpme", "-h", "-v", "--Version"} << Request::Start;
    QTest::newRow("one dash is not ours") << QStringList{"-help", "-version"} << Request::Start;
}

void TestCommandLine::request()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Request, request);
    QCOMPARE(CommandLine::requestOf(QStringList{QStringLiteral("tokalo")} + arguments), request);
}

// The program's own path is never an option, even when it is named like one.
void TestCommandLine::argumentsKeepTheirOrder()
{
    QByteArray program("--help");
    QByteArray first("/MES:1001");
    QByteArray second("--version");
    char *argv[] = {program.data(), first.data(), second.data()};
    const QStringList arguments = CommandLine::argumentsOf(3, argv);
    QCOMPARE(arguments, (QStringList{"--help", "/MES:1001", "--version"}));
    QCOMPARE(CommandLine::requestOf(arguments), CommandLine::Request::Version);
    // With argc 1 only the program path is converted, and even though it reads "--help" the result
    // is Start.
    QCOMPARE(CommandLine::requestOf(CommandLine::argumentsOf(1, argv)), CommandLine::Request::Start);
}

void TestCommandLine::versionIsTheRecordsNameAndVersion()
{
    // The text ends with a newline.
    QCOMPARE(CommandLine::versionText(), QStringLiteral("Tokalo 0.45.0040\n"));
}

QTEST_GUILESS_MAIN(TestCommandLine)

#include "test_CommandLine.moc"
