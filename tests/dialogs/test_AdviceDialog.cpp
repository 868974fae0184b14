/*
 * Checks AdviceDialog, which shows one advice text from a numbered catalogue in a framed panel
 * with a bulb picture, a Next button, OK and a start-up check box bound to AppContext's
 * tokaloAdvice. Each test gets a fresh AppContext from init and finds controls by object name, so
 * renaming a control breaks the tests here. The checks cover pixel geometry, which advice the
 * command-line text picks, the Next sequence, accessibility descriptions and the events told for
 * them, the keys that close the dialog, help numbers and placement over the owner or the screen.
 */
#include "AdviceShownWhole.h"
#include "core/AppContext.h"
#include "dialogs/AdviceDialog.h"
#include "platform/PictureBox.h"
#include "platform/ScreenUnits.h"
#include "resources/ResourceCatalogue.h"
#include "resources/TextCatalogue.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {
// The description changes told, with the description each object had when told.
QList<QPair<QObject *, QString>> g_descriptionChanges;

// Installed as the QAccessible update handler by the Next test; only DescriptionChanged events are
// kept, each with the description read at the moment of the event so a later change cannot
// overwrite it.
void recordEvent(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::DescriptionChanged)
        return;
    QAccessibleInterface *face = event->accessibleInterface();
    // An object without an accessible interface is logged with an empty description, which then
    // fails the expected list.
    g_descriptionChanges.append({event->object(), face ? face->text(QAccessible::Description) : QString()});
}
}

// The greeting dialog: its layout, which advice it shows, Next, the start option and closing.
class TestAdviceDialog : public QObject {
    Q_OBJECT

private:
    // Rebuilt before every test so option and language changes do not carry over.
    std::unique_ptr<AppContext> m_context;

    // Every Japanese advice numbered 1001 to 1200 inclusive, used to tell a catalogue advice from
    // any other text whatever the interface language.
    static QSet<QString> advices()
    {
        QSet<QString> texts;
        for (int n = 1001; n <= 1200; ++n)
            texts.insert(TextCatalogue::advice(n, Language::Japanese));
        return texts;
    }

    template <class T>
    static T *control(const AdviceDialog &dialog, const char *name)
    {
        T *widget = dialog.findChild<T *>(QString::fromLatin1(name));
        // qFatal stops the run at once instead of returning a null pointer that every caller would
        // then dereference.
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }

    // The text as written: the box holds word joiners that keep tokens on one line.
    static QString adviceText(const AdviceDialog &dialog)
    {
        return control<QPlainTextEdit>(dialog, "adviceText")->toPlainText().remove(QChar(0x2060));
    }

    static QPushButton *nextButton(const AdviceDialog &dialog) { return control<QPushButton>(dialog, "nextButton"); }

    static int bottomOf(const QWidget *w) { return w->y() + w->height(); }
    static int rightOf(const QWidget *w) { return w->x() + w->width(); }

private slots:
    void init()
    {
        m_context = std::make_unique<AppContext>();
        // Starts with the option on, so the check box begins checked unless a test sets otherwise.
        m_context->appState().tokaloAdvice = true;
    }

