#include "core/DesktopLanguage.h"

#include <QTest>

class TestDesktopLanguage : public QObject {
    Q_OBJECT
private slots:
    void theFirstLocaleVariableSetDecides_data();
    void theFirstLocaleVariableSetDecides();
};

void TestDesktopLanguage::theFirstLocaleVariableSetDecides_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<bool>("japanese");
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << false;
    QTest::newRow("C") << QByteArray() << QByteArray() << QByteArray("C") << false;
    QTest::newRow("C.UTF-8") << QByteArray() << QByteArray() << QByteArray("C.UTF-8") << false;
    QTest::newRow("English") << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8") << false;
    QTest::newRow("German") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << false;
    QTest::newRow("Japanese") << QByteArray() << QByteArray() << QByteArray("ja_JP.UTF-8") << true;
    QTest::newRow("Japanese, EUC") << QByteArray() << QByteArray() << QByteArray("ja_JP.eucJP") << true;
    QTest::newRow("ja alone") << QByteArray() << QByteArray() << QByteArray("ja") << true;
    QTest::newRow("ja with a modifier") << QByteArray() << QByteArray() << QByteArray("ja@x") << true;
    QTest::newRow("another language starting ja") << QByteArray() << QByteArray() << QByteArray("jam_JM") << false;
    QTest::newRow("messages over LANG") << QByteArray() << QByteArray("ja_JP.UTF-8") << QByteArray("en_GB.UTF-8")
                                        << true;
    QTest::newRow("English messages on a Japanese desktop")
        << QByteArray() << QByteArray("en_GB.UTF-8") << QByteArray("ja_JP.UTF-8") << false;
    QTest::newRow("LC_ALL over both") << QByteArray("en_US.UTF-8") << QByteArray("ja_JP.UTF-8")
                                      << QByteArray("ja_JP.UTF-8") << false;
    QTest::newRow("LC_ALL Japanese") << QByteArray("ja_JP.UTF-8") << QByteArray("C") << QByteArray("C") << true;
}

void TestDesktopLanguage::theFirstLocaleVariableSetDecides()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(bool, japanese);
    QCOMPARE(DesktopLanguage::of(lcAll, lcMessages, lang), japanese ? Language::Japanese : Language::English);
}

QTEST_APPLESS_MAIN(TestDesktopLanguage)
#include "test_DesktopLanguage.moc"
