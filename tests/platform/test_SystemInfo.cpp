/*
 * Tests how SystemInfo reads PRETTY_NAME from os-release text, how it joins that name with the
 * kernel's, and how osName searches its list of candidate files in order. It also checks
 * ToolkitVersion's text. The data rows give exact expected strings. The file tests build
 * os-release files in a temporary folder with writeFile and compare osName with composeOsName
 * called on live QSysInfo values, so they hold on any machine.
 */
#include "platform/SystemInfo.h"
#include "platform/ToolkitVersion.h"

#include <QTemporaryDir>
#include <QtTest>

// The system, toolkit and file queries behind the about box: exact texts, quiet fallbacks.
class TestSystemInfo : public QObject {
    Q_OBJECT

private:
    // Returns an empty path if the file cannot be opened; the file is closed, and its content
    // written, when QFile goes out of scope.
    static QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(content);
        return path;
    }

private slots:
    void prettyName_data()
    {
        // clang-format off
        QTest::addColumn<QString>("osRelease");
        // PRETTY_NAME is found among other keys in double quotes, single quotes or none; an
        // escaped quote becomes a plain quote and blanks around the line are dropped. The result
        // is empty when the key is missing, the text is empty, or only a longer key ends in
        // PRETTY_NAME.
        QTest::addColumn<QString>("expected");
        QTest::newRow("double quotes") << "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
                                       << "Debian GNU/Linux 12 (bookworm)";
        QTest::newRow("single quotes") << "PRETTY_NAME='Fedora Linux 39'" << "Fedora Linux 39";
        QTest::newRow("unquoted") << "ID=arch\nPRETTY_NAME=Arch\n" << "Arch";
        QTest::newRow("escaped quote") << "PRETTY_NAME=\"My \\\"Own\\\" OS\"" << "My \"Own\" OS";
        QTest::newRow("leading blanks") << "  PRETTY_NAME=\"Debian\"  " << "Debian";
        QTest::newRow("missing") << "NAME=Debian\nVERSION=12\n" << "";
        QTest::newRow("empty text") << "" << "";
        QTest::newRow("similar key") << "XPRETTY_NAME=No\n" << "";
        // clang-format on
    }

    void prettyName()
    {
        QFETCH(QString, osRelease);
        QTEST(SystemInfo::prettyName(osRelease), "expected");
    }

    void composeOSName_data()
    {
        // clang-format off
        QTest::addColumn<QString>("pretty");
        QTest::addColumn<QString>("kernelType");
        QTest::addColumn<QString>("kernelVersion");
        QTest::addColumn<QString>("expected");
        // The kernel type "linux" is shown as "Linux" and its part goes in parentheses after the
        // pretty name; an empty part is left out with its brackets.
        QTest::newRow("both") << "Debian GNU/Linux 12 (bookworm)" << "linux" << "6.1.0-18-amd64"
                              << "Debian GNU/Linux 12 (bookworm) (Linux 6.1.0-18-amd64)";
        QTest::newRow("no kernel") << "Debian GNU/Linux 12 (bookworm)" << "" << ""
                                   << "Debian GNU/Linux 12 (bookworm)";
        QTest::newRow("kernel only") << "" << "linux" << "6.1.0" << "Linux 6.1.0";
        QTest::newRow("nothing") << "" << "" << "" << "";
        // clang-format on
    }

    void composeOSName()
    {
        QFETCH(QString, pretty);
        QFETCH(QString, kernelType);
        QFETCH(QString, kernelVersion);
        QTEST(SystemInfo::composeOsName(pretty, kernelType, kernelVersion), "expected");
    }

    void osNameComesFromTheFirstOsReleaseFound()
    {
        QTemporaryDir dir;
        const QString usrLib = writeFile(dir, QStringLiteral("usr-os-release"), "PRETTY_NAME=\"Second\"\n");
        const QString etc = writeFile(dir, QStringLiteral("etc-os-release"), "PRETTY_NAME=\"First\"\n");
        const QString missing = dir.filePath(QStringLiteral("missing"));

        // The missing path is skipped and etc comes before usrLib, so "First" wins although the
        // later file is also valid.
        const QString name = SystemInfo({missing, etc, usrLib}).osName();
        QVERIFY2(name.startsWith(QStringLiteral("First")), qPrintable(name));
        QCOMPARE(name,
                 SystemInfo::composeOsName(QStringLiteral("First"), QSysInfo::kernelType(), QSysInfo::kernelVersion()));
        QVERIFY(name.contains(QSysInfo::kernelVersion()));
    }

    void osNameFallsBackToTheToolkitsName()
    {
        QTemporaryDir dir;
        const QString empty = writeFile(dir, QStringLiteral("os-release"), "NAME=Nothing\n");
        // A file without PRETTY_NAME gives QSysInfo's product name as the pretty name.
        QCOMPARE(SystemInfo({empty}).osName(),
                 SystemInfo::composeOsName(QSysInfo::prettyProductName(), QSysInfo::kernelType(),
                                           QSysInfo::kernelVersion()));
        // A missing file falls back the same way as a file without the key.
        QCOMPARE(SystemInfo({dir.filePath(QStringLiteral("missing"))}).osName(), SystemInfo({empty}).osName());
    }

    void shellPlatformTypeNamesTheRunningToolkit()
    {
        const QString text = ToolkitVersion().shellPlatformType();
        QCOMPARE(text, QStringLiteral("Qt Version ") + QString::fromLatin1(qVersion()));
        // Checks for a version of at least three dot-separated numbers after the fixed words.
        QVERIFY(QRegularExpression(QStringLiteral("^Qt Version \\d+\\.\\d+\\.\\d+")).match(text).hasMatch());
    }
};

// No application object is created, which these queries do without.
QTEST_APPLESS_MAIN(TestSystemInfo)
#include "test_SystemInfo.moc"