    void layoutFollowsThePixelDistances()
    {
        const AdviceDialog dialog(*m_context, nullptr, QString());
        const auto *frame = control<PictureBox>(dialog, "framePicture");
        const auto *text = control<QPlainTextEdit>(dialog, "adviceText");
        const auto *check = control<QCheckBox>(dialog, "adviceCheck");
        const auto *ok = control<QPushButton>(dialog, "okButton");
        const auto *next = nextButton(dialog);

        // 240 x 120, taller only when the font needs it for the longest text.
        QCOMPARE(frame->pos(), QPoint(16, 16));
        QCOMPARE(frame->width(), 240);
        QVERIFY(frame->height() >= 120);
        // Below the 32-pixel bulb strip, filling the inside of the bordered panel.
        QCOMPARE(text->parentWidget(), frame);
        // With the minimum 120-pixel frame this is (2, 34, 236, 84): two pixels of border on each
        // side, and the top also skips the bulb strip.
        QCOMPARE(text->geometry(), QRect(2, 2 + 32, 240 - 4, frame->height() - 4 - 32));
        QCOMPARE(check->pos(), QPoint(16, bottomOf(frame) + 8));
        QCOMPARE(check->height(), ScreenUnits::toPixelsY(375));
        // The check box must be at least 1.2 times its caption's width in the dialog font, leaving
        // room for the box itself.
        QVERIFY(check->width() >= int(1.2 * QFontMetrics(dialog.font()).horizontalAdvance(check->text())));
        // A 16 margin plus the 240 frame plus an 8 gap puts OK at x 264, level with the frame top.
        QCOMPARE(ok->pos(), QPoint(16 + 240 + 8, 16));
        QCOMPARE(ok->width(), ScreenUnits::toPixelsX(1575));
        // OK is the text height of its caption plus 12 pixels, so it too follows the font.
        QCOMPARE(ok->height(), QFontMetrics(ok->font()).boundingRect(QStringLiteral("OK")).height() + 12);
        QCOMPARE(next->pos(), QPoint(ok->x(), bottomOf(ok) + 8));
        QCOMPARE(next->size(), ok->size());
        // The right and bottom margins equal the left and top ones.
        QCOMPARE(dialog.size(), QSize(rightOf(ok) + 16, bottomOf(check) + 16));
    }

    // Rows come from AdviceShownWhole, each giving the command-line text and how many times Next
    // is pressed.
    void everyTextShowsWhole_data() { AdviceShownWhole::addRows(); }

