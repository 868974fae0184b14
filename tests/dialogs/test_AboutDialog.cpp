/*
 * Checks AboutDialog against a fake desktop and a recording sound player, so no program is started
 * and no link is opened. Before each test, init builds a fresh AppContext and a shown main window
 * with a red icon and a help number. Each test then builds the dialog from these and reads its
 * children by object name. fakeDesktop() supplies a SystemInfoFinder that finds only the programs
 * in m_installed, under /opt/, plus a starter that logs and reports success and an opener that
 * logs and reports failure. The tests cover texts per language, the layout chain, the etched rule,
 * links, accessibility, keys, help numbers and the surprise on the third double-click.
 */
#include "RecordingSound.h"
#include "core/AppContext.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/AboutTexts.h"
#include "platform/ScreenUnits.h"
#include "platform/SystemInfo.h"
#include "platform/ToolkitVersion.h"

#include <QAccessible>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

namespace {
// These are the six text labels that the layout and surprise tests treat alike. The icon and the
// two buttons are checked on their own.
const QStringList Labels = {"titleLabel",     "copyrightLabel", "counterLabel",
                            "osVersionLabel", "mailLabel",      "homePageLabel"};
}

// The about box: texts, layout chain, links, the system-information button and the surprise.
class TestAboutDialog : public QObject {
    Q_OBJECT

private:
    // Recreated in init, so every test starts from the same language, counter and click count.
    std::unique_ptr<AppContext> m_context;
    QWidget *m_main = nullptr;
    // Holds the names of the sounds played in events. init resets it and hands it to the context.
    RecordingSound m_sound;
    // Read when fakeDesktop() is called, so a test must set it before building the dialog.
    QStringList m_installed;
    // m_started and m_opened log what the dialog asked to run or open, and init clears both.
    QStringList m_started;
    QList<QUrl> m_opened;

    // Nothing outside the test is started or opened.
    AboutDialog::Desktop fakeDesktop()
    {
        // The list is copied into the finder's lambda, so changing m_installed later does not
        // change an existing finder.
        const QStringList installed = m_installed;
        return {SystemInfoFinder(SystemInfoFinder::knownPrograms(),
                                 [installed](const QString &program) {
                                     return installed.contains(program) ? QStringLiteral("/opt/") + program : QString();
                                 }),
                [this](const QString &program) {
                    m_started.append(program);
                    return true;
                },
                [this](const QUrl &url) {
                    m_opened.append(url);
                    // The opener reports failure, yet linksOpenAndTurnMagenta still expects the
                    // clicked link to turn magenta.
                    return false;
                }};
    }

    template <class T = QLabel>
    static T *control(const AboutDialog &dialog, const QString &name)
    {
        // qFatal ends the run at once on an unknown name, so callers use the pointer without
        // checking it.
        T *widget = dialog.findChild<T *>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }

    static int bottomOf(const QWidget *w) { return w->y() + w->height(); }
    static int rightOf(const QWidget *w) { return w->x() + w->width(); }

    static void showAndWait(AboutDialog &dialog)
    {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }

    static QIcon redIcon()
    {
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::red);
        return QIcon(pixmap);
    }

