/*
 * Checks how AdvicePicker picks an advice number from the argument text. The random generator is
 * passed in as a function, so each pick is fixed. The picker is built from the text and the table
 * size. pickAdvice returns a number from 1001 up to 1000 plus the size, and optionGiven reports
 * whether the text began with the option. Without a usable number, the pick is 1001 plus the whole
 * part of r times the size; for example, r 0.5 with 200 gives 1101.
 */
#include "dialogs/AdvicePicker.h"

#include <QtTest>

// Which advice the greeting shows for a given argument text.
class TestAdvicePicker : public QObject {
    Q_OBJECT

private:
    // With 200 advices the valid numbers run from 1001 to 1200, as the first and last rows expect.
    static constexpr int AdviceCount = 200;

private slots:
    void picksFromArgumentText_data()
    {
        QTest::addColumn<QString>("argumentText");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("optionGiven");

        // A named advice; r would give 1101 were it used.
        QTest::newRow("named") << "/MES:1005" << 0.5 << 1005 << true;
        QTest::newRow("lower case") << "/mes:1005" << 0.5 << 1005 << true;
        QTest::newRow("mixed case") << "/Mes:1005" << 0.5 << 1005 << true;
        QTest::newRow("first advice") << "/MES:1001" << 0.5 << 1001 << true;
        QTest::newRow("last advice") << "/MES:1200" << 0.5 << 1200 << true;
        // A number outside 1001 to 1200 falls back to the first advice, 1001, not to a random one.
        QTest::newRow("one past the last") << "/MES:1201" << 0.5 << 1001 << true;
        QTest::newRow("below the first") << "/MES:0999" << 0.5 << 1001 << true;
        // Only four characters after the colon are read, so "10050" gives 1005.
        QTest::newRow("only four characters") << "/MES:10050" << 0.5 << 1005 << true;
        QTest::newRow("trailing blanks") << "/MES:1005   " << 0.5 << 1005 << true;
        QTest::newRow("further arguments") << "/MES:1005 -x" << 0.5 << 1005 << true;
        QTest::newRow("blanks then short number") << "/MES:  12" << 0.5 << 1001 << true;
        // The blank takes one of the four characters, so " 1005" reads as 100, which is out of
        // range.
        QTest::newRow("blank eats a digit") << "/MES: 1005" << 0.5 << 1001 << true;
        QTest::newRow("fraction") << "/MES:12.5" << 0.5 << 1001 << true;
        QTest::newRow("exponent") << "/MES:1e3 " << 0.5 << 1001 << true;
        QTest::newRow("huge exponent") << "/MES:9e99" << 0.5 << 1001 << true;
        QTest::newRow("negative") << "/MES:-5" << 0.5 << 1001 << true;

        // No number after the option: a random advice, and still no further ones.
        QTest::newRow("option alone") << "/MES:" << 0.5 << 1101 << true;
        // Random pick: 1001 + 0.25 × 200 = 1051.
        QTest::newRow("option with blanks") << "/MES:    " << 0.25 << 1051 << true;
        QTest::newRow("option with text") << "/MES:abc" << 0.0 << 1001 << true;
        QTest::newRow("not a number") << "/MES:nan" << 0.5 << 1101 << true;

        // No option: a random advice over the whole table.
        QTest::newRow("no arguments") << "" << 0.0 << 1001 << false;
        // 1001 + whole part of 0.999999 × 200 = 1001 + 199 = 1200, the last advice.
        QTest::newRow("no arguments, r near 1") << "" << 0.999999 << 1200 << false;
        QTest::newRow("other option") << "/MESS" << 0.5 << 1101 << false;
        QTest::newRow("colon missing") << "/MES1005" << 0.5 << 1101 << false;
        // The option counts only at the very start, so the pick is random: 1001 + 0.75 × 200 =
        // 1151.
        QTest::newRow("not at the start") << "x /MES:1005" << 0.75 << 1151 << false;
    }

    void picksFromArgumentText()
    {
        QFETCH(QString, argumentText);
        QFETCH(double, r);
        QFETCH(int, expected);
        QFETCH(bool, optionGiven);

        const AdvicePicker picker(argumentText, AdviceCount);
        QCOMPARE(picker.pickAdvice([r] { return r; }), expected);
        QCOMPARE(picker.optionGiven(), optionGiven);
    }

    void namedAdviceLeavesTheGeneratorAlone()
    {
        int draws = 0;
        const AdvicePicker picker(QStringLiteral("/MES:1005"), AdviceCount);
        QCOMPARE(picker.pickAdvice([&draws] {
            ++draws;
            return 0.5;
        }),
                 1005);
        // A named advice must not consume a random number.
        QCOMPARE(draws, 0);
    }

    void randomAdviceDrawsOncePerPick()
    {
        int draws = 0;
        const AdvicePicker picker(QString(), AdviceCount);
        picker.pickAdvice([&draws] {
            ++draws;
            return 0.5;
        });
        picker.pickAdvice([&draws] {
            ++draws;
            return 0.5;
        });
        // Both picks on the same const picker draw, so the random choice is made per pick and not
        // once at construction.
        QCOMPARE(draws, 2);
    }

    void rangeFollowsTheTableSize()
    {
        const AdvicePicker picker(QStringLiteral("/MES:1011"), 10);
        QCOMPARE(picker.pickAdvice([] { return 0.0; }), 1001);
        QCOMPARE(AdvicePicker(QStringLiteral("/MES:1010"), 10).pickAdvice([] { return 0.0; }), 1010);
        // With 10 advices, 1011 is past the end and falls back to 1001, and r 0.999 gives 1001 + 9
        // = 1010.
        QCOMPARE(AdvicePicker(QString(), 10).pickAdvice([] { return 0.999; }), 1010);
    }

    void argumentTextJoinsTheArgumentsAfterTheProgram_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("program only") << QStringList{"/usr/bin/tokalo"} << "";
        QTest::newRow("nothing at all") << QStringList{} << "";
        QTest::newRow("one") << QStringList{"tokalo", "/MES:1005"} << "/MES:1005";
        // The program path is dropped and the rest are joined with one blank, so a separate "1005"
        // becomes " 1005", which reads as 100.
        QTest::newRow("several") << QStringList{"tokalo", "/MES:", "1005"} << "/MES: 1005";
    }

    void argumentTextJoinsTheArgumentsAfterTheProgram()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        QCOMPARE(AdvicePicker::argumentText(arguments), expected);
    }
};

// Runs without an application object, since these checks need no widgets or event loop.
QTEST_APPLESS_MAIN(TestAdvicePicker)
#include "test_AdvicePicker.moc"
