/*
 * Tests ClassicStyle in three ways: whether a style named on the command line or in
 * QT_STYLE_OVERRIDE counts as the user's choice, whether apply installs a proxy over the windows
 * style along with that style's standard palette, and whether white bubble sprites stand out from
 * the palette's button colour at least as well as blue ones. The helpers measure that last point
 * with the sRGB relative-luminance and contrast-ratio formulas, averaged over every sprite pixel
 * that differs from the sheet.
 */
#include "core/BubbleSprites.h"
#include "platform/ClassicStyle.h"
#include "resources/ResourceCatalogue.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyle>
#include <QTest>
#include <cmath>
#include <vector>

namespace {

double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        // Turns an 8-bit sRGB channel into linear light: 0 gives 0, 255 gives 1, and small values
        // take the straight-line branch below 0.04045.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The ratio runs from 1 for equal colours up to 21 for black on white, (1 + 0.05) / (0 +
    // 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How well an intact bubble's drawn pixels (its rim, highlight and shade) stand out from the
// sheet: their mean contrast ratio to it. The shade is the same in every colour, so between two
// colours this compares their rims and highlights. On the desktop theme's #EFEFEF face the white
// falls short of the blue.
double rimContrast(BubbleSize size, BubbleColor color, const QColor &sheet)
{
    const QImage picture = ResourceCatalogue::picture(BubbleSprites::sheetFor(size));
    // Only the intact frame of the sprites built for this size, colour and sheet is measured.
    const QImage bubble = BubbleSprites::build(picture, size, color, sheet)[BubbleSprites::Intact];
    double sum = 0;
    int drawn = 0;
    for (int y = 0; y < bubble.height(); ++y) {
        for (int x = 0; x < bubble.width(); ++x) {
            const QRgb pixel = bubble.pixel(x, y);
            // Pixels exactly equal to the sheet are treated as background and left out of the
            // mean.
            if (pixel != sheet.rgb()) {
                sum += contrast(pixel, sheet.rgb());
                ++drawn;
            }
        }
    }
    // A sprite with no drawn pixel gives 0 rather than dividing by zero.
    return drawn ? sum / drawn : 0;
}
}

class TestClassicStyle : public QObject {
    Q_OBJECT
private slots:
    void aStyleTheUserNamesIsKept_data();
    void aStyleTheUserNamesIsKept();
    void applyGivesTheWindowsStyleAndItsWholePalette();
    void whiteBubblesStandOutAsWellAsBlueOnes_data();
    void whiteBubblesStandOutAsWellAsBlueOnes();
};

void TestClassicStyle::aStyleTheUserNamesIsKept_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("styleOverride");
    QTest::addColumn<bool>("named");
    QTest::newRow("nothing") << QStringList{} << QByteArray() << false;
    QTest::newRow("other arguments") << QStringList{"/MES:1005", "-platform", "xcb"} << QByteArray() << false;
    QTest::newRow("-style name") << QStringList{"-style", "fusion"} << QByteArray() << true;
    QTest::newRow("--style name") << QStringList{"--style", "fusion"} << QByteArray() << true;
    QTest::newRow("-style=name") << QStringList{"-style=fusion"} << QByteArray() << true;
    QTest::newRow("--style=name") << QStringList{"--style=fusion"} << QByteArray() << true;
    QTest::newRow("-style with no name") << QStringList{"-style"} << QByteArray() << false;
    QTest::newRow("QT_STYLE_OVERRIDE") << QStringList{} << QByteArray("fusion") << true;
    // The text "-style" buried inside another argument is not an option, so nothing is named.
    QTest::newRow("the advice's number only looks like it") << QStringList{"/MES:-style"} << QByteArray() << false;
    QTest::newRow("a name in other case") << QStringList{"-style", "FUSION"} << QByteArray() << true;
    // A name counts only when it is a style Qt knows; an unknown one counts as no choice at all.
    QTest::newRow("-style unknown name") << QStringList{"-style", "nosuch"} << QByteArray() << false;
    QTest::newRow("-style=unknown name") << QStringList{"-style=nosuch"} << QByteArray() << false;
    QTest::newRow("-style= empty") << QStringList{"-style="} << QByteArray() << false;
    QTest::newRow("-style empty name") << QStringList{"-style", ""} << QByteArray() << false;
    QTest::newRow("QT_STYLE_OVERRIDE unknown") << QStringList{} << QByteArray("nosuch") << false;
    // A name on the command line decides even when it is unknown and the variable's name is good.
    QTest::newRow("an unknown argument wins over QT_STYLE_OVERRIDE")
        << QStringList{"-style", "nosuch"} << QByteArray("fusion") << false;
    QTest::newRow("-style= keeps QT_STYLE_OVERRIDE") << QStringList{"-style="} << QByteArray("fusion") << true;
    QTest::newRow("an empty name keeps the one before")
        << QStringList{"-style", "fusion", "-style="} << QByteArray() << true;
    QTest::newRow("an argument wins over an unknown QT_STYLE_OVERRIDE")
        << QStringList{"-style=fusion"} << QByteArray("nosuch") << true;
    QTest::newRow("-style with no name keeps QT_STYLE_OVERRIDE")
        << QStringList{"-style"} << QByteArray("fusion") << true;
    QTest::newRow("the last -style wins") << QStringList{"-style", "fusion", "-style=nosuch"} << QByteArray() << false;
    // The word after -style is taken as the name even though it looks like an option, and
    // "-style=fusion" is no known style.
    QTest::newRow("the name after -style is not an option")
        << QStringList{"-style", "-style=fusion"} << QByteArray() << false;
}

