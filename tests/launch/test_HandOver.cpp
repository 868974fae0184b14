#include "TestSupport.h"
#include "launch/HandOver.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTest>
#include <vector>

class TestHandOver : public QObject {
    Q_OBJECT
private slots:
    void onlyAStartOnADisplayThatAnswersHandsOver_data();
    void onlyAStartOnADisplayThatAnswersHandsOver();
    void runningCopyGetsTheActivationToken_data();
    void runningCopyGetsTheActivationToken();
    void nobodyListeningIsNoHandOver();
};

namespace {
// Sets or clears one environment variable for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char *name, const QByteArray &value) : m_name(name), m_old(qgetenv(name))
    {
        m_hadOld = qEnvironmentVariableIsSet(name);
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    ~ScopedVariable() { m_hadOld ? qputenv(m_name, m_old) : qunsetenv(m_name); }

private:
    const char *m_name;
    QByteArray m_old;
    bool m_hadOld = false;
};

constexpr const char *WaylandName = "tokalo-test-wayland";

// A display number no X server of this machine uses, from this one on.
int unusedXDisplay(int from)
{
    int number = from;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    return number;
}

// Where the test's own stand-in X server listens, in the abstract namespace as X servers do.
int servedXDisplay()
{
    return unusedXDisplay(4000);
}

void makePrivate(const QString &folder)
{
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
}

void TestHandOver::onlyAStartOnADisplayThatAnswersHandsOver_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<bool>("plain");
    const QByteArray none;
    const QByteArray served = ':' + QByteArray::number(servedXDisplay());
    const QByteArray silent = ':' + QByteArray::number(unusedXDisplay(servedXDisplay() + 1));
    const QByteArray wayland = WaylandName;
    QTest::newRow("X display") << QStringList{} << served << none << none << true;
    QTest::newRow("X display and screen") << QStringList{} << served + ".0" << none << none << true;
    QTest::newRow("X display by unix") << QStringList{} << "unix" + served << none << none << true;
    QTest::newRow("advice argument") << QStringList{"/MES:1005"} << served << none << none << true;
    QTest::newRow("X display nobody serves") << QStringList{} << silent << none << none << false;
    QTest::newRow("remote X display") << QStringList{} << "localhost" + served << none << none << false;
    QTest::newRow("Wayland display") << QStringList{} << none << wayland << none << true;
    QTest::newRow("Wayland display nobody serves") << QStringList{} << none << QByteArray("tokalo-none") << none
                                                   << false;
    QTest::newRow("X before Wayland") << QStringList{} << silent << wayland << none << false;
    QTest::newRow("Wayland chosen") << QStringList{} << silent << wayland << QByteArray("wayland") << true;
    QTest::newRow("Wayland by argument") << QStringList{"-platform", "wayland"} << silent << wayland << none << true;
    QTest::newRow("other platform chosen") << QStringList{} << served << none << QByteArray("offscreen") << false;
    QTest::newRow("no display") << QStringList{} << none << none << none << false;
    QTest::newRow("empty display") << QStringList{} << QByteArray("") << none << none << false;
    QTest::newRow("help") << QStringList{"--help"} << served << none << none << false;
    QTest::newRow("version after another") << QStringList{"/MES:1", "--version"} << served << none << none << false;
}

void TestHandOver::onlyAStartOnADisplayThatAnswersHandsOver()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, platform);
    QFETCH(bool, plain);
    TempConfig config;
    QLocalServer xServer;
    xServer.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    QVERIFY(xServer.listen(QStringLiteral("/tmp/.X11-unix/X%1").arg(servedXDisplay())));
    QLocalServer waylandServer;
    QVERIFY(waylandServer.listen(config.runtimePath() + QLatin1Char('/') + QLatin1String(WaylandName)));
    const ScopedVariable x("DISPLAY", display);
    const ScopedVariable wayland("WAYLAND_DISPLAY", waylandDisplay);
    const ScopedVariable chosen("QT_QPA_PLATFORM", platform);
    std::vector<QByteArray> texts{"tokalo"};
    for (const QString &argument : arguments)
        texts.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    QCOMPARE(HandOver::isPlainStart(int(texts.size()), argv.data()), plain);
}

void TestHandOver::runningCopyGetsTheActivationToken_data()
{
    QTest::addColumn<QByteArray>("token");
    QTest::newRow("no token") << QByteArray();
    QTest::newRow("Wayland token") << QByteArray("kwin-4711_TIME1234");
}

void TestHandOver::runningCopyGetsTheActivationToken()
{
    QFETCH(QByteArray, token);
    TempConfig config;
    makePrivate(config.runtimePath());
    QLocalServer running;
    QVERIFY(running.listen(QFile::decodeName(HandOver::socketPath().c_str())));

    QVERIFY(HandOver::toRunningInstance(token.toStdString()));
    QVERIFY(running.waitForNewConnection(5000));
    QLocalSocket *request = running.nextPendingConnection();
    QVERIFY(request);
    QVERIFY(QTest::qWaitFor([&] {
        request->waitForReadyRead(50);
        return request->canReadLine();
    }, 5000));
    QCOMPARE(request->readLine(), QByteArray("activate ") + token + '\n');
}

void TestHandOver::nobodyListeningIsNoHandOver()
{
    TempConfig config;
    makePrivate(config.runtimePath());
    QVERIFY(!HandOver::toRunningInstance(""));
    // A socket file a crash left behind answers no one either.
    QFile stale(QFile::decodeName(HandOver::socketPath().c_str()));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    QVERIFY(!HandOver::toRunningInstance(""));
}

QTEST_MAIN(TestHandOver)
#include "test_HandOver.moc"
