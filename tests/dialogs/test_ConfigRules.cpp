/*
 * Checks the rules behind the properties dialog by calling ConfigRules' static functions directly,
 * without a window. Each group of rows covers one mapping. Stored colour, size and finger values
 * map to the value shown and to the index of the option that shows it. List indices map to
 * languages and back. Advice is allowed or not per language. Each bubble size gives a cell size
 * and a sample size. A strip rectangle and two button sizes give the positions of the OK and
 * Cancel buttons and the client size. Each slot reads its row with QFETCH and compares
 * ConfigRules' answer with the row.
 */
#include "dialogs/ConfigRules.h"

#include <QtTest>

class TestConfigRules : public QObject {
    Q_OBJECT
private slots:
    void storedValuesShowWhatTheProgramUses_data();
    void storedValuesShowWhatTheProgramUses();
    void languageOfItem_data();
    void languageOfItem();
    void adviceIsAllowedWhereAdvicesAreWritten();
    void sampleSizes_data();
    void sampleSizes();
    void buttonsSitUnderTheStripWithMargins();
};

// Three enum types share the two QVariant columns, so one slot covers them all. Values outside an
// enum's options fall back to that enum's default. For colour that is White at item 0, for size
// Normal at item 0, and for finger Standard at item 2.
void TestConfigRules::storedValuesShowWhatTheProgramUses_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("shown");
    QTest::addColumn<int>("item");
    // The lambda takes the values by auto so that QVariant::fromValue keeps each enum's own meta
    // type, which the test slot uses to choose its branch.
    const auto row = [](const char *name, auto stored, auto shown, int item) {
        QTest::newRow(name) << QVariant::fromValue(stored) << QVariant::fromValue(shown) << item;
    };
    row("colour white", BubbleColor::White, BubbleColor::White, 0);
    row("colour pink", BubbleColor::Pink, BubbleColor::Pink, 2);
    // An integer forced into the enum stands for a stored number that matches no option.
    row("colour 3", BubbleColor{3}, BubbleColor::White, 0);
    row("colour 5", BubbleColor{5}, BubbleColor::White, 0);
    row("colour -1", BubbleColor{-1}, BubbleColor::White, 0);
    row("size normal", BubbleSize::Normal, BubbleSize::Normal, 0);
    row("size ultra", BubbleSize::UltraSuperLarge, BubbleSize::UltraSuperLarge, 3);
    row("size 4", BubbleSize{4}, BubbleSize::Normal, 0);
    row("size 7", BubbleSize{7}, BubbleSize::Normal, 0);
    row("size -1", BubbleSize{-1}, BubbleSize::Normal, 0);
    row("finger index", FingerPointer::IndexFinger, FingerPointer::IndexFinger, 0);
    row("finger thumb", FingerPointer::Thumb, FingerPointer::Thumb, 1);
    // For the finger the fallback option is the third one, Standard, not the first.
    row("finger 3", FingerPointer{3}, FingerPointer::Standard, 2);
    row("finger 9", FingerPointer{9}, FingerPointer::Standard, 2);
    row("finger -1", FingerPointer{-1}, FingerPointer::Standard, 2);
}

// The option checked for a stored value: its own, or the default's for one out of range.
void TestConfigRules::storedValuesShowWhatTheProgramUses()
{
    QFETCH(QVariant, stored);
    QFETCH(QVariant, shown);
    QFETCH(int, item);
    // Both columns must hold the same enum type; otherwise the branch below would read the
    // expected value as the wrong type.
    QCOMPARE(stored.metaType(), shown.metaType());
    if (stored.metaType() == QMetaType::fromType<BubbleColor>()) {
        const BubbleColor color = ConfigRules::shownColor(stored.value<BubbleColor>());
        QCOMPARE(color, shown.value<BubbleColor>());
        // item returns std::size_t, so the int column is converted before the comparison.
        QCOMPARE(ConfigRules::item(ConfigRules::Colors, color), std::size_t(item));
    } else if (stored.metaType() == QMetaType::fromType<BubbleSize>()) {
        const BubbleSize size = ConfigRules::shownSize(stored.value<BubbleSize>());
        QCOMPARE(size, shown.value<BubbleSize>());
        QCOMPARE(ConfigRules::item(ConfigRules::Sizes, size), std::size_t(item));
    } else {
        // Anything that is neither a colour nor a size must be a finger; a row of any other type
        // fails here instead of passing unchecked.
        QCOMPARE(stored.metaType(), QMetaType::fromType<FingerPointer>());
        const FingerPointer finger = ConfigRules::shownFinger(stored.value<FingerPointer>());
        QCOMPARE(finger, shown.value<FingerPointer>());
        QCOMPARE(ConfigRules::item(ConfigRules::Fingers, finger), std::size_t(item));
    }
}

