/*
 * Checks, for each translated language, that the text catalogue has a text for every name, that
 * nothing is left in English except words that are the same by nature, and that placeholders and
 * mnemonic counts match the language each text was translated from. It also checks that mnemonics
 * never clash within one menu or within the properties dialog, and that every advice differs from
 * its Japanese source. Each `*_data` slot reuses everyLanguage_data, so every test runs once per
 * entry of Translated. The helpers in the anonymous namespace build the exception sets, the source
 * language of each name and the groups of captions whose mnemonics work together.
 */
#include "TextNames.h"
#include "core/LanguageCode.h"
#include "dialogs/ConfigRules.h"
#include "mainwindow/MainCommands.h"
#include "resources/TextCatalogue.h"

#include <QMetaEnum>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// Lets QTest::addColumn<Language> and QFETCH store Language values in the test data table.
Q_DECLARE_METATYPE(Language)

namespace {
// The languages translated from the English interface (and the advices from the Japanese).
const std::array Translated{
    Language::German, Language::French, Language::Spanish, Language::BrazilianPortuguese, Language::SimplifiedChinese,
    Language::Korean};

// Texts the same word in a language as in English, by nature: not left untranslated.
QSet<Text> sameAsEnglish(Language language)
{
    // These three names are the same in every language; the branches below add each language's own
    // exceptions.
    QSet<Text> same{Text::OkButton, Text::EnglishLanguage, Text::CounterZeroDigits};
    if (language == Language::German)
        same += {Text::NormalSize, Text::StartGroup};
    if (language == Language::French)
        same += {Text::OptionsMenu};
    if (language == Language::Spanish)
        same += {Text::ColorGroup, Text::NormalSize};
    return same;
}

// The texts the advice dialog shows, which English has none of: translated from the Japanese.
const QSet<Text> AdviceDialogTexts{Text::AdviceTitle, Text::AdviceName, Text::AdviceOnStartCheck,
                                   Text::NextAdviceButton, Text::ClosingAdvice};

// Advice dialog names are compared against the Japanese text and all others against English, both
// for placeholders and for mnemonics.
Language sourceOf(Text name)
{
    return AdviceDialogTexts.contains(name) ? Language::Japanese : Language::English;
}

QSet<QString> placeholdersIn(const QString &text)
{
    // A percent sign followed by one digit from 1 to 9, so "%10" counts as "%1" and "%0" is not
    // counted; because the result is a set, "%1 of %1" yields just {"%1"}.
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found << match.captured();
    return found;
}

// A caption's mnemonic letters: each single '&' and the character after it ("&&" is an ampersand).
QString mnemonicsOf(const QString &caption)
{
    QString letters;
    // Stopping one short of the end means a lone trailing '&' is ignored.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        // Lower-cased, so "&F" and "&f" clash in the uniqueness test.
        if (caption[i + 1] != u'&')
            letters += caption[i + 1].toLower();
        // Skips the character after every '&', so "A&&B" yields nothing while "&File" yields "f".
        ++i;
    }
    return letters;
}

// The menus as the user meets them: the bar's titles, each menu's items, the pop-up's items.
QList<QList<Text>> menus()
{
    // Each menu's item list comes first, then the bar's titles as a group of their own, then the
    // pop-up; separators are dropped because they have no caption.
    QList<QList<Text>> all;
    QList<Text> titles;
    for (const MainCommands::Menu &menu : MainCommands::menuBar()) {
        titles << menu.caption;
        QList<Text> items;
        for (CommandId id : menu.items) {
            if (id != CommandId::Separator)
                items << MainCommands::command(id).caption;
        }
        all << items;
    }
    all << titles;
    QList<Text> popup;
    for (CommandId id : MainCommands::popupMenu()) {
        if (id != CommandId::Separator)
            popup << MainCommands::command(id).caption;
    }
    return all << popup;
}

// Every caption of the properties dialog, whose mnemonics all work at once.
QList<Text> propertiesCaptions()
{
    QList<Text> captions{Text::ColorGroup, Text::FingerGroup,     Text::SizeGroup,     Text::LanguageGroup,
                         Text::StartGroup, Text::MaximizeOnStart, Text::AdviceOnStart, Text::KeepInFront,
                         Text::ShowTips,   Text::SoundOption};
    // Wrapping the ConfigRules arrays as spans lets one loop append arrays of different lengths.
    for (const auto &group :
         {std::span<const Text>(ConfigRules::ColorCaptions), std::span<const Text>(ConfigRules::SizeCaptions),
          std::span<const Text>(ConfigRules::FingerCaptions)})
        captions += QList<Text>(group.begin(), group.end());
    return captions;
}
}

