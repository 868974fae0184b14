#include "core/basTokalo.h"
#include "dialogs/AboutTexts.h"
#include "dialogs/frmAbout.h"
#include "platform/SoundBackend.h"
#include "platform/cSystem.h"
#include "platform/cVersion.h"
#include "platform/cWave.h"
#include "platform/cWindow.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

namespace {
// Records what would have been heard.
class SoundRecorder : public SoundBackend {
public:
    void playResource(int resourceId, double) override { resources.append(resourceId); }
    void playEvent(const QString &eventName) override { events.append(eventName); }
    void stop() override {}

    QList<int> resources;
    QStringList events;
};

const QStringList Labels = {"lblTitle", "lblCopyright", "lblCounter", "lblOSVersion", "lblMail", "lblHomePage"};
}

// The about box: texts, layout chain, links, the system-information button and the surprise.
class TestAboutDialog : public QObject {
    Q_OBJECT

private:
    QWidget *m_main = nullptr;
    SoundRecorder m_sound;
    QStringList m_installed;
    QStringList m_started;
    QList<QUrl> m_opened;

    // Nothing outside the test is started or opened.
    frmAbout::Desktop fakeDesktop()
    {
        const QStringList installed = m_installed;
        return {SystemInfoFinder(SystemInfoFinder::KnownPrograms(),
                                 [installed](const QString &program) {
                                     return installed.contains(program) ? QStringLiteral("/opt/") + program : QString();
                                 }),
                [this](const QString &program) { m_started.append(program); return true; },
                [this](const QUrl &url) { m_opened.append(url); return false; }};
    }

    template<class T = QLabel>
    static T *control(const frmAbout &dialog, const QString &name)
    {
        T *widget = dialog.findChild<T *>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }

    static int bottomOf(const QWidget *w) { return w->y() + w->height(); }
    static int rightOf(const QWidget *w) { return w->x() + w->width(); }

