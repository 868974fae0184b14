/*
 * Checks AboutTexts, built from a Language and an author name, whose getters return the about
 * box's strings. Each data row names a language and its expected strings. The counter is formatted
 * with the QLocale passed in, so the grouping separator follows that locale while the wording
 * follows the language. Strings that do not depend on the language are checked once per language
 * to show both give the same result.
 */
#include "dialogs/AboutTexts.h"

#include <QtTest>

// The about box's texts in both languages; counters with a forced grouping separator.
class TestAboutTexts : public QObject {
    Q_OBJECT

private:
    // Every expected string that names the author is built from this value.
    const QString m_author = QStringLiteral("Tokalo Project");

    // A fresh AboutTexts per call, so no test sees state left by another.
    AboutTexts texts(Language language) const { return AboutTexts(language, m_author); }

private slots:
    void counter_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("expected");

        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        // In English a count of zero gives the label with nothing after the colon, while in
        // Japanese it still prints 0.
        QTest::newRow("English 0") << Language::English << us << qint64(0) << "Pressed Tokalo Tokalo : ";
        QTest::newRow("English 1") << Language::English << us << qint64(1) << "Pressed Tokalo Tokalo : 1";
        QTest::newRow("English 999") << Language::English << us << qint64(999) << "Pressed Tokalo Tokalo : 999";
        // From four digits on, the locale's grouping separator appears: 1000 with a US locale
        // gives 1,000.
        QTest::newRow("English 1000") << Language::English << us << qint64(1000) << "Pressed Tokalo Tokalo : 1,000";
        QTest::newRow("English 1234567") << Language::English << us << qint64(1234567)
                                         << "Pressed Tokalo Tokalo : 1,234,567";
        QTest::newRow("Japanese 0") << Language::Japanese << us << qint64(0) << "潰したTokalo : 0 個";
        QTest::newRow("Japanese 1") << Language::Japanese << us << qint64(1) << "潰したTokalo : 1 個";
        QTest::newRow("Japanese 1234567")
            << Language::Japanese << us << qint64(1234567) << "潰したTokalo : 1,234,567 個";
        // The largest count checked has fourteen digits, well inside qint64.
        QTest::newRow("Japanese largest")
            << Language::Japanese << us << qint64(99'999'999'999'999) << "潰したTokalo : 99,999,999,999,999 個";
        // With a German locale the same 1234567 gives 1.234.567 in either language, so the
        // separator comes from the locale argument, not from the language.
        QTest::newRow("user's separator")
            << Language::English << german << qint64(1234567) << "Pressed Tokalo Tokalo : 1.234.567";
        QTest::newRow("user's separator, Japanese")
            << Language::Japanese << german << qint64(1234567) << "潰したTokalo : 1.234.567 個";
    }

    void counter()
    {
        QFETCH(Language, language);
        QFETCH(QLocale, locale);
        QFETCH(qint64, count);
        QFETCH(QString, expected);
        QCOMPARE(texts(language).counter(count, locale), expected);
    }

    void languageTexts_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("mailTip");
        QTest::addColumn<QString>("homePageTip");
        QTest::addColumn<QString>("sysInfo");

        // The ampersand marks the mnemonic letter of the button caption, placed before the word in
        // English and in parentheses after the text in Japanese.
        QTest::newRow("English") << Language::English << "About Tokalo Tokalo"
                                 << "Tokalo Tokalo for Linux Version 0.45 [Build:40]"
                                 << "If this click then you can mail to Tokalo Project."
                                 << "If this click then you can see Tokalo Project's HomePage."
                                 << "&System Info...";
        // The Japanese title breaks the line and indents the version by one space.
        QTest::newRow("Japanese") << Language::Japanese << "Tokaloのバージョン情報"
                                  << "Tokalo for Linux\n Version 0.45 [Build:40]"
                                  << "ここをクリックすると、作者にメールを出すことができます。"
                                  << "ここをクリックすると、作者のホームページを見ることができます。"
                                  << "システム情報(&S)...";
    }

    void languageTexts()
    {
        QFETCH(Language, language);
        const AboutTexts t = texts(language);
        // QTEST compares with the column of that name in the current data row, so one row checks
        // all five getters.
        QTEST(t.caption(), "caption");
        QTEST(t.title(), "title");
        QTEST(t.mailTip(), "mailTip");
        QTEST(t.homePageTip(), "homePageTip");
        QTEST(t.sysInfoCaption(), "sysInfo");
    }

    void surprise_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("English") << Language::English << "Tokalo Tokalo for Linux"
                                 << "Please come and visit the author's home page: https://tokalo.example.org/\n"
                                    "tokalo@example.org\nTokalo Project";
        QTest::newRow("Japanese") << Language::Japanese << "Tokalo for Linux"
                                  << "作者のホームページにも遊びに来てください。https://tokalo.example.org/\n"
                                     "お待ちしています。\ntokalo@example.org\nTokalo Project";
    }

    void surprise()
    {
        QFETCH(Language, language);
        QTEST(texts(language).surpriseTitle(), "title");
        QTEST(texts(language).surpriseMessage(), "message");
    }

    void fixedTexts_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("English") << Language::English;
        QTest::newRow("Japanese") << Language::Japanese;
    }

    void fixedTexts()
    {
        QFETCH(Language, language);
        const AboutTexts t = texts(language);
        // The year range is passed through unchanged and only framed by the fixed wording.
        QCOMPARE(t.copyright(QStringLiteral("2025-2026")), QStringLiteral("Copyright (C) 2025-2026 Tokalo Project"));
        QCOMPARE(t.osVersion(QStringLiteral("Debian GNU/Linux 12 (bookworm) (Linux 6.1.0)"),
                             QStringLiteral("Qt Version 6.4.2")),
                 QStringLiteral("OS : Debian GNU/Linux 12 (bookworm) (Linux 6.1.0)\nQt Version 6.4.2"));
        // With empty inputs the fixed parts remain: the OS label and the newline between the two
        // values.
        QCOMPARE(t.osVersion(QString(), QString()), QStringLiteral("OS : \n"));
        QCOMPARE(t.mail(), QStringLiteral("E-Mail : tokalo@example.org"));
        QCOMPARE(t.homePage(), QStringLiteral("HomePage : https://tokalo.example.org/"));
        QCOMPARE(t.okCaption(), QStringLiteral("OK"));
        QCOMPARE(t.iconName(), QStringLiteral("Tokalo"));
        // mailUrl and homePageUrl are static and take no language, matching the mail and home page
        // lines above.
        QCOMPARE(AboutTexts::mailUrl(), QUrl(QStringLiteral("mailto:tokalo@example.org")));
        QCOMPARE(AboutTexts::homePageUrl(), QUrl(QStringLiteral("https://tokalo.example.org/")));
    }
};

QTEST_APPLESS_MAIN(TestAboutTexts)
#include "test_AboutTexts.moc"
