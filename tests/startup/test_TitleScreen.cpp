#include "TokaloVersion.h"
#include "core/AppContext.h"
#include "platform/PictureBox.h"
#include "resources/ResourceCatalogue.h"
#include "resources/TextCatalogue.h"
#include "startup/MaskedBlit.h"
#include "startup/TitleLayout.h"
#include "startup/TitleScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>
#include <functional>

class TestTitle : public QObject {
    Q_OBJECT
private slots:
    void rightAlignmentArithmetic_data();
    void rightAlignmentArithmetic();
    void centringArithmetic_data();
    void centringArithmetic();
    void versionLine_data();
    void versionLine();
    void copyrightLine();
    void maskedDrawing();
    void windowHasNoCaptionBarAndIsCentred();
    void linesEndAtTheirMargins_data();
    void linesEndAtTheirMargins();
    void aLongerAuthorNameGrowsToTheLeft();
    void platformLineNamesLinux();
    void logoAndBubblesAreMasked_data();
    void logoAndBubblesAreMasked();
    void dialogFrameIsDrawn();
};

namespace {
using PixelTest = std::function<bool(QRgb)>;

// Horizontal extent of matching pixels. The starting values mean nothing was found, and the first
// match replaces both.
struct Ink {
    int left = INT_MAX;
    int right = -1;
};

// The leftmost and rightmost pixels in a band of rows that pass the test.
Ink inkIn(const QImage &image, int top, int bottom, int fromX, const PixelTest &test)
{
    Ink ink;
    for (int y = top; y < bottom; ++y) {
        // The last 8 columns are left out, so the frame at the right edge never counts as ink.
        for (int x = fromX; x < image.width() - 8; ++x) {
            if (test(image.pixel(x, y))) {
                ink.left = qMin(ink.left, x);
                ink.right = qMax(ink.right, x);
            }
        }
    }
    return ink;
}

// The texts Main gives the title, with the author's name given or the program's own.
std::unique_ptr<AppContext> titleContext(const QString &author = TextCatalogue::shared(Text::AuthorName))
{
    auto context = std::make_unique<AppContext>();
    context->copyrightYears = TextCatalogue::shared(Text::CopyrightYears);
    context->authorName = author;
    return context;
}

QImage drawnTitle(const QString &author = TextCatalogue::shared(Text::AuthorName))
{
    const std::unique_ptr<AppContext> context = titleContext(author);
    TitleScreen title(*context);
    title.drawTitle();
    // After conversion to RGB32, pixel() returns opaque values that compare directly with qRgb and
    // palette colours.
    return title.findChild<PictureBox *>()->image().convertToFormat(QImage::Format_RGB32);
}

int arialLineHeight()
{
    return QFontMetrics(QFont(QStringLiteral("Arial"), 9, QFont::Bold)).height();
}

bool isFaceBlue(QRgb c)
{
    // Thresholds instead of exact colours, so only strongly coloured pixels count and pale
    // smoothed edges do not.
    return qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60;
}

bool isFaceYellow(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 100;
}
}

// Registering the function type lets it serve as a QTest data column.
Q_DECLARE_METATYPE(PixelTest)

void TestTitle::rightAlignmentArithmetic_data()
{
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("textWidth");
    QTest::addColumn<int>("left");
    // The left edge is the window width minus the margin minus the text width: 315 - 10 - 40 =
    // 265. The shadow's margin is 10 and the face's is 11, so the shadow sits one pixel to the
    // right.
    QTest::newRow("short shadow") << 10 << 40 << 265;
    QTest::newRow("short face") << 11 << 40 << 264;
    QTest::newRow("long shadow") << 10 << 250 << 55;
    QTest::newRow("empty text") << 10 << 0 << 305;
    // Nothing stops the result from going negative: 315 - 11 - 400 = -96.
    QTest::newRow("wider than the window") << 11 << 400 << -96;
}

void TestTitle::rightAlignmentArithmetic()
{
    QFETCH(int, margin);
    QFETCH(int, textWidth);
    QFETCH(int, left);
    QCOMPARE(TitleLayout::rightAlignedLeft(315, margin, textWidth), left);
    // Whatever the width, the text ends exactly at its margin.
    QCOMPARE(left + textWidth, 315 - margin);
}

