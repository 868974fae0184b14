// Runs the installed program as a desktop starts it: the entry's command found on PATH in the
// prefix's command folder, on the test's own X display. The real program must come up from
// lib/tokalo/, find its help file there, and carry the window class the entry names.
#include "PackagingSupport.h"
#include "e2e/E2eSupport.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using e2e::Tokalo;
using namespace packaging;

class InstalledRun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void entryCommandStartsTheInstalledProgram();
    void f1OpensTheInstalledHelpFile();
    void windowClassIsTheEntrysClass();
    void cleanup();

private:
    QString entryFile() const;
    QString startFromEntry();

    QTemporaryDir m_prefix;
    Tokalo *m_tokalo = nullptr;
    QProcess *m_process = nullptr;
};

void InstalledRun::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    const QString failure = installBuild(m_prefix.path());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    // The desktop looks the command up on PATH; the prefix's command folder comes first.
    const QString command = readDesktopEntry(entryFile()).value(QStringLiteral("Exec"));
    QVERIFY(!command.isEmpty());
    qputenv("PATH", (m_prefix.filePath(commandFolder()) + ":" + qEnvironmentVariable("PATH")).toLocal8Bit());
    qputenv("TOKALO_BINARY", command.toLocal8Bit());
}

void InstalledRun::cleanup()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        Tokalo::waitForExit(m_process);
    }
    delete m_tokalo;
    m_tokalo = nullptr;
    m_process = nullptr;
}

QString InstalledRun::entryFile() const
{
    return m_prefix.filePath(DesktopEntryPath);
}

// Starts the program with its greeting off and returns its main window's id.
QString InstalledRun::startFromEntry()
{
    m_tokalo = new Tokalo;
    m_process = m_tokalo->startQuietly();
    return Tokalo::waitForMainWindow();
}

void InstalledRun::entryCommandStartsTheInstalledProgram()
{
    const QString window = startFromEntry();
    QVERIFY(!window.isEmpty());
    const QString running = QFileInfo(QStringLiteral("/proc/%1/exe").arg(m_process->processId())).canonicalFilePath();
    QCOMPARE(running, QFileInfo(m_prefix.filePath(QStringLiteral("lib/tokalo/tokalo"))).canonicalFilePath());

    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(m_process));
    QCOMPARE(m_process->exitCode(), 0);
}

// The help viewer opens only when the program found its help file beside itself.
void InstalledRun::f1OpensTheInstalledHelpFile()
{
    const QString window = startFromEntry();
    QVERIFY(!window.isEmpty());
    Tokalo::activate(window);
    e2e::xdotool({QStringLiteral("key"), QStringLiteral("F1")});
    QVERIFY(!Tokalo::waitForWindow(QStringLiteral("^Tokalo Help$")).isEmpty());
}

// Docks and task bars match a window to its entry by the window class.
void InstalledRun::windowClassIsTheEntrysClass()
{
    const QString window = startFromEntry();
    QVERIFY(!window.isEmpty());
    const QString windowClass = e2e::run(QStringLiteral("xprop"),
                                         {QStringLiteral("-id"), window, QStringLiteral("WM_CLASS")});
    const QString entryClass = readDesktopEntry(entryFile()).value(QStringLiteral("StartupWMClass"));
    QVERIFY(!entryClass.isEmpty());
    QVERIFY2(windowClass.endsWith(QStringLiteral(", \"%1\"").arg(entryClass)), qPrintable(windowClass));
}

QTEST_GUILESS_MAIN(InstalledRun)

#include "packaging_installed_run.moc"