private slots:
    void init()
    {
        m_context = std::make_unique<AppContext>();
        m_context->settingsSection = QStringLiteral("Tokalo Tokalo");
        m_context->copyrightYears = QStringLiteral("2025-2026");
        m_context->authorName = QStringLiteral("Tokalo Project");
        m_context->appState().language = Language::Japanese;
        m_context->appState().tokaloCount = 1234567;
        m_context->eggClicks = 0;
        m_main = new QWidget;
        m_main->setWindowIcon(redIcon());
        m_main->setGeometry(50, 40, 700, 500);
        // The 500 lets the surprise test see the main window's help number change to 1500.
        m_main->setProperty("HelpContextID", 500);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
        // One known program is installed by default, so the system-information button starts out
        // enabled.
        m_installed = {QStringLiteral("kinfocenter")};
        m_started.clear();
        m_opened.clear();
        m_sound = RecordingSound();
        m_context->setSoundPlayer(&m_sound);
    }

    void cleanup()
    {
        delete m_main;
        m_main = nullptr;
    }

    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Japanese") << false;
        QTest::newRow("English") << true;
    }

    void textsFollowTheLanguage()
    {
        QFETCH(bool, english);
        m_context->appState().language = english ? Language::English : Language::Japanese;
        const AboutDialog dialog(*m_context, m_main, fakeDesktop());
        // AboutTexts gives the expected strings for the same language and author, so the test does
        // not repeat them.
        const AboutTexts texts(m_context->appState().language, m_context->authorName);

        QCOMPARE(dialog.windowTitle(), texts.caption());
        QCOMPARE(control(dialog, "titleLabel")->text(), texts.title());
        QCOMPARE(control(dialog, "copyrightLabel")->text(), QStringLiteral("Copyright (C) 2025-2026 Tokalo Project"));
        QCOMPARE(control(dialog, "counterLabel")->text(), texts.counter(1234567, QLocale::system()));
        QCOMPARE(control(dialog, "osVersionLabel")->text(),
                 QStringLiteral("OS : ") + SystemInfo().osName() + QLatin1Char('\n')
                     + ToolkitVersion().shellPlatformType());
        QCOMPARE(control(dialog, "mailLabel")->text(), QStringLiteral("E-Mail : tokalo@example.org"));
        QCOMPARE(control(dialog, "mailLabel")->toolTip(), texts.mailTip());
        QCOMPARE(control(dialog, "homePageLabel")->text(), QStringLiteral("HomePage : https://tokalo.example.org/"));
        QCOMPARE(control(dialog, "homePageLabel")->toolTip(), texts.homePageTip());
        QCOMPARE(control<QPushButton>(dialog, "systemInfoButton")->text(), texts.sysInfoCaption());
        QCOMPARE(control<QPushButton>(dialog, "okButton")->text(), QStringLiteral("OK"));
        QVERIFY(control(dialog, "titleLabel")->alignment() & Qt::AlignRight);
    }

    void counterUsesTheUsersGrouping()
    {
        m_context->appState().tokaloCount = 0;
        m_context->appState().language = Language::English;
        const AboutDialog english(*m_context, m_main, fakeDesktop());
        // With a count of 0, the English counter has nothing after the colon, while the Japanese
        // one shows the 0.
        QCOMPARE(control(english, "counterLabel")->text(), QStringLiteral("Pressed Tokalo Tokalo : "));
        m_context->appState().language = Language::Japanese;
        const AboutDialog japanese(*m_context, m_main, fakeDesktop());
        QCOMPARE(control(japanese, "counterLabel")->text(), QStringLiteral("潰したTokalo : 0 個"));
    }

    void iconIsTheMainWindowsIcon()
    {
        const AboutDialog dialog(*m_context, m_main, fakeDesktop());
        const QLabel *icon = control(dialog, "iconLabel");
        QCOMPARE(icon->geometry(), QRect(8, 8, 32, 32));
        // A red pixel at the centre shows that the icon is taken from the main window's icon.
        QCOMPARE(icon->pixmap().toImage().pixelColor(16, 16), QColor(Qt::red));
    }

    void layoutChain_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Japanese") << false;
        QTest::newRow("English") << true;
    }

    void layoutChain()
    {
        QFETCH(bool, english);
        m_context->appState().language = english ? Language::English : Language::Japanese;
        const AboutDialog dialog(*m_context, m_main, fakeDesktop());
        const QLabel *icon = control(dialog, "iconLabel");
        const QLabel *title = control(dialog, "titleLabel");
        const QLabel *copyright = control(dialog, "copyrightLabel");
        const QLabel *counter = control(dialog, "counterLabel");
        const QLabel *os = control(dialog, "osVersionLabel");
        const QLabel *mail = control(dialog, "mailLabel");
        const QLabel *homePage = control(dialog, "homePageLabel");
        const auto *ok = control<QPushButton>(dialog, "okButton");
        const auto *sysInfo = control<QPushButton>(dialog, "systemInfoButton");

        // Each label sits 8 pixels below the one before it, and the title sits 16 pixels right of
        // the icon. The links start at the icon's x, 16 pixels below the OS label. OK is 8 pixels
        // right of the home-page label and level with the mail label, and the system-information
        // button is 8 pixels below OK.
        QCOMPARE(title->pos(), QPoint(rightOf(icon) + 16, icon->y()));
        QCOMPARE(copyright->pos(), QPoint(title->x(), bottomOf(title) + 8));
        QCOMPARE(counter->pos(), QPoint(copyright->x(), bottomOf(copyright) + 8));
        QCOMPARE(os->pos(), QPoint(counter->x(), bottomOf(counter) + 8));
        QCOMPARE(mail->pos(), QPoint(icon->x(), bottomOf(os) + 16));
        QCOMPARE(homePage->pos(), QPoint(mail->x(), bottomOf(mail) + 8));
        QCOMPARE(ok->pos(), QPoint(rightOf(homePage) + 8, mail->y()));
        QCOMPARE(sysInfo->pos(), QPoint(ok->x(), bottomOf(ok) + 8));
        // Both buttons share one size, converted from screen units separately on each axis.
        const QSize button(ScreenUnits::toPixelsX(1665), ScreenUnits::toPixelsY(345));
        QCOMPARE(ok->size(), button);
        QCOMPARE(sysInfo->size(), button);

        // Every label shows its whole text.
        for (const QString &name : Labels) {
            const QLabel *label = control(dialog, name);
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(name));
            QVERIFY2(rightOf(label) + 8 <= dialog.width(), qPrintable(name));
        }
        // Sized from the lower button, unless a label reaches further.
        int right = rightOf(sysInfo);
        for (const QString &name : Labels)
            right = qMax(right, rightOf(control(dialog, name)));
        // The dialog keeps an 8-pixel margin to the right of its furthest child and below the
        // lower button.
        QCOMPARE(dialog.size(), QSize(right + 8, bottomOf(sysInfo) + 8));
    }

    // The rule is two pixel rows: the Dark colour 8 pixels below the OS label, with the Light
    // colour under it. It runs from x = 8 to the OK button's right edge. The pixel just past that
    // edge and the row above the rule must show the Button colour.
    void etchedRuleRunsAboveTheLinks()
    {
        AboutDialog dialog(*m_context, m_main, fakeDesktop());
        showAndWait(dialog);
        const QImage shot = dialog.grab().toImage();
        const QLabel *os = control(dialog, "osVersionLabel");
        const auto *ok = control<QPushButton>(dialog, "okButton");
        const QRgb shadow = dialog.palette().color(QPalette::Dark).rgb();
        const QRgb highlight = dialog.palette().color(QPalette::Light).rgb();
        const QRgb face = dialog.palette().color(QPalette::Button).rgb();
        const int y = bottomOf(os) + 8;
        for (int x : {8, 100, rightOf(ok) - 1}) {
            QCOMPARE(shot.pixel(x, y), shadow);
            QCOMPARE(shot.pixel(x, y + 1), highlight);
        }
        QCOMPARE(shot.pixel(rightOf(ok), y), face);
        QCOMPARE(shot.pixel(100, y - 1), face);
    }

    void systemInfoButton_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("path");
        // With two known programs installed, the expected path is hardinfo's. With none installed,
        // the path is empty and the button is disabled.
        QTest::newRow("found") << QStringList{"mate-system-monitor", "hardinfo"} << "/opt/hardinfo";
        QTest::newRow("none") << QStringList{} << "";
    }

    void systemInfoButton()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, path);
        m_installed = installed;
        AboutDialog dialog(*m_context, m_main, fakeDesktop());
        showAndWait(dialog);
        auto *button = control<QPushButton>(dialog, "systemInfoButton");
        QCOMPARE(dialog.systemInfoPath(), path);
        QCOMPARE(button->isEnabled(), !path.isEmpty());

        // A click starts the found program and leaves the dialog open. A disabled button starts
        // nothing.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(m_started, path.isEmpty() ? QStringList() : QStringList{path});
        QVERIFY(dialog.isVisible());
    }

    void linksLookLikeLinks()
    {
        const AboutDialog dialog(*m_context, m_main, fakeDesktop());
        for (const char *name : {"mailLabel", "homePageLabel"}) {
            const QLabel *link = control(dialog, QString::fromLatin1(name));
            QVERIFY(link->font().underline());
            // Links are underlined, pure blue, and use a bitmap cursor whose hot spot is at (6,
            // 1).
            QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            QCOMPARE(link->cursor().shape(), Qt::BitmapCursor);
            QCOMPARE(link->cursor().hotSpot(), QPoint(6, 1));
        }
        QVERIFY(!control(dialog, "counterLabel")->font().underline());
    }

    void linksOpenAndTurnMagenta()
    {
        AboutDialog dialog(*m_context, m_main, fakeDesktop());
        showAndWait(dialog);
        QLabel *mail = control(dialog, "mailLabel");
        QLabel *homePage = control(dialog, "homePageLabel");
        const QColor blue(0, 0, 255);
        const QColor magenta(255, 0, 255);

        // A left click opens that label's URL and turns only that label magenta.
        QTest::mouseClick(mail, Qt::LeftButton);
        QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral("mailto:tokalo@example.org"))});
        QCOMPARE(mail->palette().color(QPalette::WindowText), magenta);
        QCOMPARE(homePage->palette().color(QPalette::WindowText), blue);

        QTest::mouseClick(homePage, Qt::LeftButton);
        QCOMPARE(m_opened.size(), 2);
        QCOMPARE(m_opened.last(), QUrl(QStringLiteral("https://tokalo.example.org/")));
        QCOMPARE(homePage->palette().color(QPalette::WindowText), magenta);

        // Other labels and the right button do nothing.
        QTest::mouseClick(control(dialog, "counterLabel"), Qt::LeftButton);
        QTest::mouseClick(mail, Qt::RightButton);
        QCOMPARE(m_opened.size(), 2);
    }

    // A screen reader meets each link as a link named by its text and described by its tip; its
    // press action opens it as a click does.
    void linksAreAccessibleLinksThatOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("english");
        // Both languages are covered, because the label's text and tip, which become the name and
        // description, differ between them.
        for (const bool english : {false, true}) {
            const char *language = english ? "English" : "Japanese";
            QTest::addRow("mail in %s", language)
                << QStringLiteral("mailLabel") << QUrl(QStringLiteral("mailto:tokalo@example.org")) << english;
            QTest::addRow("home page in %s", language)
                << QStringLiteral("homePageLabel") << QUrl(QStringLiteral("https://tokalo.example.org/")) << english;
        }
    }

    void linksAreAccessibleLinksThatOpen()
    {
        QFETCH(QString, name);
        QFETCH(QUrl, url);
        QFETCH(bool, english);
        m_context->appState().language = english ? Language::English : Language::Japanese;
        AboutDialog dialog(*m_context, m_main, fakeDesktop());
        showAndWait(dialog);
        QLabel *link = control(dialog, name);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(link);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Link);
        QVERIFY(!link->text().isEmpty());
        QCOMPARE(face->text(QAccessible::Name), link->text());
        QVERIFY(!link->toolTip().isEmpty());
        QCOMPARE(face->text(QAccessible::Description), link->toolTip());
        QVERIFY(face->state().focusable);
        QVERIFY(face->state().linked);
        QAccessibleActionInterface *actions = face->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());

        // The press action opens the URL once and turns the link magenta, as a click does.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(m_opened, QList<QUrl>{url});
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(255, 0, 255));

        // Its focus action gives it the focus, as Tab does.
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
        actions->doAction(QAccessibleActionInterface::setFocusAction());
        // Focus can arrive only after events are processed, hence the retrying check. The focus
        // action must not open the link a second time.
        QTRY_VERIFY(link->hasFocus());
        QVERIFY(face->state().focused);
        QCOMPARE(m_opened.size(), 1);
    }

    void enterAndEscapeClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }

    void enterAndEscapeClose()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        AboutDialog dialog(*m_context, m_main, fakeDesktop());
        // Setting the result to -1 first means the result compared later can only have come from
        // the key press.
        dialog.setResult(-1);
        showAndWait(dialog);
        // OK has the focus on opening, so Enter accepts and Escape rejects. Neither key starts the
        // system-information program.
        QCOMPARE(dialog.focusWidget(), control<QPushButton>(dialog, "okButton"));
        QTest::keyClick(dialog.focusWidget(), Qt::Key(key));
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
        QVERIFY(m_started.isEmpty());
    }

    void helpNumbers()
    {
        // The dialog and some of its children carry their help numbers as dynamic properties.
        const AboutDialog dialog(*m_context, m_main, fakeDesktop());
        QCOMPARE(dialog.property("HelpContextID").toInt(), 900);
        QCOMPARE(control(dialog, "iconLabel")->property("WhatsThisHelpID").toInt(), 902);
        QCOMPARE(control(dialog, "copyrightLabel")->property("WhatsThisHelpID").toInt(), 903);
        QCOMPARE(control(dialog, "counterLabel")->property("WhatsThisHelpID").toInt(), 904);
        QCOMPARE(control<QPushButton>(dialog, "okButton")->property("WhatsThisHelpID").toInt(), 401);
    }

    // fromToolbar is the click count the context already holds, and clicks in the dialog add to it
    // until the count reaches three.
    void surpriseComesOnTheThirdDoubleClick_data()
    {
        QTest::addColumn<int>("fromToolbar");
        QTest::newRow("none from the toolbar") << 0;
        QTest::newRow("one from the toolbar") << 1;
        QTest::newRow("two from the toolbar") << 2;
    }

    void surpriseComesOnTheThirdDoubleClick()
    {
        QFETCH(int, fromToolbar);
        m_context->eggClicks = qint16(fromToolbar);
        AboutDialog dialog(*m_context, m_main, fakeDesktop());
        showAndWait(dialog);
        QLabel *icon = control(dialog, "iconLabel");
        const QSize before = dialog.size();

        // Each click before the third raises the count by one, hides nothing, keeps the size and
        // plays no sound.
        for (int click = fromToolbar; click < 2; ++click) {
            QTest::mouseDClick(icon, Qt::LeftButton);
            QCOMPARE(m_context->eggClicks, qint16(click + 1));
            QVERIFY(!control(dialog, "counterLabel")->isHidden());
            QCOMPARE(dialog.size(), before);
        }
        QVERIFY(m_sound.events.isEmpty());

        // The third click resets the count to 0 and hides the labels and the system-information
        // button. The icon becomes 240 × 240 and fills the dialog, and OK moves to 16 pixels in
        // from the top right. The main window's help number becomes 1500, SystemStart plays once,
        // and the dialog is centred over the main window.
        QTest::mouseDClick(icon, Qt::LeftButton);
        QCOMPARE(m_context->eggClicks, qint16(0));
        for (const QString &name : Labels)
            QVERIFY2(control(dialog, name)->isHidden(), qPrintable(name));
        QVERIFY(control<QPushButton>(dialog, "systemInfoButton")->isHidden());
        QVERIFY(icon->isVisible());
        QCOMPARE(icon->geometry(), QRect(0, 0, 240, 240));
        QCOMPARE(icon->pixmap().size(), QSize(240, 240));
        QCOMPARE(icon->property("WhatsThisHelpID").toInt(), 1600);
        QCOMPARE(dialog.size(), QSize(240, 240));
        const auto *ok = control<QPushButton>(dialog, "okButton");
        QVERIFY(ok->isVisible());
        QCOMPARE(ok->pos(), QPoint(240 - ok->width() - 16, 16));
        QCOMPARE(m_main->property("HelpContextID").toInt(), 1500);
        QCOMPARE(m_sound.events, QStringList{QStringLiteral("SystemStart")});
        const QPoint offset = dialog.frameGeometry().center() - m_main->frameGeometry().center();
        // A distance of up to 2 pixels allows for rounding when the dialog is centred.
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    }

    void doubleClicksAfterTheSurpriseDoNothing()
    {
        m_context->eggClicks = 2;
        AboutDialog dialog(*m_context, m_main, fakeDesktop());
        showAndWait(dialog);
        QLabel *icon = control(dialog, "iconLabel");
        QTest::mouseDClick(icon, Qt::LeftButton);
        QCOMPARE(m_sound.events.size(), 1);

        // After the surprise, four more double-clicks leave the count at 0, play nothing and keep
        // the 240 × 240 size.
        for (int i = 0; i < 4; ++i)
            QTest::mouseDClick(icon, Qt::LeftButton);
        QCOMPARE(m_context->eggClicks, qint16(0));
        QCOMPARE(m_sound.events.size(), 1);
        QCOMPARE(dialog.size(), QSize(240, 240));
    }

    // The first dialog ends in the surprise. The second opens in its normal form, and its first
    // double-click counts from 0 to 1.
    void eachOpeningStartsWithoutTheSurprise()
    {
        {
            m_context->eggClicks = 2;
            AboutDialog first(*m_context, m_main, fakeDesktop());
            showAndWait(first);
            QTest::mouseDClick(control(first, "iconLabel"), Qt::LeftButton);
            QVERIFY(control(first, "counterLabel")->isHidden());
        }
        // The count goes on across openings; the surprise itself does not stay.
        AboutDialog second(*m_context, m_main, fakeDesktop());
        showAndWait(second);
        QTest::mouseDClick(control(second, "iconLabel"), Qt::LeftButton);
        QCOMPARE(m_context->eggClicks, qint16(1));
        QVERIFY(!control(second, "counterLabel")->isHidden());
        QCOMPARE(control(second, "iconLabel")->size(), QSize(32, 32));
        QVERIFY(control<QPushButton>(second, "systemInfoButton")->isEnabled());
    }
};

// Creates a QApplication, which the widgets need.
QTEST_MAIN(TestAboutDialog)
#include "test_AboutDialog.moc"
