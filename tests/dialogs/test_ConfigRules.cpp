#include "dialogs/ConfigRules.h"

#include <QtTest>

class TestConfigRules : public QObject {
    Q_OBJECT
private slots:
    void storedValuesShowWhatTheProgramUses_data();
    void storedValuesShowWhatTheProgramUses();
    void captionsAndTitleFollowTheLanguage_data();
    void captionsAndTitleFollowTheLanguage();
    void adviceIsAllowedOnlyForJapanese();
    void sampleSizes_data();
    void sampleSizes();
    void buttonsSitUnderTheStripWithMargins();
};

void TestConfigRules::storedValuesShowWhatTheProgramUses_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("colour white") << "Color" << 0 << 0;
    QTest::newRow("colour pink") << "Color" << 2 << 2;
    QTest::newRow("colour 3") << "Color" << 3 << 0;
    QTest::newRow("colour 5") << "Color" << 5 << 0;
    QTest::newRow("colour -1") << "Color" << -1 << 0;
    QTest::newRow("size normal") << "Size" << 0 << 0;
    QTest::newRow("size ultra") << "Size" << 3 << 3;
    QTest::newRow("size 4") << "Size" << 4 << 0;
    QTest::newRow("size 7") << "Size" << 7 << 0;
    QTest::newRow("size -1") << "Size" << -1 << 0;
    QTest::newRow("finger index") << "Finger" << 0 << 0;
    QTest::newRow("finger thumb") << "Finger" << 1 << 1;
    QTest::newRow("finger 3") << "Finger" << 3 << 2;
    QTest::newRow("finger 9") << "Finger" << 9 << 2;
    QTest::newRow("finger -1") << "Finger" << -1 << 2;
}

void TestConfigRules::storedValuesShowWhatTheProgramUses()
{
    QFETCH(QString, option);
    QFETCH(int, stored);
    QFETCH(int, shown);
    if (option == QLatin1String("Color"))
        QCOMPARE(ConfigRules::shownColor(stored), shown);
    else if (option == QLatin1String("Size"))
        QCOMPARE(ConfigRules::shownSize(stored), shown);
    else
        QCOMPARE(ConfigRules::shownFinger(stored), shown);
}

void TestConfigRules::captionsAndTitleFollowTheLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << true << 800 << QStringLiteral("Tokalo Tokalo - Propaties");
    QTest::newRow("Japanese") << false << 900 << QStringLiteral("Tokalo のプロパティ");
}

void TestConfigRules::captionsAndTitleFollowTheLanguage()
{
    QFETCH(bool, english);
    QFETCH(int, base);
    QFETCH(QString, title);
    QCOMPARE(ConfigRules::captionBase(english), base);
    QCOMPARE(ConfigRules::title(english, QStringLiteral("Tokalo Tokalo"), QStringLiteral("Tokalo")), title);
}

void TestConfigRules::adviceIsAllowedOnlyForJapanese()
{
    QVERIFY(ConfigRules::adviceAllowed(0));
    QVERIFY(!ConfigRules::adviceAllowed(1));
}

void TestConfigRules::sampleSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<QSize>("sample");
    QTest::newRow("normal") << 0 << QSize(32, 20) << QSize(32, 20);
    QTest::newRow("large") << 1 << QSize(64, 40) << QSize(64, 40);
    QTest::newRow("super large") << 2 << QSize(64, 40) << QSize(128, 80);
    QTest::newRow("ultra super large") << 3 << QSize(64, 40) << QSize(192, 120);
}

void TestConfigRules::sampleSizes()
{
    QFETCH(int, size);
    QFETCH(QSize, cell);
    QFETCH(QSize, sample);
    QCOMPARE(ConfigRules::sampleCell(size), cell);
    QCOMPARE(ConfigRules::sampleSize(size), sample);
}

void TestConfigRules::buttonsSitUnderTheStripWithMargins()
{
    const QRect strip(8, 8, 321, 281);
    const ConfigRules::Arrangement a = ConfigRules::arrange(strip, QSize(65, 25), QSize(70, 25));
    QCOMPARE(a.cancel, QPoint(8 + 321 - 70, 8 + 281 + 4));
    QCOMPARE(a.ok, QPoint(a.cancel.x() - 4 - 65, a.cancel.y()));
    QCOMPARE(a.client, QSize(8 + 321 + 8, 8 + 281 + 4 + 25 + 8));
}

QTEST_GUILESS_MAIN(TestConfigRules)
#include "test_ConfigRules.moc"