void TestTitle::centringArithmetic_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("expected");
    // Each half is truncated on its own: 28800 / 2 - 4725 / 2 = 14400 - 2362 = 12038, where (28800
    // - 4725) / 2 would give 12037.
    QTest::newRow("1920 x 1080 at 15 twips") << QSize(28800, 16200) << QSize(4725, 3600) << QPoint(12038, 6300);
    QTest::newRow("odd sizes") << QSize(1001, 999) << QSize(301, 97) << QPoint(350, 451);
}

void TestTitle::centringArithmetic()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, window);
    QFETCH(QPoint, expected);
    QCOMPARE(TitleLayout::centredPosition(screen, window), expected);
}

void TestTitle::versionLine_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("line");
    QTest::newRow("this version") << 0 << 45 << 40 << QStringLiteral("Version 0.45 [Build: 40]");
    // The minor number is not padded, so 5 prints as 0.5, not 0.05.
    QTest::newRow("one-digit minor") << 0 << 5 << 40 << QStringLiteral("Version 0.5 [Build: 40]");
    QTest::newRow("no leading zeros") << 1 << 0 << 7 << QStringLiteral("Version 1.0 [Build: 7]");
}

void TestTitle::versionLine()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QFETCH(QString, line);
    QCOMPARE(TitleLayout::versionLine(major, minor, revision), line);
    // Also pins the built-in version constants to the string the title shows.
    QCOMPARE(TitleLayout::versionLine(TokaloVersion::Major, TokaloVersion::Minor, TokaloVersion::Revision),
             QStringLiteral("Version 0.45 [Build: 40]"));
}

void TestTitle::copyrightLine()
{
    QCOMPARE(TitleLayout::copyrightLine(QStringLiteral("2025-2026")), QStringLiteral("Copyright (C) 2025-2026"));
}

void TestTitle::maskedDrawing()
{
    // Top row the picture on black, bottom row its mask: opaque red, then see-through.
    QImage source(2, 2, QImage::Format_RGB32);
    source.setPixel(0, 0, qRgb(255, 0, 0));
    source.setPixel(1, 0, qRgb(0, 0, 0));
    source.setPixel(0, 1, qRgb(0, 0, 0));
    source.setPixel(1, 1, qRgb(255, 255, 255));
    QImage surface(4, 4, QImage::Format_RGB32);
    surface.fill(qRgb(90, 90, 90));
    // The mask row is drawn at (2, 1). There grey AND black is 0, and XOR with red gives red.
    // Beside it grey AND white is grey, and XOR with black leaves grey. Pixels outside the 2 by 1
    // target stay grey.
    MaskedBlit::draw(surface, QPoint(2, 1), source, QRect(0, 1, 2, 1), QRect(0, 0, 2, 1));
    QCOMPARE(surface.pixel(2, 1), qRgb(255, 0, 0));
    QCOMPARE(surface.pixel(3, 1), qRgb(90, 90, 90));
    QCOMPARE(surface.pixel(2, 2), qRgb(90, 90, 90));
    QCOMPARE(surface.pixel(1, 1), qRgb(90, 90, 90));
}

