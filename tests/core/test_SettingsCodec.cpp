/*
 * Checks SettingsCodec's conversions between stored setting text and values. It reads strict
 * 32-bit integers and booleans that yield nullopt on bad text, and counts that are clamped rather
 * than rejected. It also covers the written forms of booleans and integers, the key for each
 * stored row, and rows of bubbles stored as one character per bubble.
 */
#include "core/SettingsCodec.h"

#include <QTest>

namespace {
using Row = QList<Bubble>;
// Short names keep the expected rows readable.
constexpr Bubble I = Bubble::Intact;
constexpr Bubble P = Bubble::Popped;
}

class TestSettingsCodec : public QObject {
    Q_OBJECT
private slots:
    void toInt32_data();
    void toInt32();
    void toBool_data();
    void toBool();
    void toCount_data();
    void toCount();
    void writtenForms();
    void rowKeys_data();
    void rowKeys();
    void rowToText_data();
    void rowToText();
    void textToRow_data();
    void textToRow();
};

void TestSettingsCodec::toInt32_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "15360" << true << 15360;
    QTest::newRow("negative") << "-300" << true << -300;
    // Values past 16 bits are accepted; only what overflows 32 bits fails.
    QTest::newRow("wider than 16 bits") << "40000" << true << 40000;
    // Surrounding blanks are allowed, but any letter or fraction rejects the whole text.
    QTest::newRow("blanks around") << " 7 " << true << 7;
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("trailing letters") << "12ab" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("beyond 32 bits") << "4294967296" << false << 0;
    QTest::newRow("fraction") << "1.5" << false << 0;
}

void TestSettingsCodec::toInt32()
{
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QFETCH(int, value);
    const auto result = SettingsCodec::toInt32(text);
    QCOMPARE(result.has_value(), converts);
    if (converts)
        QCOMPARE(*result, value);
}

void TestSettingsCodec::toBool_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<bool>("value");
    // Words are matched in any case, and any number other than 0 is true, including -1.
    QTest::newRow("True") << "True" << true << true;
    QTest::newRow("False") << "False" << true << false;
    QTest::newRow("lower case") << "true" << true << true;
    QTest::newRow("zero") << "0" << true << false;
    QTest::newRow("minus one") << "-1" << true << true;
    QTest::newRow("any other number") << "5" << true << true;
    // Other words and empty text give nullopt.
    QTest::newRow("word") << "yes" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestSettingsCodec::toBool()
{
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QFETCH(bool, value);
    const auto result = SettingsCodec::toBool(text);
    QCOMPARE(result.has_value(), converts);
    if (converts)
        QCOMPARE(*result, value);
}

void TestSettingsCodec::toCount_data()
{
    // max is passed to toCount as the cap; any larger value, even one too long for 64 bits, clamps
    // to it instead of failing.
    constexpr qint64 max = 99'999'999'999'999;
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("count");
    QTest::newRow("plain") << "12345" << qint64(12345);
    QTest::newRow("zero") << "0" << qint64(0);
    QTest::newRow("leading zeros") << "000042" << qint64(42);
    QTest::newRow("the maximum") << "99999999999999" << max;
    QTest::newRow("one past the maximum") << "100000000000000" << max;
    QTest::newRow("beyond 64 bits") << "123456789012345678901234567890" << max;
    // Text that is negative or not a number gives 0.
    QTest::newRow("negative") << "-5" << qint64(0);
    QTest::newRow("letters") << "lots" << qint64(0);
    QTest::newRow("empty") << "" << qint64(0);
}

void TestSettingsCodec::toCount()
{
    QFETCH(QString, text);
    QFETCH(qint64, count);
    QCOMPARE(SettingsCodec::toCount(text, 99'999'999'999'999), count);
}

void TestSettingsCodec::writtenForms()
{
    QCOMPARE(SettingsCodec::fromBool(true), QStringLiteral("True"));
    QCOMPARE(SettingsCodec::fromBool(false), QStringLiteral("False"));
    QCOMPARE(SettingsCodec::fromInt(-300), QStringLiteral("-300"));
    // fromInt writes values past 32 bits, such as the count cap, in full.
    QCOMPARE(SettingsCodec::fromInt(99'999'999'999'999), QStringLiteral("99999999999999"));
}

void TestSettingsCodec::rowKeys_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("key");
    // Keys number rows from 1 and pad to four digits, so row 0 is Tokalo0001.
    QTest::newRow("first row") << 0 << "Tokalo0001";
    QTest::newRow("36th row") << 35 << "Tokalo0036";
    QTest::newRow("9999th row") << 9998 << "Tokalo9999";
    // Past 9999 the number simply grows a fifth digit.
    QTest::newRow("10000th row keeps all its digits") << 9999 << "Tokalo10000";
}

void TestSettingsCodec::rowKeys()
{
    QFETCH(int, row);
    QFETCH(QString, key);
    QCOMPARE(SettingsCodec::rowKey(row), key);
}

void TestSettingsCodec::rowToText_data()
{
    QTest::addColumn<Row>("row");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << Row{} << "";
    // '0' is an intact bubble and '1' a popped one, one character each; the empty row is empty
    // text.
    QTest::newRow("intact") << Row{I, I, I} << "000";
    QTest::newRow("popped") << Row{P} << "1";
    QTest::newRow("mixed") << Row{P, I, P, P, I} << "10110";
}

void TestSettingsCodec::rowToText()
{
    QFETCH(Row, row);
    QFETCH(QString, text);
    QCOMPARE(SettingsCodec::fromRow(row), text);
    // Each row must survive the round trip in both directions.
    QCOMPARE(SettingsCodec::toRow(text), row);
}

// Stored rows are read as they are, whatever their length; the grid keeps its own.
void TestSettingsCodec::textToRow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Row>("row");
    QTest::newRow("empty") << "" << Row{};
    QTest::newRow("short") << "1" << Row{P};
    QTest::newRow("long") << "1010110" << Row{P, I, P, I, P, P, I};
    // Only '1' is popped; every other character, digit or not, is an intact bubble and still takes
    // a place.
    QTest::newRow("other characters are intact") << "1x1 9" << Row{P, I, P, I, I};
    QTest::newRow("digits other than 1 are intact") << "29081" << Row{I, I, I, I, P};
    // One character is one UTF-16 unit, so the emoji, a surrogate pair, counts as two intact
    // bubbles.
    QTest::newRow("one bubble a UTF-16 unit") << QStringLiteral("\u00e91\U0001F600") << Row{I, P, I, I};
}

void TestSettingsCodec::textToRow()
{
    QFETCH(QString, text);
    QFETCH(Row, row);
    QCOMPARE(SettingsCodec::toRow(text), row);
}

QTEST_APPLESS_MAIN(TestSettingsCodec)
#include "test_SettingsCodec.moc"
