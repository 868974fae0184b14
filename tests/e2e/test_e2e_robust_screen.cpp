/*
 * Shrinks the test's X screen to 800 × 600 through xrandr, starts the program on it with a saved
 * WindowState of 2, pops two bubbles, then grows the screen back to 1024 × 768. Screenshots decide
 * the outcome: bubbles beyond the old edges must look like an untouched one, and the two popped
 * ones must not. The close through the window manager must then save a count of 2.
 */
#include "e2e/E2eSupport.h"

#include <QTest>

using e2e::Tokalo;

namespace {
bool xrandr(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xrandr"), arguments);
    return process.waitForFinished(10000) && process.exitCode() == 0;
}

// The test's server starts at 1024 × 768, its largest size; a mode of 800 × 600 lets it shrink.
bool shrinkScreen()
{
    // Chained with && so a failed step stops the rest: the new mode is defined from its timings,
    // attached to the output named screen, then made both the output's mode and the framebuffer
    // size.
    return xrandr({QStringLiteral("--newmode"), QStringLiteral("800x600"), QStringLiteral("40.00"),
                   QStringLiteral("800"), QStringLiteral("840"), QStringLiteral("968"), QStringLiteral("1056"),
                   QStringLiteral("600"), QStringLiteral("601"), QStringLiteral("605"), QStringLiteral("628")})
        && xrandr({QStringLiteral("--addmode"), QStringLiteral("screen"), QStringLiteral("800x600")})
        && xrandr({QStringLiteral("--output"), QStringLiteral("screen"), QStringLiteral("--mode"),
                   QStringLiteral("800x600"), QStringLiteral("--fb"), QStringLiteral("800x600")});
}

bool growScreen()
{
    return xrandr({QStringLiteral("--fb"), QStringLiteral("1024x768"), QStringLiteral("--output"),
                   QStringLiteral("screen"), QStringLiteral("--mode"), QStringLiteral("1024x768")});
}
}

class TestRobustScreen : public QObject {
    Q_OBJECT
private slots:
    void sheetGrowsWithTheScreen();
};

void TestRobustScreen::sheetGrowsWithTheScreen()
{
    QVERIFY(shrinkScreen());
    Tokalo tokalo;
    tokalo.writeSetting(QStringLiteral("Tokalo Tokalo/WindowState"), QStringLiteral("2"));
    const auto [app, window, origin] = tokalo.startReady();
    QVERIFY(origin.y() >= 0);
    // Cells are 32 × 20 under the 38-pixel toolbar; odd rows start at the left edge.
    const auto cell = [&](const QImage &shot, int column, int row) {
        return shot.copy(QRect(origin + QPoint(32 * column, 38 + 20 * row), QSize(32, 20)));
    };
    const QImage before = e2e::screenshot();
    e2e::xdotool({QStringLiteral("key"), QStringLiteral("space"), QStringLiteral("space")});
    // Two Space presses pop two bubbles; waiting until cell (1, 0) differs from the earlier shot
    // means the second pop has been drawn.
    QVERIFY(e2e::waitFor([&] { return cell(e2e::screenshot(), 1, 0) != cell(before, 1, 0); }));

    QVERIFY(growScreen());
    // A width of at least 1000 shows the window has followed the screen past its old 800 pixels.
    QVERIFY(e2e::waitFor([&] { return Tokalo::geometry(window).width() >= 1000; }));
    // A bubble beyond the old right edge and one below the old bottom, both intact; the popped
    // ones stay popped.
    QVERIFY(e2e::waitFor([&] {
        const QImage shot = e2e::screenshot();
        const QImage intact = cell(shot, 3, 0);
        // Column 28 starts at x = 32 × 28 = 896, past the old 800 edge; row 30 starts at y = 38 +
        // 20 × 30 = 638, past the old 600 bottom; cell (3, 0) serves as the unpopped reference.
        return cell(shot, 28, 0) == intact && cell(shot, 3, 30) == intact && cell(shot, 0, 0) != intact
            && cell(shot, 1, 0) != intact;
    }));

    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
    QCOMPARE(tokalo.setting(QStringLiteral("Tokalo Tokalo/TokaloCount")).toString(), QStringLiteral("2"));
}

QTEST_GUILESS_MAIN(TestRobustScreen)
#include "test_e2e_robust_screen.moc"
