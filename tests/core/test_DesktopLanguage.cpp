/*
 * Checks DesktopLanguage::of, which takes the values of LC_ALL, LC_MESSAGES and LANG in that order
 * and maps the first one that is set to a Language. An empty QByteArray stands for a variable that
 * is not set. Only the language code before any territory, encoding or modifier counts. Chinese is
 * the exception: there the territory decides between SimplifiedChinese and English. Anything
 * unmatched, including C, gives English.
 */
#include "core/DesktopLanguage.h"

#include <QTest>

// Needed so Language can be a test column and be fetched.
Q_DECLARE_METATYPE(Language)

class TestDesktopLanguage : public QObject {
    Q_OBJECT
private slots:
    void theFirstLocaleVariableSetDecides_data();
    void theFirstLocaleVariableSetDecides();
};

void TestDesktopLanguage::theFirstLocaleVariableSetDecides_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<Language>("expected");
    // With all three variables unset the result is English.
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << Language::English;
    QTest::newRow("C") << QByteArray() << QByteArray() << QByteArray("C") << Language::English;
    // C and its UTF-8 form name no language and give English.
    QTest::newRow("C.UTF-8") << QByteArray() << QByteArray() << QByteArray("C.UTF-8") << Language::English;
    QTest::newRow("English") << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8") << Language::English;
    QTest::newRow("German") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << Language::German;
    QTest::newRow("Austrian German") << QByteArray() << QByteArray() << QByteArray("de_AT.UTF-8") << Language::German;
    QTest::newRow("French") << QByteArray() << QByteArray() << QByteArray("fr_FR.UTF-8") << Language::French;
    QTest::newRow("Canadian French") << QByteArray() << QByteArray() << QByteArray("fr_CA") << Language::French;
    QTest::newRow("Spanish") << QByteArray() << QByteArray() << QByteArray("es_ES.UTF-8") << Language::Spanish;
    QTest::newRow("Mexican Spanish") << QByteArray() << QByteArray() << QByteArray("es_MX.UTF-8") << Language::Spanish;
    // Both Portuguese territories map to BrazilianPortuguese.
    QTest::newRow("Brazilian Portuguese")
        << QByteArray() << QByteArray() << QByteArray("pt_BR.UTF-8") << Language::BrazilianPortuguese;
    QTest::newRow("Portugal's Portuguese")
        << QByteArray() << QByteArray() << QByteArray("pt_PT.UTF-8") << Language::BrazilianPortuguese;
    QTest::newRow("Chinese, mainland") << QByteArray() << QByteArray() << QByteArray("zh_CN.UTF-8")
                                       << Language::SimplifiedChinese;
    // The encoding after the dot is ignored, so GB18030 reads like UTF-8.
    QTest::newRow("Chinese, GB18030") << QByteArray() << QByteArray() << QByteArray("zh_CN.GB18030")
                                      << Language::SimplifiedChinese;
    QTest::newRow("Chinese, Singapore") << QByteArray() << QByteArray() << QByteArray("zh_SG.UTF-8")
                                        << Language::SimplifiedChinese;
    // A bare zh with no territory counts as simplified Chinese.
    QTest::newRow("zh alone") << QByteArray() << QByteArray() << QByteArray("zh") << Language::SimplifiedChinese;
    // Taiwan and Hong Kong are not taken as simplified Chinese and fall back to English.
    QTest::newRow("Chinese, Taiwan") << QByteArray() << QByteArray() << QByteArray("zh_TW.UTF-8") << Language::English;
    QTest::newRow("Chinese, Hong Kong") << QByteArray() << QByteArray() << QByteArray("zh_HK.UTF-8")
                                        << Language::English;
    QTest::newRow("Korean") << QByteArray() << QByteArray() << QByteArray("ko_KR.UTF-8") << Language::Korean;
    // "dev" begins with "de" but its code is longer, so the whole code must match, not just its
    // first letters.
    QTest::newRow("another language starting de")
        << QByteArray() << QByteArray() << QByteArray("dev") << Language::English;
    // LC_MESSAGES, when set, wins over LANG.
    QTest::newRow("German messages on a Japanese desktop")
        << QByteArray() << QByteArray("de_DE.UTF-8") << QByteArray("ja_JP.UTF-8") << Language::German;
    QTest::newRow("Japanese") << QByteArray() << QByteArray() << QByteArray("ja_JP.UTF-8") << Language::Japanese;
    QTest::newRow("Japanese, EUC") << QByteArray() << QByteArray() << QByteArray("ja_JP.eucJP") << Language::Japanese;
    QTest::newRow("ja alone") << QByteArray() << QByteArray() << QByteArray("ja") << Language::Japanese;
    // A modifier after '@' is dropped just like a territory.
    QTest::newRow("ja with a modifier") << QByteArray() << QByteArray() << QByteArray("ja@x") << Language::Japanese;
    QTest::newRow("another language starting ja")
        << QByteArray() << QByteArray() << QByteArray("jam_JM") << Language::English;
    QTest::newRow("messages over LANG") << QByteArray() << QByteArray("ja_JP.UTF-8") << QByteArray("en_GB.UTF-8")
                                        << Language::Japanese;
    QTest::newRow("English messages on a Japanese desktop")
        << QByteArray() << QByteArray("en_GB.UTF-8") << QByteArray("ja_JP.UTF-8") << Language::English;
    // LC_ALL wins over both, even when they agree on another language.
    QTest::newRow("LC_ALL over both") << QByteArray("en_US.UTF-8") << QByteArray("ja_JP.UTF-8")
                                      << QByteArray("ja_JP.UTF-8") << Language::English;
    // C in the later variables makes no difference once LC_ALL is set.
    QTest::newRow("LC_ALL Japanese") << QByteArray("ja_JP.UTF-8") << QByteArray("C") << QByteArray("C")
                                     << Language::Japanese;
}

void TestDesktopLanguage::theFirstLocaleVariableSetDecides()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(Language, expected);
    QCOMPARE(DesktopLanguage::of(lcAll, lcMessages, lang), expected);
}

QTEST_APPLESS_MAIN(TestDesktopLanguage)
#include "test_DesktopLanguage.moc"
