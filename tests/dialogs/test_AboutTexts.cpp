#include "dialogs/AboutTexts.h"

#include <QtTest>

// The about box's texts in both languages; counters with a forced grouping separator.
class TestAboutTexts : public QObject {
    Q_OBJECT

private:
    const QString m_section = QStringLiteral("Tokalo Tokalo");
    const QString m_author = QStringLiteral("Tokalo Project");

    AboutTexts texts(bool english) const { return AboutTexts(english, m_section, m_author); }

private slots:
    void counter_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("expected");

        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("English 0") << true << us << qint64(0) << "Pressed Tokalo Tokalo : ";
        QTest::newRow("English 1") << true << us << qint64(1) << "Pressed Tokalo Tokalo : 1";
        QTest::newRow("English 999") << true << us << qint64(999) << "Pressed Tokalo Tokalo : 999";
        QTest::newRow("English 1000") << true << us << qint64(1000) << "Pressed Tokalo Tokalo : 1,000";
        QTest::newRow("English 1234567") << true << us << qint64(1234567) << "Pressed Tokalo Tokalo : 1,234,567";
        QTest::newRow("Japanese 0") << false << us << qint64(0) << "潰したTokalo : 0 個";
        QTest::newRow("Japanese 1") << false << us << qint64(1) << "潰したTokalo : 1 個";
        QTest::newRow("Japanese 1234567") << false << us << qint64(1234567) << "潰したTokalo : 1,234,567 個";
        QTest::newRow("Japanese largest") << false << us << qint64(99'999'999'999'999)
                                          << "潰したTokalo : 99,999,999,999,999 個";
        QTest::newRow("user's separator") << true << german << qint64(1234567) << "Pressed Tokalo Tokalo : 1.234.567";
        QTest::newRow("user's separator, Japanese") << false << german << qint64(1234567) << "潰したTokalo : 1.234.567 個";
    }

    void counter()
    {
        QFETCH(bool, english);
        QFETCH(QLocale, locale);
        QFETCH(qint64, count);
        QFETCH(QString, expected);
        QCOMPARE(texts(english).counter(count, locale), expected);
    }

    void languageTexts_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("mailTip");
        QTest::addColumn<QString>("homePageTip");
        QTest::addColumn<QString>("sysInfo");

        QTest::newRow("English") << true << "About Tokalo Tokalo"
                                 << "Tokalo Tokalo for Linux Version 0.45 [Build:40]"
                                 << "If this click then you can mail to Tokalo Project."
                                 << "If this click then you can see Tokalo Project's HomePage."
                                 << "&System Info...";
        QTest::newRow("Japanese") << false << "Tokaloのバージョン情報"
                                  << "Tokalo for Linux\n Version 0.45 [Build:40]"
                                  << "ここをクリックすると、作者にメールを出すことができます。"
                                  << "ここをクリックすると、作者のホームページを見ることができます。"
                                  << "システム情報(&S)...";
    }

    void languageTexts()
    {
        QFETCH(bool, english);
        const AboutTexts t = texts(english);
        QTEST(t.caption(), "caption");
        QTEST(t.title(), "title");
        QTEST(t.mailTip(), "mailTip");
        QTEST(t.homePageTip(), "homePageTip");
        QTEST(t.sysInfoCaption(), "sysInfo");
    }

    void fixedTexts()
    {
        QCOMPARE(AboutTexts::copyright(QStringLiteral("2025-2026"), m_author),
                 QStringLiteral("Copyright (C) 2025-2026 Tokalo Project"));
        QCOMPARE(AboutTexts::osVersion(QStringLiteral("Debian GNU/Linux 12 (bookworm) (Linux 6.1.0)"),
                                       QStringLiteral("Qt Version 6.4.2")),
                 QStringLiteral("OS : Debian GNU/Linux 12 (bookworm) (Linux 6.1.0)\nQt Version 6.4.2"));
        QCOMPARE(AboutTexts::osVersion(QString(), QString()), QStringLiteral("OS : \n"));
        QCOMPARE(AboutTexts::mail(), QStringLiteral("E-Mail : tokalo@example.org"));
        QCOMPARE(AboutTexts::homePage(), QStringLiteral("HomePage : https://tokalo.example.org/"));
        QCOMPARE(AboutTexts::mailUrl(), QUrl(QStringLiteral("mailto:tokalo@example.org")));
        QCOMPARE(AboutTexts::homePageUrl(), QUrl(QStringLiteral("https://tokalo.example.org/")));
    }
};

QTEST_APPLESS_MAIN(TestAboutTexts)
#include "test_AboutTexts.moc"