void TestTitle::windowHasNoCaptionBarAndIsCentred()
{
    const std::unique_ptr<AppContext> context = titleContext();
    TitleScreen title(*context);
    title.load();
    QVERIFY(title.isVisible());
    QCOMPARE(title.size(), QSize(315, 240));
    // A frame size equal to the client size shows that no border or caption bar is added.
    QCOMPARE(title.frameGeometry().size(), QSize(315, 240));
    QVERIFY(title.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(title.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QCOMPARE(title.windowTitle(), QString());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint offset = title.frameGeometry().center() - screen.center();
    QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
}

void TestTitle::linesEndAtTheirMargins_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<PixelTest>("isFace");
    const int line = arialLineHeight();
    QTest::newRow("for Linux, blue") << 64 << 84 << PixelTest(isFaceBlue);
    QTest::newRow("version, cyan") << 98 << 118 << PixelTest([](QRgb c) {
        return qGreen(c) > 200 && qBlue(c) > 200 && qRed(c) < 60;
    });
    QTest::newRow("copyright, yellow") << 124 << 124 + line << PixelTest(isFaceYellow);
    QTest::newRow("author, yellow") << 124 + line << 124 + 2 * line << PixelTest(isFaceYellow);
}

void TestTitle::linesEndAtTheirMargins()
{
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(PixelTest, isFace);
    // Scanning from x 150 keeps the left side of the picture out of the band.
    const Ink ink = inkIn(drawnTitle(), top, bottom, 150, isFace);
    // The face ends 11 pixels from the right edge, give or take a glyph's side bearing.
    QVERIFY2(ink.right >= 315 - 11 - 4 && ink.right <= 315 - 11, qPrintable(QString::number(ink.right)));
}

void TestTitle::aLongerAuthorNameGrowsToTheLeft()
{
    const int top = 124 + arialLineHeight();
    const int bottom = top + arialLineHeight();
    const Ink shortName = inkIn(drawnTitle(QStringLiteral("Ann")), top, bottom, 0, isFaceYellow);
    const Ink longName = inkIn(drawnTitle(QStringLiteral("Annabelle Wintergreen-Oakley")), top, bottom, 0,
                               isFaceYellow);
    // The left edge moves more than 100 pixels for the longer name while the right edge stays
    // within 3, so the line is right-aligned.
    QVERIFY(longName.left < shortName.left - 100);
    QVERIFY(qAbs(longName.right - shortName.right) <= 3);
    QVERIFY(longName.right <= 315 - 11);
}

// The blue line is as wide as "for Linux" in its font, so it names the platform it runs on.
void TestTitle::platformLineNamesLinux()
{
    const Ink ink = inkIn(drawnTitle(), 64, 84, 0, isFaceBlue);
    const QFontMetrics metrics(QFont(QStringLiteral("Times New Roman"), 15, QFont::Bold));
    const int expected = metrics.tightBoundingRect(QStringLiteral("for Linux")).width();
    // The extent is inclusive at both ends, hence the + 1.
    const int drawn = ink.right - ink.left + 1;
    QVERIFY2(qAbs(drawn - expected) <= 3, qPrintable(QStringLiteral("%1 drawn, %2 expected").arg(drawn).arg(expected)));
}

void TestTitle::logoAndBubblesAreMasked_data()
{
    QTest::addColumn<int>("bitmap");
    QTest::addColumn<QRect>("mask");
    QTest::addColumn<QRect>("picture");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("firstRow");
    QTest::newRow("logo") << 100 << QRect(0, 52, 287, 52) << QRect(0, 0, 287, 52) << QPoint(10, 10) << 0;
    QTest::newRow("first bubble, intact")
        << 102 << QRect(192, 0, 64, 40) << QRect(0, 0, 64, 40) << QPoint(10, 100) << 0;
    // Its top rows lie over the third and fifth bubbles, drawn before it.
    QTest::newRow("last bubble, popped") << 102 << QRect(192, 40, 64, 40) << QRect(0, 40, 64, 40) << QPoint(60, 190)
                                         << 10;
}

void TestTitle::logoAndBubblesAreMasked()
{
    QFETCH(int, bitmap);
    QFETCH(QRect, mask);
    QFETCH(QRect, picture);
    QFETCH(QPoint, at);
    QFETCH(int, firstRow);
    const QImage source =
        ResourceCatalogue::picture(static_cast<Picture>(bitmap)).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!source.isNull());
    const QImage title = drawnTitle();
    // The title is drawn over the palette's button colour, so that colour stands for the surface
    // under the mask.
    const QRgb face = QPalette().color(QPalette::Button).rgb();
    // Starting at firstRow skips rows where the surface under the bitmap is not the plain face,
    // since the formula would not hold there.
    for (int y = firstRow; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            // AND the surface with the mask, XOR the result with the picture, and set alpha,
            // because the RGB32 pixels read back are opaque.
            const QRgb expected = ((face & source.pixel(mask.topLeft() + QPoint(x, y)))
                                   ^ source.pixel(picture.topLeft() + QPoint(x, y)))
                | 0xFF000000;
            QVERIFY2(title.pixel(at + QPoint(x, y)) == expected, qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
        }
    }
}

void TestTitle::dialogFrameIsDrawn()
{
    const QImage title = drawnTitle();
    const QPalette palette;
    // The outer edge is light at the top-left and dark at the bottom-right, and the edge 5 pixels
    // in is the other way round: a raised border around a sunken one.
    QCOMPARE(title.pixel(0, 0), palette.color(QPalette::Light).rgb());
    QCOMPARE(title.pixel(314, 239), palette.color(QPalette::Dark).rgb());
    QCOMPARE(title.pixel(5, 5), palette.color(QPalette::Dark).rgb());
    QCOMPARE(title.pixel(309, 234), palette.color(QPalette::Light).rgb());
}

QTEST_MAIN(TestTitle)
#include "test_TitleScreen.moc"
