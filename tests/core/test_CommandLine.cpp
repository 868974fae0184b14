#include "core/CommandLine.h"

#include <QTest>

Q_DECLARE_METATYPE(CommandLine::Request)

// --help and --version among the program's arguments, and what they print.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void request_data();
    void request();
    void argumentsKeepTheirOrder();
    void usage_data();
    void usage();
    void versionIsTheRecordsNameAndVersion();
};

void TestCommandLine::request_data()
{
    using Request = CommandLine::Request;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Request>("request");
    QTest::newRow("none") << QStringList{} << Request::Start;
    QTest::newRow("help") << QStringList{"--help"} << Request::Help;
    QTest::newRow("version") << QStringList{"--version"} << Request::Version;
    QTest::newRow("after the advice option") << QStringList{"/MES:1005", "--version"} << Request::Version;
    QTest::newRow("first of both wins") << QStringList{"--version", "--help"} << Request::Version;
    QTest::newRow("help first") << QStringList{"x", "--help", "--version"} << Request::Help;
    QTest::newRow("advice option") << QStringList{"/MES:1005"} << Request::Start;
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
    QCOMPARE(CommandLine::requestOf(CommandLine::argumentsOf(1, argv)), CommandLine::Request::Start);
}

void TestCommandLine::usage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("Japanese") << false
                              << QStringList{"使い方: tokalo [/MES:番号] [--help] [--version]",
                                             "  /MES:番号    起動時のアドバイスに、その番号 (1001〜1200) のアドバイスを表示します",
                                             "  --help       この使い方を表示して終了します",
                                             "  --version    バージョンを表示して終了します",
                                             "設定ファイル:   /home/u/.config/Vantrel.ini",
                                             "ヘルプファイル: /usr/lib/tokalo/tokalo.html"};
    QTest::newRow("English") << true
                             << QStringList{"Usage: tokalo [/MES:number] [--help] [--version]",
                                            "  /MES:number  greet with the advice of that number (1001-1200), shown with the",
                                            "  --help       print this usage and exit",
                                            "  --version    print the version and exit",
                                            "Settings file: /home/u/.config/Vantrel.ini",
                                            "Help file:     /usr/lib/tokalo/tokalo.html"};
}

void TestCommandLine::usage()
{
    QFETCH(bool, english);
    QFETCH(QStringList, lines);
    CommandLine::UsageFacts facts;
    facts.english = english;
    facts.settingsFile = QStringLiteral("/home/u/.config/Vantrel.ini");
    facts.helpFile = QStringLiteral("/usr/lib/tokalo/tokalo.html");
    facts.firstAdvice = 1001;
    facts.lastAdvice = 1200;
    const QString text = CommandLine::usage(facts);
    QVERIFY(text.endsWith(QLatin1Char('\n')));
    const QStringList printed = text.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        QVERIFY2(printed.contains(line), qPrintable(line + "\n--- not in ---\n" + text));
}

void TestCommandLine::versionIsTheRecordsNameAndVersion()
{
    QCOMPARE(CommandLine::versionText(), QStringLiteral("Tokalo 0.45.0040\n"));
}

QTEST_GUILESS_MAIN(TestCommandLine)

#include "test_CommandLine.moc"