    static void showAndWait(frmAbout &dialog)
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
        basTokalo::SettingsSection = QStringLiteral("Tokalo Tokalo");
        basTokalo::CopyrightYears = QStringLiteral("2025-2026");
        basTokalo::AuthorName = QStringLiteral("Tokalo Project");
        basTokalo::appState().Language = false;
        basTokalo::appState().TokaloCount = 1234567;
        basTokalo::EggClicks = 0;
        m_main = new QWidget;
        m_main->setWindowIcon(redIcon());
        m_main->setGeometry(50, 40, 700, 500);
        m_main->setProperty("HelpContextID", 500);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
        m_installed = {QStringLiteral("kinfocenter")};
        m_started.clear();
        m_opened.clear();
        m_sound = SoundRecorder();
        cWave::setBackend(&m_sound);
    }

    void cleanup()
    {
        cWave::setBackend(nullptr);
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
        basTokalo::appState().Language = english;
        const frmAbout dialog(m_main, fakeDesktop());
        const AboutTexts texts(english, basTokalo::SettingsSection, basTokalo::AuthorName);

        QCOMPARE(dialog.windowTitle(), texts.Caption());
        QCOMPARE(control(dialog, "lblTitle")->text(), texts.Title());
        QCOMPARE(control(dialog, "lblCopyright")->text(), QStringLiteral("Copyright (C) 2025-2026 Tokalo Project"));
        QCOMPARE(control(dialog, "lblCounter")->text(), texts.Counter(1234567, QLocale::system()));
        QCOMPARE(control(dialog, "lblOSVersion")->text(),
                 QStringLiteral("OS : ") + cSystem().OSName() + QLatin1Char('\n') + cVersion().ShellPlatformType());
        QCOMPARE(control(dialog, "lblMail")->text(), QStringLiteral("E-Mail : tokalo@example.org"));
        QCOMPARE(control(dialog, "lblMail")->toolTip(), texts.MailTip());
        QCOMPARE(control(dialog, "lblHomePage")->text(), QStringLiteral("HomePage : https://tokalo.example.org/"));
        QCOMPARE(control(dialog, "lblHomePage")->toolTip(), texts.HomePageTip());
        QCOMPARE(control<QPushButton>(dialog, "cmdSysInfo")->text(), texts.SysInfoCaption());
        QCOMPARE(control<QPushButton>(dialog, "cmdOK")->text(), QStringLiteral("OK"));
        QVERIFY(control(dialog, "lblTitle")->alignment() & Qt::AlignRight);
    }

    void counterUsesTheUsersGrouping()
    {
        basTokalo::appState().TokaloCount = 0;
        basTokalo::appState().Language = true;
        const frmAbout english(m_main, fakeDesktop());
        QCOMPARE(control(english, "lblCounter")->text(), QStringLiteral("Pressed Tokalo Tokalo : "));
        basTokalo::appState().Language = false;
        const frmAbout japanese(m_main, fakeDesktop());
        QCOMPARE(control(japanese, "lblCounter")->text(), QStringLiteral("潰したTokalo : 0 個"));
    }

    void iconIsTheMainWindowsIcon()
    {
        const frmAbout dialog(m_main, fakeDesktop());
        const QLabel *icon = control(dialog, "imgIcon");
        QCOMPARE(icon->geometry(), QRect(8, 8, 32, 32));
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
        basTokalo::appState().Language = english;
        const frmAbout dialog(m_main, fakeDesktop());
        const QLabel *icon = control(dialog, "imgIcon");
        const QLabel *title = control(dialog, "lblTitle");
        const QLabel *copyright = control(dialog, "lblCopyright");
        const QLabel *counter = control(dialog, "lblCounter");
        const QLabel *os = control(dialog, "lblOSVersion");
        const QLabel *mail = control(dialog, "lblMail");
        const QLabel *homePage = control(dialog, "lblHomePage");
        const auto *ok = control<QPushButton>(dialog, "cmdOK");
        const auto *sysInfo = control<QPushButton>(dialog, "cmdSysInfo");

        QCOMPARE(title->pos(), QPoint(rightOf(icon) + 16, icon->y()));
        QCOMPARE(copyright->pos(), QPoint(title->x(), bottomOf(title) + 8));
        QCOMPARE(counter->pos(), QPoint(copyright->x(), bottomOf(copyright) + 8));
        QCOMPARE(os->pos(), QPoint(counter->x(), bottomOf(counter) + 8));
        QCOMPARE(mail->pos(), QPoint(icon->x(), bottomOf(os) + 16));
        QCOMPARE(homePage->pos(), QPoint(mail->x(), bottomOf(mail) + 8));
        QCOMPARE(ok->pos(), QPoint(rightOf(homePage) + 8, mail->y()));
        QCOMPARE(sysInfo->pos(), QPoint(ok->x(), bottomOf(ok) + 8));
        const QSize button(cWindow::toPixelsX(1665), cWindow::toPixelsY(345));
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
        QCOMPARE(dialog.size(), QSize(right + 8, bottomOf(sysInfo) + 8));
    }

    void etchedRuleRunsAboveTheLinks()
    {
        frmAbout dialog(m_main, fakeDesktop());
        showAndWait(dialog);
        const QImage shot = dialog.grab().toImage();
        const QLabel *os = control(dialog, "lblOSVersion");
        const auto *ok = control<QPushButton>(dialog, "cmdOK");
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
        QTest::newRow("found") << QStringList{"mate-system-monitor", "hardinfo"} << "/opt/hardinfo";
        QTest::newRow("none") << QStringList{} << "";
    }

    void systemInfoButton()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, path);
        m_installed = installed;
        frmAbout dialog(m_main, fakeDesktop());
        showAndWait(dialog);
        auto *button = control<QPushButton>(dialog, "cmdSysInfo");
        QCOMPARE(dialog.SystemInfoPath(), path);
        QCOMPARE(button->isEnabled(), !path.isEmpty());

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(m_started, path.isEmpty() ? QStringList() : QStringList{path});
        QVERIFY(dialog.isVisible());
    }

    void linksLookLikeLinks()
    {
        const frmAbout dialog(m_main, fakeDesktop());
        for (const char *name : {"lblMail", "lblHomePage"}) {
            const QLabel *link = control(dialog, QString::fromLatin1(name));
            QVERIFY(link->font().underline());
            QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            QCOMPARE(link->cursor().shape(), Qt::BitmapCursor);
            QCOMPARE(link->cursor().hotSpot(), QPoint(6, 1));
        }
        QVERIFY(!control(dialog, "lblCounter")->font().underline());
    }

    void linksOpenAndTurnMagenta()
    {
        frmAbout dialog(m_main, fakeDesktop());
        showAndWait(dialog);
        QLabel *mail = control(dialog, "lblMail");
        QLabel *homePage = control(dialog, "lblHomePage");
        const QColor blue(0, 0, 255);
        const QColor magenta(255, 0, 255);

        QTest::mouseClick(mail, Qt::LeftButton);
        QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral("mailto:tokalo@example.org"))});
        QCOMPARE(mail->palette().color(QPalette::WindowText), magenta);
        QCOMPARE(homePage->palette().color(QPalette::WindowText), blue);

        QTest::mouseClick(homePage, Qt::LeftButton);
        QCOMPARE(m_opened.size(), 2);
        QCOMPARE(m_opened.last(), QUrl(QStringLiteral("https://tokalo.example.org/")));
        QCOMPARE(homePage->palette().color(QPalette::WindowText), magenta);

        // Other labels and the right button do nothing.
        QTest::mouseClick(control(dialog, "lblCounter"), Qt::LeftButton);
        QTest::mouseClick(mail, Qt::RightButton);
        QCOMPARE(m_opened.size(), 2);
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
        frmAbout dialog(m_main, fakeDesktop());
        dialog.setResult(-1);
        showAndWait(dialog);
        QCOMPARE(dialog.focusWidget(), control<QPushButton>(dialog, "cmdOK"));
        QTest::keyClick(dialog.focusWidget(), Qt::Key(key));
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
        QVERIFY(m_started.isEmpty());
    }

    void helpNumbers()
    {
        const frmAbout dialog(m_main, fakeDesktop());
        QCOMPARE(dialog.property("HelpContextID").toInt(), 900);
        QCOMPARE(control(dialog, "imgIcon")->property("WhatsThisHelpID").toInt(), 902);
        QCOMPARE(control(dialog, "lblCopyright")->property("WhatsThisHelpID").toInt(), 903);
        QCOMPARE(control(dialog, "lblCounter")->property("WhatsThisHelpID").toInt(), 904);
        QCOMPARE(control<QPushButton>(dialog, "cmdOK")->property("WhatsThisHelpID").toInt(), 401);
    }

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
        basTokalo::EggClicks = qint16(fromToolbar);
        frmAbout dialog(m_main, fakeDesktop());
        showAndWait(dialog);
        QLabel *icon = control(dialog, "imgIcon");
        const QSize before = dialog.size();

        for (int click = fromToolbar; click < 2; ++click) {
            QTest::mouseDClick(icon, Qt::LeftButton);
            QCOMPARE(basTokalo::EggClicks, qint16(click + 1));
            QVERIFY(!control(dialog, "lblCounter")->isHidden());
            QCOMPARE(dialog.size(), before);
        }
        QVERIFY(m_sound.events.isEmpty());

        QTest::mouseDClick(icon, Qt::LeftButton);
        QCOMPARE(basTokalo::EggClicks, qint16(0));
        for (const QString &name : Labels)
            QVERIFY2(control(dialog, name)->isHidden(), qPrintable(name));
        QVERIFY(control<QPushButton>(dialog, "cmdSysInfo")->isHidden());
        QVERIFY(icon->isVisible());
        QCOMPARE(icon->geometry(), QRect(0, 0, 240, 240));
        QCOMPARE(icon->pixmap().size(), QSize(240, 240));
        QCOMPARE(icon->property("WhatsThisHelpID").toInt(), 1600);
        QCOMPARE(dialog.size(), QSize(240, 240));
        const auto *ok = control<QPushButton>(dialog, "cmdOK");
        QVERIFY(ok->isVisible());
        QCOMPARE(ok->pos(), QPoint(240 - ok->width() - 16, 16));
        QCOMPARE(m_main->property("HelpContextID").toInt(), 1500);
        QCOMPARE(m_sound.events, QStringList{QStringLiteral("SystemStart")});
        const QPoint offset = dialog.frameGeometry().center() - m_main->frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    }

    void doubleClicksAfterTheSurpriseDoNothing()
    {
        basTokalo::EggClicks = 2;
        frmAbout dialog(m_main, fakeDesktop());
        showAndWait(dialog);
        QLabel *icon = control(dialog, "imgIcon");
        QTest::mouseDClick(icon, Qt::LeftButton);
        QCOMPARE(m_sound.events.size(), 1);

        for (int i = 0; i < 4; ++i)
            QTest::mouseDClick(icon, Qt::LeftButton);
        QCOMPARE(basTokalo::EggClicks, qint16(0));
        QCOMPARE(m_sound.events.size(), 1);
        QCOMPARE(dialog.size(), QSize(240, 240));
    }

    void eachOpeningStartsWithoutTheSurprise()
    {
        {
            basTokalo::EggClicks = 2;
            frmAbout first(m_main, fakeDesktop());
            showAndWait(first);
            QTest::mouseDClick(control(first, "imgIcon"), Qt::LeftButton);
            QVERIFY(control(first, "lblCounter")->isHidden());
        }
        // The count goes on across openings; the surprise itself does not stay.
        frmAbout second(m_main, fakeDesktop());
        showAndWait(second);
        QTest::mouseDClick(control(second, "imgIcon"), Qt::LeftButton);
        QCOMPARE(basTokalo::EggClicks, qint16(1));
        QVERIFY(!control(second, "lblCounter")->isHidden());
        QCOMPARE(control(second, "imgIcon")->size(), QSize(32, 32));
        QVERIFY(control<QPushButton>(second, "cmdSysInfo")->isEnabled());
    }
};

QTEST_MAIN(TestAboutDialog)
#include "test_AboutDialog.moc"