// Every translated language whole: a text for each name, none left in English by mistake, the
// placeholders and mnemonics of the texts it was translated from, and all 200 advices.
class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void everyLanguage_data()
    {
        QTest::addColumn<Language>("language");
        // Each row is named by the language's code.
        for (Language language : Translated)
            QTest::addRow("%s", qPrintable(LanguageCode::of(language))) << language;
    }

    void everyNameHasAText_data() { everyLanguage_data(); }
    void everyNameHasAText()
    {
        QFETCH(Language, language);
        for (Text name : TextNames::all()) {
            // Their help file is their own, with unprefixed topics.
            if (name == Text::HelpTopicPrefix)
                QVERIFY(TextCatalogue::text(name, language).isEmpty());
            else
                QVERIFY2(!TextCatalogue::text(name, language).isEmpty(), TextNames::spelling(name));
        }
    }

    void noTextIsLeftInEnglish_data() { everyLanguage_data(); }
    void noTextIsLeftInEnglish()
    {
        QFETCH(Language, language);
        const QSet<Text> same = sameAsEnglish(language);
        for (Text name : TextNames::all()) {
            const QString english = TextCatalogue::text(name, Language::English);
            // Names with no English text, and names whose English text equals
            // TextCatalogue::shared for that name, are not checked.
            if (english.isEmpty() || english == TextCatalogue::shared(name))
                continue;
            const bool identical = TextCatalogue::text(name, language) == english;
            // Identity must match membership both ways: an untranslated text fails, and so does a
            // listed exception that has since been translated.
            QVERIFY2(identical == same.contains(name), TextNames::spelling(name));
        }
        // The advice dialog texts have no English, so they are compared against Japanese instead.
        for (Text name : AdviceDialogTexts)
            QVERIFY2(TextCatalogue::text(name, language) != TextCatalogue::text(name, Language::Japanese),
                     TextNames::spelling(name));
    }

    void placeholdersSurvive_data() { everyLanguage_data(); }
    void placeholdersSurvive()
    {
        QFETCH(Language, language);
        for (Text name : TextNames::all()) {
            // Comparing sets lets a translation reorder its placeholders, but it cannot add or
            // drop one.
            QVERIFY2(placeholdersIn(TextCatalogue::text(name, language))
                         == placeholdersIn(TextCatalogue::text(name, sourceOf(name))),
                     TextNames::spelling(name));
        }
    }

    void mnemonicsSurvive_data() { everyLanguage_data(); }
    void mnemonicsSurvive()
    {
        QFETCH(Language, language);
        for (Text name : TextNames::all()) {
            const QString source = TextCatalogue::text(name, sourceOf(name));
            // Only the number of mnemonics is compared, because the letter changes with the word.
            QVERIFY2(mnemonicsOf(TextCatalogue::text(name, language)).size() == mnemonicsOf(source).size(),
                     TextNames::spelling(name));
        }
    }

    void mnemonicsAreUniqueWhereTheyWorkTogether_data() { everyLanguage_data(); }
    void mnemonicsAreUniqueWhereTheyWorkTogether()
    {
        QFETCH(Language, language);
        QList<QList<Text>> groups = menus();
        groups << propertiesCaptions();
        for (const QList<Text> &group : groups) {
            QSet<QChar> letters;
            for (Text name : group) {
                const QString letter = mnemonicsOf(TextCatalogue::text(name, language));
                // Every caption in these groups needs exactly one mnemonic before its letter can
                // be checked against the others in the same group.
                QCOMPARE(letter.size(), 1);
                QVERIFY2(!letters.contains(letter[0]), TextNames::spelling(name));
                letters << letter[0];
            }
        }
    }

    void everyAdviceIsTranslated_data() { everyLanguage_data(); }
    void everyAdviceIsTranslated()
    {
        QFETCH(Language, language);
        // The Japanese count is the reference, and advice numbers run from 1001 to 1000 + count.
        const int count = TextCatalogue::adviceCount(Language::Japanese);
        QCOMPARE(TextCatalogue::adviceCount(language), count);
        for (int number = 1001; number < 1001 + count; ++number) {
            const QString advice = TextCatalogue::advice(number, language);
            QVERIFY2(!advice.isEmpty(), qPrintable(QString::number(number)));
            // An advice equal to its Japanese text is counted as untranslated.
            QVERIFY2(advice != TextCatalogue::advice(number, Language::Japanese), qPrintable(QString::number(number)));
        }
    }

    // The list names each language in its own name, whichever language the interface speaks;
    // Japanese and English keep the interface's own words for them.
    void theLanguageListNamesEachInItsOwnName()
    {
        // These must match entries 2 onwards of ConfigRules::Languages in every interface; entry 0
        // must use the interface's word for Japanese, and entry 1 is not checked in this loop.
        const QStringList ownNames{"Deutsch", "Français", "Español", "Português (Brasil)", "简体中文", "한국어"};
        for (Language interface : LanguageCode::All) {
            QStringList shown;
            for (Language item : ConfigRules::Languages)
                shown << ConfigRules::languageCaption(item, interface);
            QCOMPARE(shown.mid(2), ownNames);
            QCOMPARE(shown[0], TextCatalogue::text(Text::JapaneseLanguage, interface));
        }
        QCOMPARE(ConfigRules::languageCaption(Language::Japanese, Language::English), QStringLiteral("Japanese"));
        QCOMPARE(ConfigRules::languageCaption(Language::English, Language::Japanese), QStringLiteral("英語"));
        QCOMPARE(ConfigRules::languageCaption(Language::Japanese, Language::German), QStringLiteral("日本語"));
    }
};

// Only catalogue lookups are made, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestTranslations)
#include "test_Translations.moc"
