// Prints the cost of popping and wringing on a 3840 x 2160 screen, beside the plain cost of
// copying the same cells with QPainter. Not a test: figures only.
#include "core/AppContext.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SheetView.h"
#include "mainwindow/SheetWidget.h"
#include "toolbar/ToolBar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

namespace {
// How many times the wring and its copy floor are run; only the fastest time of each is kept.
constexpr int Runs = 7;

// Writes a one-screen setup for the offscreen platform into the folder and returns the platform
// argument naming it, so that the window gets a 3840 x 2160 screen at 96 dpi.
QByteArray screenConfig(const QString &folder)
{
    const QString path = folder + QStringLiteral("/screen.json");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(R"({"screens": [{"name": "4K", "x": 0, "y": 0, "width": 3840, "height": 2160,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    return "offscreen:configfile=" + path.toUtf8();
}

// Lays the sheet out afresh for the given bubble size under the toolbar's height and draws it, as
// a change of size would.
void prepare(MainWindow &window, BubbleSize size)
{
    window.context().appState().size = size;
    window.sheetView().buildBubbleImages(window.palette().color(QPalette::Button));
    window.sheetView().sizeGrid(window.toolBar().height());
    window.sheetView().drawSheet();
    // Back in the event loop, as after any command: the fresh sheet is on the screen.
    QCoreApplication::processEvents();
    // Painted at once, so that no pending paint falls into the timing that follows.
    window.sheet()->repaint();
}

// Presses every bubble of the grid once, at its centre, and returns the mean time per press in
// microseconds.
double microsecondsPerPop(MainWindow &window)
{
    const BubbleGrid &grid = window.context().bubbleGrid();
    QElapsedTimer clock;
    clock.start();
    int pops = 0;
    // Each press pops its bubble and shows it at once, as a click does.
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int column = 0; column < grid.rowLength(row); ++column) {
            // A shifted row starts half a cell left: with 32-pixel cells, column 0 of row 1 sits
            // at x -16 and its centre at x 0.
            const QPoint centre = grid.cellPosition({column, row})
                + QPoint(grid.cellWidth() / 2, grid.cellHeight() / 2);
            QMouseEvent press(QEvent::MouseButtonPress, centre, window.sheet()->mapToGlobal(centre), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(window.sheet(), &press);
            ++pops;
        }
    }
    return double(clock.nsecsElapsed()) / 1000.0 / pops;
}

// Times drawing the cell that many times onto a fresh 4K image with QPainter: the plain cost of
// the copying alone, in milliseconds.
double copyFloorMs(const QImage &cell, int cells)
{
    QImage target(3840, 2160, QImage::Format_RGB32);
    target.fill(Qt::gray);
    QElapsedTimer clock;
    clock.start();
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // One more cell per row than the width holds: 121 for a 32-pixel cell. Rows wrap after 108,
    // which 20-pixel cells fill to 2160.
    const int perRow = 3840 / cell.width() + 1;
    for (int i = 0; i < cells; ++i)
        painter.drawImage((i % perRow) * cell.width(), ((i / perRow) % 108) * cell.height(), cell);
    painter.end();
    return double(clock.nsecsElapsed()) / 1e6;
}
}

int main(int argc, char **argv)
{
    QTemporaryDir folder;
    // Set before the application is made, since the application picks its platform when it starts.
    qputenv("QT_QPA_PLATFORM", screenConfig(folder.path()));
    // Any settings the window reads or writes fall inside the temporary folder.
    qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
    QApplication app(argc, argv);
    AppContext context;
    context.appState().sound = false;
    MainWindow window(context);
    window.resize(3840, 2160);
    window.show();
    for (const auto &[size, name] :
         {std::pair{BubbleSize::Normal, "normal"}, std::pair{BubbleSize::UltraSuperLarge, "ultra super large"}}) {
        prepare(window, size);
        std::printf("popBubble, size %s: %.2f us per pop\n", name, microsecondsPerPop(window));
    }

    // The fastest of several runs each: what the code costs, not what the other core was doing.
    double wringMs = std::numeric_limits<double>::max();
    double floorMs = std::numeric_limits<double>::max();
    int cells = 0;
    for (int run = 0; run < Runs; ++run) {
        // A fresh layout on each run, so that each wring starts from the same sheet.
        prepare(window, BubbleSize::Normal);
        cells = context.bubbleGrid().bubbleCount();
        QElapsedTimer clock;
        clock.start();
        window.wring();
        wringMs = std::min(wringMs, double(clock.nsecsElapsed()) / 1e6);
        // The floor copies as many cells as the sheet holds, so the ratio printed below compares
        // equal counts.
        floorMs = std::min(floorMs, copyFloorMs(window.sheetView().bubbleImage(1), cells));
    }
    std::printf("wring, 3840 x 2160, size 0, %d bubbles: %.1f ms (fastest of %d)\n", cells, wringMs, Runs);
    std::printf("Copy floor, %d cells with QPainter: %.1f ms (fastest of %d)\n", cells, floorMs, Runs);
    std::printf("wring / floor = %.2f (aim: at most 2.5)\n", wringMs / floorMs);
    return 0;
}
