#include "core/SettingsTable.h"

#include <QTest>
#include <algorithm>

class TestSettingsTable : public QObject {
    Q_OBJECT
private slots:
    void keysAreReadInTheirOrderAndEachOnce();
    void onlyThePlacementWaitsForTheWindow();
    void outOfRangeValuesAreUsedAsTheDefault_data();
    void outOfRangeValuesAreUsedAsTheDefault();
    void theCounterIsClampedToItsRange();
};

void TestSettingsTable::keysAreReadInTheirOrderAndEachOnce()
{
    QStringList keys;
    for (const SettingsTable::Setting &setting : SettingsTable::all()) {
        keys << setting.keyName();
        // Each field is found again through its own row, so no two rows share one.
        QCOMPARE(SettingsTable::of(setting.field).keyName(), setting.keyName());
    }
    const QStringList described = {
        "WindowState", "Top",    "Left",    "Height",   "Width",    "Sound",        "AllwaysTop",  "MaxOnStart",
        "Color",       "Size",   "Finger",  "TipHelp",  "Language", "TokaloAdvice", "TokaloCount",
    };
    QCOMPARE(keys, described);
}

void TestSettingsTable::onlyThePlacementWaitsForTheWindow()
{
    QStringList placement;
    for (const SettingsTable::Setting &setting : SettingsTable::all()) {
        if (setting.placement)
            placement << setting.keyName();
    }
    QCOMPARE(placement, QStringList({"Top", "Left", "Height", "Width"}));
}

void TestSettingsTable::outOfRangeValuesAreUsedAsTheDefault_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<qint64>("used");
    QTest::newRow("pink") << "Color" << qint64(2) << qint64(2);
    QTest::newRow("colour 3") << "Color" << qint64(3) << qint64(0);
    QTest::newRow("ultra super large") << "Size" << qint64(3) << qint64(3);
    QTest::newRow("size -1") << "Size" << qint64(-1) << qint64(0);
    QTest::newRow("index finger") << "Finger" << qint64(0) << qint64(0);
    QTest::newRow("finger 3") << "Finger" << qint64(3) << qint64(2);
    QTest::newRow("a window state has no range") << "WindowState" << qint64(7) << qint64(7);
    QTest::newRow("a negative left has no range") << "Left" << qint64(-300) << qint64(-300);
}

void TestSettingsTable::outOfRangeValuesAreUsedAsTheDefault()
{
    QFETCH(QString, key);
    QFETCH(qint64, stored);
    QFETCH(qint64, used);
    const auto settings = SettingsTable::all();
    const auto setting = std::find_if(settings.begin(), settings.end(),
                                      [&key](const SettingsTable::Setting &s) { return s.keyName() == key; });
    QVERIFY(setting != settings.end());
    QCOMPARE(setting->usable(stored), used);
}

void TestSettingsTable::theCounterIsClampedToItsRange()
{
    const SettingsTable::Setting &count = SettingsTable::of(&AppState::tokaloCount);
    AppState s;
    count.read(s, QStringLiteral("123456789012345678901"));
    QCOMPARE(s.tokaloCount, qint64(99'999'999'999'999));
    QCOMPARE(count.text(s), QStringLiteral("99999999999999"));
    count.read(s, QStringLiteral("-5"));
    QCOMPARE(s.tokaloCount, qint64(0));
}

QTEST_APPLESS_MAIN(TestSettingsTable)
#include "test_SettingsTable.moc"
