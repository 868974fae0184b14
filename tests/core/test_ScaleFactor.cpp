/*
 * Checks ScaleFactor::bounded, which bounds the number held in scale-factor text to between 0.5
 * and 16. In-range text comes back unchanged, and an out-of-range number comes back as the nearer
 * bound in text. NaN gives nullopt. Text that does not read as a number is returned as it is.
 */
#include "core/ScaleFactor.h"

#include <QTest>

class TestScaleFactor : public QObject {
    Q_OBJECT
private slots:
    void boundedAsQtReadsIt_data();
    void boundedAsQtReadsIt();
};

void TestScaleFactor::boundedAsQtReadsIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QString>("bounded");
    QTest::newRow("one") << "1" << false << "1";
    QTest::newRow("fraction in range") << "1.25" << false << "1.25";
    QTest::newRow("the minimum") << "0.5" << false << "0.5";
    QTest::newRow("the maximum") << "16" << false << "16";
    QTest::newRow("seven") << "7" << false << "7";
    QTest::newRow("zero") << "0" << false << "0.5";
    QTest::newRow("negative zero") << "-0" << false << "0.5";
    QTest::newRow("tiny") << "0.05" << false << "0.5";
    QTest::newRow("just under the minimum") << "0.49" << false << "0.5";
    // Zero, negative zero and the smallest denormal are all below 0.5.
    QTest::newRow("denormal") << "4.9e-324" << false << "0.5";
    QTest::newRow("negative") << "-2" << false << "0.5";
    QTest::newRow("minus infinity") << "-inf" << false << "0.5";
    QTest::newRow("just over the maximum") << "16.5" << false << "16";
    QTest::newRow("huge") << "1e9" << false << "16";
    QTest::newRow("infinity") << "inf" << false << "16";
    // Infinity is read in either case with an optional sign and goes to the nearer bound.
    QTest::newRow("infinity in capitals") << "+INF" << false << "16";
    // In-range text keeps its spaces; only an out-of-range value is rewritten.
    QTest::newRow("spaces around a number") << " 2 " << false << " 2 ";
    QTest::newRow("spaces around zero") << " 0 " << false << "0.5";
    // NaN has no nearer bound, so the result is nullopt.
    QTest::newRow("nan") << "nan" << true << QString();
    QTest::newRow("NaN") << "NaN" << true << QString();
    QTest::newRow("empty: Qt ignores it") << "" << false << "";
    QTest::newRow("a word: Qt ignores it") << "large" << false << "large";
    QTest::newRow("a unit after the number") << "2x" << false << "2x";
    QTest::newRow("a decimal comma") << "0,5" << false << "0,5";
    // A value that overflows double, or infinity spelt out in full, is not read as a number and is
    // returned unchanged.
    QTest::newRow("out of double's range: Qt ignores it") << "1e400" << false << "1e400";
    QTest::newRow("infinity spelt out: Qt ignores it") << "infinity" << false << "infinity";
}

void TestScaleFactor::boundedAsQtReadsIt()
{
    QFETCH(QString, text);
    QFETCH(bool, removed);
    QFETCH(QString, bounded);
    const std::optional<QString> result = ScaleFactor::bounded(text);
    QCOMPARE(!result.has_value(), removed);
    if (result)
        QCOMPARE(*result, bounded);
}

QTEST_APPLESS_MAIN(TestScaleFactor)
#include "test_ScaleFactor.moc"
