#include "e2e/E2eSupport.h"

#include <QFile>
#include <QTest>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <optional>

using e2e::Tokalo;

namespace {
// Resident memory in kB, from /proc/<pid>/status; -1 once the process is gone.
qint64 residentKb(const QProcess *process)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process->processId()));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The pointer picture the X server shows now, and its hot spot: what the user sees and where a
// click lands, whatever Qt thinks it asked for.
struct ServerPointer {
    QSize size;
    QPoint hotSpot;
};

std::optional<ServerPointer> serverPointer()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return std::nullopt;
    std::optional<ServerPointer> pointer;
    if (XFixesCursorImage *image = XFixesGetCursorImage(display)) {
        pointer = ServerPointer{QSize(image->width, image->height), QPoint(image->xhot, image->yhot)};
        XFree(image);
    }
    XCloseDisplay(display);
    return pointer;
}
}

class TestScale : public QObject {
    Q_OBJECT
private slots:
    void theMainWindowShowsWithinTheScreen_data();
    void theMainWindowShowsWithinTheScreen();
    void theFingertipIsWhereThePopLands_data();
    void theFingertipIsWhereThePopLands();
};

void TestScale::theMainWindowShowsWithinTheScreen_data()
{
    QTest::addColumn<QString>("factor");
    // Qt places a window by whole logical pixels: a frame edge of a device pixel or two rounds
    // to none, so the frame may pass the screen's edge by less than one logical pixel.
    QTest::addColumn<int>("slack");
    QTest::newRow("seven: the toolbar is wider than the screen") << "7" << 6;
    QTest::newRow("the largest") << "16" << 15;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("a twentieth") << "0.05" << 0;
    QTest::newRow("negative") << "-2" << 0;
    QTest::newRow("infinite") << "inf" << 15;
}

void TestScale::theMainWindowShowsWithinTheScreen()
{
    QFETCH(QString, factor);
    QFETCH(int, slack);
    Tokalo tokalo;
    tokalo.setEnv(QStringLiteral("QT_SCALE_FACTOR"), factor);
    QProcess *app = tokalo.startQuietly();
    const QRect screen = QRect(0, 0, 1024, 768).marginsAdded(QMargins(slack, slack, slack, slack));
    QString window;
    const bool within = e2e::waitFor(
        [&] {
            window = Tokalo::findMainWindow();
            return !window.isEmpty() && !Tokalo::frameExtents(window).isNull()
                && screen.contains(Tokalo::outerGeometry(window));
        },
        60000);
    const QRect outer = window.isEmpty() ? QRect() : Tokalo::outerGeometry(window);
    QVERIFY2(within,
             qPrintable(QStringLiteral("frame %1 x %2 at %3, %4")
                            .arg(outer.width())
                            .arg(outer.height())
                            .arg(outer.left())
                            .arg(outer.top())));
    const qint64 resident = residentKb(app);
    QVERIFY2(resident > 0 && resident < 1024 * 1024, qPrintable(QStringLiteral("%1 kB").arg(resident)));

    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
}

void TestScale::theFingertipIsWhereThePopLands_data()
{
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QString>("cursorSize");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("hotSpot");
    // The index finger is drawn 32 pixels square with its tip at (15, 3).
    QTest::newRow("as drawn") << "1"
                              << "" << QSize(32, 32) << QPoint(15, 3);
    QTest::newRow("scale 2") << "2"
                             << "" << QSize(64, 64) << QPoint(30, 6);
    QTest::newRow("XCURSOR_SIZE 48") << "1"
                                     << "48" << QSize(64, 64) << QPoint(30, 6);
    QTest::newRow("scale 2 and XCURSOR_SIZE 48") << "2"
                                                 << "48" << QSize(128, 128) << QPoint(60, 12);
}

void TestScale::theFingertipIsWhereThePopLands()
{
    QFETCH(QString, factor);
    QFETCH(QString, cursorSize);
    QFETCH(QSize, size);
    QFETCH(QPoint, hotSpot);
    Tokalo tokalo;
    tokalo.writeSetting(QStringLiteral("Tokalo Tokalo/Finger"), QStringLiteral("0"));
    tokalo.setEnv(QStringLiteral("QT_SCALE_FACTOR"), factor);
    if (!cursorSize.isEmpty())
        tokalo.setEnv(QStringLiteral("XCURSOR_SIZE"), cursorSize);
    QProcess *app = tokalo.startQuietly();
    // The main window covers the screen; at scale 2 the gauge, which shares its caption, is
    // wider than the main window test's limit.
    QString window;
    QVERIFY(e2e::waitFor(
        [&] { return !(window = Tokalo::findMainWindow()).isEmpty() && Tokalo::geometry(window).width() > 900; },
        60000));
    const QPoint middle = Tokalo::geometry(window).center();
    std::optional<ServerPointer> shown;
    // Moves the pointer over the sheet until the server shows the finger there.
    const bool fingerShown = e2e::waitFor(
        [&] {
            e2e::mouse(QString(), middle);
            e2e::mouse(QString(), middle + QPoint(1, 1));
            shown = serverPointer();
            return shown && shown->size == size;
        },
        60000);
    QVERIFY2(fingerShown,
             shown ? qPrintable(QStringLiteral("%1 x %2").arg(shown->size.width()).arg(shown->size.height()))
                   : "no pointer image");
    QCOMPARE(shown->hotSpot, hotSpot);

    Tokalo::closeThroughWindowManager(window);
    QVERIFY(Tokalo::waitForExit(app));
}

QTEST_GUILESS_MAIN(TestScale)
#include "test_e2e_scale.moc"
