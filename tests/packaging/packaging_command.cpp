// Runs the installed command as a terminal user would, with no display: --help and --version
// answer and end without starting anything else, and a start without a display ends with one
// line and status 1 instead of an abort.
#include "PackagingSupport.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QTest>

using namespace packaging;

namespace {
// One console's own folders, with no display variable, and a listener where a running copy
// would wait for later starts to wake it.
class Console {
public:
    // Listening on tokalo.socket under the runtime folder means a start that tries to reach a
    // running copy there connects to this listener, which runningCopyWoken can then see; if listen
    // fails, isReady reports false.
    Console() { m_runningCopy.listen(m_runtime.filePath(QStringLiteral("tokalo.socket"))); }

    // Each test checks this first, so a temporary folder that could not be made or a socket that
    // could not listen fails the row instead of leaking into the user's real folders.
    bool isReady() const { return m_config.isValid() && m_runtime.isValid() && m_runningCopy.isListening(); }
    QString settingsFile() const { return m_config.filePath(QStringLiteral("Vantrel.ini")); }

    // variables: NAME=value pairs set on top of the plain console.
    QProcessEnvironment environment(const QStringList &variables) const
    {
        // The display variables are removed so no display is found, and LC_ALL and LC_MESSAGES are
        // removed because they would override LANG, which the rows use to pick the desktop
        // language.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QString::fromLatin1(name));
        // C.UTF-8 is the default, so help comes out in English unless a row sets LANG itself;
        // insert replaces, so row variables inserted later win.
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        // Both XDG folders point into temporary folders, so the settings file and the socket of
        // the run are the ones this object watches.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        for (const QString &variable : variables)
            environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
        return environment;
    }

    // Every file below the config folder with its size and time: what a write would change.
    QStringList configSnapshot() const
    {
        QStringList entries;
        // Hidden entries and subfolders count too, so a dot file or a new folder also shows up as
        // a change.
        QDirIterator it(m_config.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            entries.append(QStringLiteral("%1 %2 %3")
                               .arg(info.filePath())
                               .arg(info.size())
                               .arg(info.lastModified().toMSecsSinceEpoch()));
        }
        // Sorting makes two snapshots comparable whatever order the iterator visits entries in.
        entries.sort();
        return entries;
    }

    // With a zero timeout this does not wait: it is true only if a connection is already waiting
    // when it is called.
    bool runningCopyWoken() { return m_runningCopy.waitForNewConnection(0) || m_runningCopy.hasPendingConnections(); }

private:
    QTemporaryDir m_config;
    // m_runtime is declared before m_runningCopy, so its path exists when the constructor listens,
    // and the listener is destroyed before the folder is removed.
    QTemporaryDir m_runtime;
    QLocalServer m_runningCopy;
};

// A display number no X server of this machine listens on.
QString unusedDisplay()
{
    // Counting starts at 1000 and moves past any number that has a socket in /tmp/.X11-unix: if
    // X1000 exists and X1001 does not, the result is ":1001".
    int number = 1000;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    return QStringLiteral(":%1").arg(number);
}
}

class InstalledCommand : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void answersInAPlainConsole_data();
    void answersInAPlainConsole();
    void withoutADisplayEndsWithOneLine_data();
    void withoutADisplayEndsWithOneLine();

private:
    QString command() const { return m_prefix.filePath(commandPath()); }

    // The installed tree lives here for the whole test case and is removed when the test object is
    // destroyed.
    QTemporaryDir m_prefix;
};

void InstalledCommand::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    // installBuild returns an empty string on success and a message otherwise.
    const QString failure = installBuild(m_prefix.path());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void InstalledCommand::answersInAPlainConsole_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("lines");

    const QStringList version{"Tokalo 0.45.0040"};
    // %settings and %help are placeholders that the test replaces with this run's settings path
    // and help file path.
    const QStringList japanese{"使い方: tokalo [/MES:番号] [--help] [--version]", "設定ファイル:   %settings",
                               "ヘルプファイル: %help"};
    const QStringList english{"Usage: tokalo [/MES:number] [--help] [--version]", "Settings file: %settings",
                              "Help file:     %help"};
    // Language=True gives English and Language=False Japanese; the rows expect the settings file
    // to take precedence over LANG.
    const QString englishSettings = QStringLiteral("[Tokalo%20Tokalo]\nLanguage=True\nTokaloCount=12\n");
    const QString japaneseSettings = QStringLiteral("[Tokalo%20Tokalo]\nLanguage=False\n");
    const QStringList none;
    // With a platform at hand, a start would go on to the window and the running copy.
    const QStringList platform{"QT_QPA_PLATFORM=offscreen"};

    // An empty settings string means no settings file is written for the row.
    QTest::newRow("version") << QStringList{"--version"} << none << "" << version;
    QTest::newRow("version with a platform at hand")
        << QStringList{"--version"} << platform << englishSettings << version;
    const QStringList japaneseDesktop{"LANG=ja_JP.UTF-8"};
    QTest::newRow("help in English by default") << QStringList{"--help"} << none << "" << english;
    QTest::newRow("help in Japanese on a Japanese desktop")
        << QStringList{"--help"} << japaneseDesktop << "" << japanese;
    QTest::newRow("help in Japanese") << QStringList{"--help"} << none << japaneseSettings << japanese;
    QTest::newRow("help in English on a Japanese desktop")
        << QStringList{"--help"} << japaneseDesktop << englishSettings << english;
    QTest::newRow("help in English") << QStringList{"--help"} << none << englishSettings << english;
    // The /MES option placed before --help must not stop the help from being printed.
    QTest::newRow("help after the advice option, platform at hand")
        << QStringList{"/MES:1005", "--help"} << platform << englishSettings << english;
}