    void everyTextShowsWhole()
    {
        QFETCH(QString, argumentText);
        QFETCH(int, nextClicks);
        const QString hidden = AdviceShownWhole::hiddenPart(*m_context, nullptr, argumentText, nextClicks);
        // hiddenPart returns whatever of the text cannot be seen, so it is printed when the check
        // fails.
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden));
    }

    void panelGrowsWithTheFont()
    {
        // The test relies on the dialog taking its font from the one set for the QMessageBox
        // class; the usual dialog is built before the font is doubled.
        const QFont saved = QApplication::font("QMessageBox");
        const AdviceDialog usual(*m_context, nullptr, QStringLiteral("/MES:1170"));
        QFont large = saved;
        large.setPointSizeF(2 * saved.pointSizeF());
        QApplication::setFont(large, "QMessageBox");
        const QString hidden = AdviceShownWhole::hiddenPart(*m_context, nullptr, QStringLiteral("/MES:1170"), 0);
        const AdviceDialog enlarged(*m_context, nullptr, QStringLiteral("/MES:1170"));
        // The font is restored before any check, so a failure here cannot leave later tests with
        // the doubled font.
        QApplication::setFont(saved, "QMessageBox");
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden));
        const auto *usualFrame = control<PictureBox>(usual, "framePicture");
        const auto *frame = control<PictureBox>(enlarged, "framePicture");
        // Only the height grows: the width stays 240, and the check box and the dialog bottom move
        // down with the frame.
        QVERIFY(frame->height() > usualFrame->height());
        QCOMPARE(frame->width(), 240);
        QCOMPARE(control<QCheckBox>(enlarged, "adviceCheck")->y(), bottomOf(frame) + 8);
        QCOMPARE(enlarged.height(), bottomOf(control<QCheckBox>(enlarged, "adviceCheck")) + 16);
    }

    void textsAreJapaneseInEitherLanguage_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Japanese") << false;
        QTest::newRow("English") << true;
    }

    void textsAreJapaneseInEitherLanguage()
    {
        QFETCH(bool, english);
        // The language is set only for the construction and put back right after, so the captions
        // checked below were fixed when the dialog was built.
        m_context->appState().language = english ? Language::English : Language::Japanese;
        const AdviceDialog dialog(*m_context, nullptr, QString());
        m_context->appState().language = Language::Japanese;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Tokalo - アドバイス"));
        QCOMPARE(control<QCheckBox>(dialog, "adviceCheck")->text(), QStringLiteral("Tokaloの起動時に表示"));
        QCOMPARE(nextButton(dialog)->text(), QStringLiteral("次を表示(&N)"));
        QCOMPARE(control<QPushButton>(dialog, "okButton")->text(), QStringLiteral("OK"));
        // The text box is read-only, so the user cannot edit the advice.
        QVERIFY(control<QPlainTextEdit>(dialog, "adviceText")->isReadOnly());
    }

    void bulbSitsAtThePanelsTopLeft()
    {
        const AdviceDialog dialog(*m_context, nullptr, QString());
        const QImage &panel = control<PictureBox>(dialog, "framePicture")->image();
        const QColor window = dialog.palette().color(QPalette::Base);
        // The bulb icon is rendered at 32 by 32 only to check that the resource exists.
        const QImage bulb = ResourceCatalogue::icon(Icon::Bulb).pixmap(32, 32).toImage();
        QVERIFY(!bulb.isNull());
        int drawn = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                drawn += panel.pixelColor(2 + x, 2 + y) != window;
        // More than a quarter of the 32 by 32 square at the panel's inner corner, that is over 256
        // pixels, must differ from the Base colour.
        QVERIFY2(drawn > 32 * 32 / 4, qPrintable(QString::number(drawn)));
        // The panel is the window colour beside the bulb.
        QCOMPARE(panel.pixelColor(120, 20), window);
    }

    void namedAdviceDisablesNext_data()
    {
        QTest::addColumn<QString>("argumentText");
        QTest::addColumn<int>("expected");
        // The text after /MES: names one advice, in either case. Only its first four digits count,
        // so 10050 reads as 1005, and a number outside 1001 to 1200 falls back to 1001.
        QTest::newRow("named") << "/MES:1005" << 1005;
        QTest::newRow("lower case") << "/mes:1005" << 1005;
        QTest::newRow("last") << "/MES:1200" << 1200;
        QTest::newRow("past the last") << "/MES:1201" << 1001;
        QTest::newRow("before the first") << "/MES:0999" << 1001;
        QTest::newRow("five digits") << "/MES:10050" << 1005;
    }

    void namedAdviceDisablesNext()
    {
        QFETCH(QString, argumentText);
        QFETCH(int, expected);
        const AdviceDialog dialog(*m_context, nullptr, argumentText);
        QCOMPARE(adviceText(dialog), TextCatalogue::advice(expected, Language::Japanese));
        // Once a number is given, even one that fell back, Next is disabled.
        QVERIFY(!nextButton(dialog)->isEnabled());
    }

    void withoutTheOptionTheAdviceIsRandom_data()
    {
        QTest::addColumn<QString>("argumentText");
        QTest::newRow("no arguments") << "";
        // Without the colon the text is not the option, so the advice stays random.
        QTest::newRow("other text") << "/MESS";
    }

    void withoutTheOptionTheAdviceIsRandom()
    {
        QFETCH(QString, argumentText);
        const QSet<QString> table = advices();
        QSet<QString> seen;
        for (int i = 0; i < 10; ++i) {
            const AdviceDialog dialog(*m_context, nullptr, argumentText);
            // Each random pick must be a catalogue advice and leave Next enabled.
            QVERIFY(table.contains(adviceText(dialog)));
            QVERIFY(nextButton(dialog)->isEnabled());
            seen.insert(adviceText(dialog));
            // The generator is seeded from the millisecond clock: let it move on.
            const qint64 seeded = QDateTime::currentMSecsSinceEpoch();
            QTRY_VERIFY(QDateTime::currentMSecsSinceEpoch() > seeded);
        }
        // Ten dialogs with distinct seeds must show at least two different advices.
        QVERIFY2(seen.size() > 1, "ten dialogs all showed the same advice");
    }

    void nextGivesTwoMoreAdvicesThenTheMessage()
    {
        const AdviceDialog dialog(*m_context, nullptr, QString());
        const QSet<QString> table = advices();
        QPushButton *next = nextButton(dialog);

        // Two Next presses each show another catalogue advice with Next still enabled.
        QTest::mouseClick(next, Qt::LeftButton);
        QVERIFY(table.contains(adviceText(dialog)));
        QVERIFY(next->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
        QVERIFY(table.contains(adviceText(dialog)));
        QVERIFY(next->isEnabled());

        // The third press shows a fixed closing message, which is not in the catalogue, and
        // disables Next.
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(adviceText(dialog),
                 QStringLiteral(
                     "一度にそんなにたくさん見るなんて、楽しみが無くなってしまうでしょ?次回起動時までのお楽しみ。♪"));
        QVERIFY(!next->isEnabled());
    }

    // The text box is no Tab stop, so the advice is the description of the dialog (read as it
    // opens) and of its Tab stops (read as they take the focus).
    void adviceIsToldWhenTheDialogOpens()
    {
        AdviceDialog dialog(*m_context, nullptr, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QString advice = adviceText(dialog);
        QVERIFY(advices().contains(advice));
        // The dialog and each of its three Tab stops carry the advice as their accessible
        // description.
        for (QWidget *widget :
             std::initializer_list<QWidget *>{&dialog, control<QPushButton>(dialog, "okButton"), nextButton(dialog),
                                              control<QCheckBox>(dialog, "adviceCheck")}) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(face);
            QCOMPARE(face->text(QAccessible::Description), advice);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(&dialog)->role(), QAccessible::Dialog);
        // Click focus only keeps the text box out of the Tab order while it can still be clicked.
        QCOMPARE(control<QPlainTextEdit>(dialog, "adviceText")->focusPolicy(), Qt::ClickFocus);
    }

    // After each Next the dialog and its Tab stops describe the new text, the focused control
    // among them, since a screen reader speaks a new description of the control with the focus.
    // Where the platform has accessibility (not Qt 6.4's offscreen one, whose QAccessible stays
    // inactive and calls no update handler), each change is told once per object, with the text.
    void nextTellsTheNewAdviceOnce()
    {
        QAccessible::installUpdateHandler(&recordEvent);
        // The handler is installed before the dialog exists so no event of the dialog is missed;
        // the list is cleared before each press anyway.
        QAccessible::setActive(true);
        AdviceDialog dialog(*m_context, nullptr, QString());
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QPushButton *next = nextButton(dialog);
        QPushButton *ok = control<QPushButton>(dialog, "okButton");
        QCheckBox *check = control<QCheckBox>(dialog, "adviceCheck");
        for (int press = 1; press <= 3; ++press) {
            g_descriptionChanges.clear();
            // Focus goes to Next before each press, so Next is the focused control whose
            // description is checked after the press.
            next->setFocus();
            const QString before = adviceText(dialog);
            QTest::keyClick(next, Qt::Key_Space);
            const QString shown = adviceText(dialog);
            // Each press must change the text; the third one replaces the last advice with the
            // closing message.
            QVERIFY(shown != before);
            for (QWidget *widget : std::initializer_list<QWidget *>{&dialog, ok, next, check})
                QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description), shown);
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            QCOMPARE(QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Description), shown);
            // Where QAccessible stays inactive no events arrive, so only the descriptions are
            // checked.
            if (QAccessible::isActive()) {
                const QList<QPair<QObject *, QString>> expected{{&dialog, shown},
                                                                {ok, shown},
                                                                {next, shown},
                                                                {check, shown}};
                // Order and count both matter: exactly one event each, for the dialog, OK, Next
                // and the check box, in that order.
                QCOMPARE(g_descriptionChanges, expected);
            }
        }
        // After three presses Next is disabled and the text is the closing message, outside the
        // catalogue.
        QVERIFY(!next->isEnabled());
        QVERIFY(!advices().contains(adviceText(dialog)));
        // Removing the handler stops later tests from appending to the shared list.
        QAccessible::installUpdateHandler(nullptr);
    }

    void checkBoxWritesTheOptionAtOnce_data()
    {
        QTest::addColumn<bool>("initial");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }

    void checkBoxWritesTheOptionAtOnce()
    {
        QFETCH(bool, initial);
        m_context->appState().tokaloAdvice = initial;
        AdviceDialog dialog(*m_context, nullptr, QString());
        auto *check = control<QCheckBox>(dialog, "adviceCheck");
        QCOMPARE(check->isChecked(), initial);

        // The option follows each click at once, without closing the dialog, and a second click
        // restores it.
        QTest::mouseClick(check, Qt::LeftButton);
        QCOMPARE(m_context->appState().tokaloAdvice, !initial);
        QTest::mouseClick(check, Qt::LeftButton);
        QCOMPARE(m_context->appState().tokaloAdvice, initial);
    }

    void uncheckedThenEscapeKeepsTheGreetingOff()
    {
        AdviceDialog dialog(*m_context, nullptr, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(control<QCheckBox>(dialog, "adviceCheck"), Qt::LeftButton);
        // Escape rejects the dialog, yet the cleared option stays cleared, so cancelling does not
        // undo the check box.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTRY_VERIFY(!dialog.isVisible());
        QVERIFY(!m_context->appState().tokaloAdvice);
    }

    void enterAndEscapeClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        // Keys are stored as ints and cast back to Qt::Key when sent.
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(QDialog::Accepted);
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }

    void enterAndEscapeClose()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        AdviceDialog dialog(*m_context, nullptr, QString());
        // QDialog::Rejected is 0, the initial result, so starting from -1 makes the Escape row
        // prove that the key set it.
        dialog.setResult(-1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // OK holds the focus on opening, so the key goes to it as a user's press would.
        QCOMPARE(dialog.focusWidget(), control<QPushButton>(dialog, "okButton"));
        QTest::keyClick(dialog.focusWidget(), Qt::Key(key));
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
    }

    void helpNumbers()
    {
        const AdviceDialog dialog(*m_context, nullptr, QString());
        // Help numbers are dynamic properties; a missing one reads as 0 through toInt and fails
        // the compare.
        QCOMPARE(dialog.property("HelpContextID").toInt(), 400);
        QCOMPARE(control<PictureBox>(dialog, "framePicture")->property("WhatsThisHelpID").toInt(), 405);
        QCOMPARE(control<QPushButton>(dialog, "okButton")->property("WhatsThisHelpID").toInt(), 401);
        QCOMPARE(nextButton(dialog)->property("WhatsThisHelpID").toInt(), 402);
        QCOMPARE(control<QCheckBox>(dialog, "adviceCheck")->property("WhatsThisHelpID").toInt(), 704);
    }

    void centredOverTheMainWindow()
    {
        QWidget main;
        main.setGeometry(100, 80, 600, 400);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        AdviceDialog dialog(*m_context, &main, QString());
        dialog.show();
        // The frame geometry can still change after exposure, so the centres are compared with
        // QTRY_ and a tolerance of 2 pixels summed over x and y.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Placed by its outer size, which is known only once it is framed.
        QTRY_VERIFY2((dialog.frameGeometry().center() - main.frameGeometry().center()).manhattanLength() <= 2,
                     qPrintable(QStringLiteral("%1,%2")
                                    .arg(dialog.frameGeometry().center().x())
                                    .arg(dialog.frameGeometry().center().y())));
    }

    void centredOnTheScreenWhenTheMainWindowIsMinimised()
    {
        QWidget main;
        main.setGeometry(0, 0, 300, 200);
        main.showMinimized();
        QTRY_VERIFY(main.isMinimized());
        AdviceDialog dialog(*m_context, &main, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The primary screen's geometry is the reference when the owner is minimised.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QTRY_VERIFY2((dialog.frameGeometry().center() - screen.center()).manhattanLength() <= 2,
                     qPrintable(QStringLiteral("%1,%2")
                                    .arg(dialog.frameGeometry().center().x())
                                    .arg(dialog.frameGeometry().center().y())));
        // Over the minimised window's placement it would sit near the top-left corner instead.
        QVERIFY(dialog.y() > 100);
    }

    void frameIsDrawnInsideTheClientArea()
    {
        AdviceDialog dialog(*m_context, nullptr, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The grab holds the client area only, so the frame lines checked are ones the dialog
        // paints itself.
        const QImage shot = dialog.grab().toImage();
        const QPalette palette = dialog.palette();
        // A raised line round the edge and a sunken one 5 pixels in.
        QCOMPARE(shot.pixelColor(2, 0).rgb(), palette.color(QPalette::Light).rgb());
        QCOMPARE(shot.pixelColor(2, dialog.height() - 1).rgb(), palette.color(QPalette::Dark).rgb());
        // Five pixels in the colours swap, Dark on top and Light below, giving the sunken line.
        QCOMPARE(shot.pixelColor(8, 5).rgb(), palette.color(QPalette::Dark).rgb());
        QCOMPARE(shot.pixelColor(8, dialog.height() - 6).rgb(), palette.color(QPalette::Light).rgb());
    }
};

// QTEST_MAIN creates a QApplication, which the widgets here need.
QTEST_MAIN(TestAdviceDialog)
#include "test_AdviceDialog.moc"