// Indices 0 to 7 are the eight languages in list order. Both -1 and 8, one past the last, fall
// back to Japanese.
void TestConfigRules::languageOfItem_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<Language>("language");
    QTest::newRow("first item") << 0 << Language::Japanese;
    QTest::newRow("second item") << 1 << Language::English;
    QTest::newRow("third item") << 2 << Language::German;
    QTest::newRow("last item") << 7 << Language::Korean;
    QTest::newRow("no item") << -1 << Language::Japanese;
    QTest::newRow("past the list") << 8 << Language::Japanese;
}

void TestConfigRules::languageOfItem()
{
    QFETCH(int, item);
    QFETCH(Language, language);
    QCOMPARE(ConfigRules::languageOf(item), language);
    // The way back from language to index is checked only inside the list. The out-of-range rows
    // give Japanese, whose index is 0, not the row's item.
    if (item >= 0 && item < int(ConfigRules::Languages.size()))
        QCOMPARE(ConfigRules::item(ConfigRules::Languages, language), std::size_t(item));
}

void TestConfigRules::adviceIsAllowedWhereAdvicesAreWritten()
{
    // Every language in the list allows advice except English.
    for (Language language : ConfigRules::Languages)
        QCOMPARE(ConfigRules::adviceAllowed(language), language != Language::English);
}

// Normal uses a 32x20 cell and Large a 64x40 cell, each shown at that size. SuperLarge and
// UltraSuperLarge reuse the 64x40 cell scaled by 2 and 3, giving 128x80 and 192x120.
void TestConfigRules::sampleSizes_data()
{
    QTest::addColumn<BubbleSize>("size");
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<QSize>("sample");
    QTest::newRow("normal") << BubbleSize::Normal << QSize(32, 20) << QSize(32, 20);
    QTest::newRow("large") << BubbleSize::Large << QSize(64, 40) << QSize(64, 40);
    QTest::newRow("super large") << BubbleSize::SuperLarge << QSize(64, 40) << QSize(128, 80);
    QTest::newRow("ultra super large") << BubbleSize::UltraSuperLarge << QSize(64, 40) << QSize(192, 120);
}

void TestConfigRules::sampleSizes()
{
    QFETCH(BubbleSize, size);
    QFETCH(QSize, cell);
    QFETCH(QSize, sample);
    QCOMPARE(ConfigRules::sampleCell(size), cell);
    QCOMPARE(ConfigRules::sampleSize(size), sample);
}

void TestConfigRules::buttonsSitUnderTheStripWithMargins()
{
    // The strip starts at (8,8) and is 321 by 281, so it ends at x 329 and y 289. Cancel (70 wide)
    // sits flush right and 4 below: (259, 293). OK (65 wide) sits 4 to its left: (190, 293). The
    // client is 329+8 = 337 wide and 293+25+8 = 326 high.
    const QRect strip(8, 8, 321, 281);
    const ConfigRules::Arrangement a = ConfigRules::arrange(strip, QSize(65, 25), QSize(70, 25));
    QCOMPARE(a.cancel, QPoint(8 + 321 - 70, 8 + 281 + 4));
    QCOMPARE(a.ok, QPoint(a.cancel.x() - 4 - 65, a.cancel.y()));
    QCOMPARE(a.client, QSize(8 + 321 + 8, 8 + 281 + 4 + 25 + 8));
}

QTEST_GUILESS_MAIN(TestConfigRules)
#include "test_ConfigRules.moc"