void InstalledCommand::answersInAPlainConsole()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    QFETCH(QString, settings);
    QFETCH(QStringList, lines);
    Console console;
    QVERIFY(console.isReady());
    if (!settings.isEmpty()) {
        // QFile is closed when the block ends, so the written bytes are on disk before the
        // snapshot is taken.
        QFile file(console.settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings.toUtf8());
    }
    // Taken after the settings file is written, so only what the run itself changes can differ.
    const QStringList before = console.configSnapshot();

    const ToolRun run = runTool(command(), arguments, console.environment(variables));
    QVERIFY2(run.succeeded(), qPrintable(describe(command(), run)));
    QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors));
    // canonicalFilePath resolves links the way a printed path might; it is empty if the file is
    // missing, and then no help line would match.
    const QString helpFile = QFileInfo(m_prefix.filePath(QStringLiteral("lib/tokalo/tokalo.html"))).canonicalFilePath();
    // Each expected line must equal a whole printed line; extra lines and their order are not
    // checked.
    const QStringList printed = run.output.split(QLatin1Char('\n'));
    // The loop copies each line, so the replacements do not alter the fetched list.
    for (QString line : lines) {
        line.replace(QStringLiteral("%settings"), console.settingsFile()).replace(QStringLiteral("%help"), helpFile);
        QVERIFY2(printed.contains(line), qPrintable(line + "\n--- not in ---\n" + run.output));
    }
    // The run must neither write settings nor contact a running copy.
    QCOMPARE(console.configSnapshot(), before);
    QVERIFY(!console.runningCopyWoken());
}

void InstalledCommand::withoutADisplayEndsWithOneLine_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("missing");
    QTest::newRow("no display variable") << QStringList{} << "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    // An empty DISPLAY must be reported the same way as an unset one.
    QTest::newRow("empty DISPLAY") << QStringList{"DISPLAY="}
                                   << "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    // Computed once while the rows are built, so the same name appears in the variable and the
    // expected message.
    const QString display = unusedDisplay();
    QTest::newRow("X display that cannot be opened")
        << QStringList{"DISPLAY=" + display} << "cannot open the X display \"" + display + "\"";
    QTest::newRow("Wayland display that cannot be opened")
        << QStringList{"WAYLAND_DISPLAY=tokalo-no-such-display"}
        << "cannot open the Wayland display \"tokalo-no-such-display\"";
}

void InstalledCommand::withoutADisplayEndsWithOneLine()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, missing);
    Console console;
    QVERIFY(console.isReady());

    const ToolRun run = runTool(command(), {}, console.environment(variables));
    // finished rules out a crash; the status must be exactly 1.
    QVERIFY2(run.finished && run.exitCode == 1, qPrintable(describe(command(), run)));
    QVERIFY2(run.output.isEmpty(), qPrintable(run.output));
    // Exactly one '\n', and it is at the end: a single line on stderr.
    QVERIFY2(run.errors.endsWith(QLatin1Char('\n')) && run.errors.count(QLatin1Char('\n')) == 1,
             qPrintable(run.errors));
    QVERIFY2(run.errors.startsWith(QStringLiteral("tokalo: ") + missing), qPrintable(run.errors));
    QVERIFY2(run.errors.contains(QStringLiteral("needs a graphical session")), qPrintable(run.errors));
    // The config folder must still be empty: the start created no settings file.
    QCOMPARE(console.configSnapshot(), QStringList{});
    QVERIFY(!console.runningCopyWoken());
}

// The test itself runs on QCoreApplication, so it needs no display of its own.
QTEST_GUILESS_MAIN(InstalledCommand)

#include "packaging_command.moc"
