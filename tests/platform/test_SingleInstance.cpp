#include "TestSupport.h"
#include "platform/SingleInstance.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <sys/stat.h>

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void firstStartListensInThePrivateFolder();
    void secondStartHandsOverAndActivates_data();
    void secondStartHandsOverAndActivates();
    void socketLeftByACrashDoesNotBlock();
    void sharedRuntimeFolderIsNotUsed();
};

void TestSingleInstance::firstStartListensInThePrivateFolder()
{
    TempConfig config;
    QFile::setPermissions(config.runtimePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SingleInstance first;
    QVERIFY(!first.handOverToRunningInstance());
    QCOMPARE(SingleInstance::socketPath(), config.runtimePath() + QStringLiteral("/tokalo.socket"));
    QVERIFY(QFile::exists(SingleInstance::socketPath()));
}

void TestSingleInstance::secondStartHandsOverAndActivates_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::newRow("normal") << false;
    QTest::newRow("maximised") << true;
}

void TestSingleInstance::secondStartHandsOverAndActivates()
{
    QFETCH(bool, maximised);
    TempConfig config;
    QFile::setPermissions(config.runtimePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SingleInstance first;
    QWidget window;
    if (maximised)
        window.showMaximized();
    else
        window.show();
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
    QVERIFY(window.isMinimized());
    first.setActivationTarget(&window);
    QVERIFY(!first.handOverToRunningInstance());
    QSignalSpy activated(&first, &SingleInstance::activationRequested);

    SingleInstance second;
    QVERIFY(second.handOverToRunningInstance());
    QVERIFY(activated.wait(5000));
    QVERIFY(!window.isMinimized());
    QCOMPARE(window.isMaximized(), maximised);
}

void TestSingleInstance::socketLeftByACrashDoesNotBlock()
{
    TempConfig config;
    QFile::setPermissions(config.runtimePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile stale(config.runtimePath() + QStringLiteral("/tokalo.socket"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    SingleInstance first;
    QVERIFY(!first.handOverToRunningInstance());
    SingleInstance second;
    QVERIFY(second.handOverToRunningInstance());
}

void TestSingleInstance::sharedRuntimeFolderIsNotUsed()
{
    TempConfig config;
    // A runtime folder others can enter is not private: the socket goes elsewhere.
    ::chmod(QFile::encodeName(config.runtimePath()).constData(), 0777);
    const QString path = SingleInstance::socketPath();
    QVERIFY(!path.isEmpty());
    QVERIFY(!path.startsWith(config.runtimePath()));
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(SingleInstance::privateRuntimeFolder()).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 077), 0);
}

QTEST_MAIN(TestSingleInstance)
#include "test_SingleInstance.moc"