void TestClassicStyle::aStyleTheUserNamesIsKept()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, styleOverride);
    QFETCH(bool, named);
    // argv[0] is the program name, as a real main would receive it; storage owns the bytes that
    // argv points into.
    std::vector<QByteArray> storage{QByteArray("tokalo")};
    for (const QString &argument : arguments)
        storage.push_back(argument.toUtf8());
    // argv is filled only after storage is complete and is used only while storage lives.
    std::vector<char *> argv;
    for (QByteArray &argument : storage)
        argv.push_back(argument.data());
    QCOMPARE(ClassicStyle::isNamedByUser(int(argv.size()), argv.data(), styleOverride), named);
}

void TestClassicStyle::applyGivesTheWindowsStyleAndItsWholePalette()
{
    ClassicStyle::apply();
    // A null result means apply did not install a proxy style, and the test stops here.
    const auto *proxy = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(proxy);
    QCOMPARE(proxy->baseStyle()->name(), QStringLiteral("windows"));
    // The reference palette comes from the installed style itself, so the roles below must match
    // it exactly.
    const QPalette expected = QApplication::style()->standardPalette();
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::Window, QPalette::Light, QPalette::Dark,
                                     QPalette::Shadow, QPalette::Highlight, QPalette::ButtonText})
        QCOMPARE(QApplication::palette().color(role), expected.color(role));
    // ClassicStyle::palette() must give the same highlight as the palette apply installed.
    QCOMPARE(ClassicStyle::palette().color(QPalette::Highlight), expected.color(QPalette::Highlight));
}

void TestClassicStyle::whiteBubblesStandOutAsWellAsBlueOnes_data()
{
    QTest::addColumn<BubbleSize>("size");
    QTest::newRow("normal") << BubbleSize::Normal;
    QTest::newRow("large") << BubbleSize::Large;
    QTest::newRow("super large") << BubbleSize::SuperLarge;
    QTest::newRow("ultra super large") << BubbleSize::UltraSuperLarge;
}

void TestClassicStyle::whiteBubblesStandOutAsWellAsBlueOnes()
{
    QFETCH(BubbleSize, size);
    // Bubbles are drawn on the button colour of the classic palette, so that is the sheet they
    // must stand out from.
    const QColor sheet = ClassicStyle::palette().color(QPalette::Button);
    const double white = rimContrast(size, BubbleColor::White, sheet);
    const double blue = rimContrast(size, BubbleColor::Blue, sheet);
    // The message carries both means, so a failure shows by how much white fell short.
    QVERIFY2(white >= blue, qPrintable(QStringLiteral("white %1, blue %2").arg(white).arg(blue)));
}

QTEST_MAIN(TestClassicStyle)
#include "test_ClassicStyle.moc"
