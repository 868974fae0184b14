/*
 * Tests the text catalogue: every Text name has a text in Japanese and English unless listed as
 * allowed to be empty, and the resource tables under :/texts hold only known Text keys or numbered
 * advice entries, each once per table. Translations lists exact texts for both languages and gives
 * texts_data one row per entry, named by its enum key through QMetaEnum. Further tests cover texts
 * shared by every language, the usage message, placeholder filling, and escapes in the tables.
 */
#include "TextNames.h"
#include "resources/TextCatalogue.h"

#include <QDir>
#include <QMetaEnum>
#include <QSet>
#include <QtTest>

namespace {
// Both texts are UTF-8 literals, converted with QString::fromUtf8 when the rows are built.
struct Translation {
    Text name;
    const char *english;
    const char *japanese;
};

// The texts each language shows, exactly.
const Translation Translations[] = {
    {Text::ProgramName, "Tokalo Tokalo", "Tokalo"},
    {Text::FileMenu, "&File", "ファイル(&F)"},
    {Text::NewCommand, "&New", "新規(&N)"},
    {Text::WringCommand, "&Wring", "絞る(&W)"},
    {Text::ExitCommand, "E&xit", "終了(&X)"},
    {Text::OptionsMenu, "&Options", "オプション(&O)"},
    {Text::PropertiesCommand, "&Propaties...", "プロパティ(&P)..."},
    {Text::HelpMenu, "&Help", "ヘルプ(&H)"},
    {Text::HelpTopicsCommand, "&Help Topic", "トピックの検索(&H)"},
    {Text::AboutCommand, "&About...", "バージョン情報(&A)..."},
    {Text::SmashCommand, "&Smash", "潰す(&S)"},
    {Text::ExitTip, "Exit", "終了"},
    {Text::NewTip, "New", "新規"},
    {Text::WringTip, "Wring", "絞る"},
    {Text::PropertiesTip, "Properties", "プロパティ"},
    {Text::AboutTip, "About", "バージョン情報"},
    {Text::ObjectTab, "Object", "形状"},
    {Text::ViewTab, "View", "表示"},
    {Text::SoundTab, "Sound", "音"},
    {Text::ColorGroup, "&Color", "色(&C)"},
    {Text::WhiteColor, "&White", "白(&W)"},
    {Text::BlueColor, "&Blue", "水色(&B)"},
    {Text::PinkColor, "&Pink", "ピンク(&P)"},
    {Text::FingerGroup, "&Finger", "指(&F)"},
    {Text::IndexFinger, "&Index Finger", "人差し指(&I)"},
    {Text::Thumb, "&Thumb", "親指(&T)"},
    {Text::DefaultPointer, "&Default Cursor", "通常のカーソル(&D)"},
    {Text::SizeGroup, "Si&ze", "大きさ(&Z)"},
    {Text::NormalSize, "&Normal", "普通(&N)"},
    {Text::LargeSize, "&Large", "デカイ(&L)"},
    {Text::SuperLargeSize, "&Super Large", "超デカイ(&S)"},
    {Text::UltraSuperLargeSize, "&Ultra Super Large", "走召デカイ(&U)"},
    {Text::LanguageGroup, "&Language", "言語(&L)"},
    {Text::JapaneseLanguage, "Japanese", "日本語"},
    {Text::EnglishLanguage, "English", "英語"},
    {Text::StartGroup, "&Start", "起動時(&S)"},
    {Text::MaximizeOnStart, "Ma&xmize on Start", "常に最大化で起動(&X)"},
    {Text::AdviceOnStart, "&Advise on Start", "起動時アドバイスの表示(&A)"},
    {Text::KeepInFront, "&Keep Window At Front", "常に手前に表示(&K)"},
    {Text::ShowTips, "Show &TipHelp", "ボタン名の表示(&T)"},
    {Text::SoundOption, "&Sound", "音を鳴らす(&S)"},
    {Text::OkButton, "OK", "OK"},
    {Text::CancelButton, "Cancel", "キャンセル"},
    {Text::PropertiesTitle, "Tokalo Tokalo - Propaties", "Tokalo のプロパティ"},
    {Text::SampleName, "Sample", "見本"},
    {Text::LoadingText, "Now Loading Tokalo Tokalo...", "Tokaloを並べています..."},
    {Text::SheetName, "Bubble wrap", "気泡シート"},
    {Text::AboutCaption, "About Tokalo Tokalo", "Tokaloのバージョン情報"},
    {Text::SystemInfoButton, "&System Info...", "システム情報(&S)..."},
    {Text::HelpWindowTitle, "Tokalo Help", "Tokalo Help"},
    {Text::HelpTopicPrefix, "en-", ""},
};

// What a language's table may leave empty: the digits of no count in English, the Japanese
// topics' prefix, and the advice dialog, which greets in Japanese alone.
const QSet<Text> EmptyInEnglish{Text::CounterZeroDigits,  Text::AdviceTitle,      Text::AdviceName,
                                Text::AdviceOnStartCheck, Text::NextAdviceButton, Text::ClosingAdvice};
// In Japanese only the help topics' prefix may be empty; in English that prefix is "en-".
const QSet<Text> EmptyInJapanese{Text::HelpTopicPrefix};

// Class template argument deduction makes this an array of two Language values.
const std::array Languages{Language::Japanese, Language::English};

// The names a table file gives a text, read as the file stands.
QStringList namesIn(const QString &path)
{
    // A file that cannot be opened yields no names, so that table passes with nothing checked.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    // Blank lines and lines starting with '#' are skipped; the name is the text before the first
    // tab, so "FileMenu\t&File" gives "FileMenu", and a line with no tab gives the whole line.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (!line.isEmpty() && !line.startsWith(u'#'))
            names << line.section(u'\t', 0, 0);
    }
    return names;
}
}

// The one catalogue of texts: every name has its text in each language, the tables hold
// nothing the program does not ask for, and the texts are the program's own, exactly.
class TestTextCatalogue : public QObject {
    Q_OBJECT

private slots:
    void everyNameHasATextInEachLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("Japanese") << Language::Japanese;
        QTest::newRow("English") << Language::English;
    }

    void everyNameHasATextInEachLanguage()
    {
        QFETCH(Language, language);
        const QSet<Text> &mayBeEmpty = language == Language::English ? EmptyInEnglish : EmptyInJapanese;
        for (Text name : TextNames::all()) {
            const bool empty = TextCatalogue::text(name, language).isEmpty();
            // Works both ways: a text may be empty only if listed, and every listed text must be
            // empty. A failure names the enum key.
            QVERIFY2(empty == mayBeEmpty.contains(name), QMetaEnum::fromType<Text>().valueToKey(int(name)));
        }
    }

    void tablesHoldOnlyNamesTheProgramAsksFor()
    {
        const QMetaEnum names = QMetaEnum::fromType<Text>();
        // QDir sorts by name by default, so the list can be compared in this fixed order.
        const QStringList tables = QDir(QStringLiteral(":/texts")).entryList({QStringLiteral("*.tsv")});
        QCOMPARE(tables,
                 (QStringList{"common.tsv", "de.tsv", "en.tsv", "es.tsv", "fr.tsv", "ja.tsv", "ko.tsv", "pt_BR.tsv",
                              "zh_CN.tsv"}));
        for (const QString &table : tables) {
            QSet<QString> seen;
            for (const QString &name : namesIn(QStringLiteral(":/texts/") + table)) {
                bool advice = false;
                // A name that reads as a whole number is taken as an advice entry and needs no
                // Text key.
                name.toInt(&advice);
                const QByteArray key = name.toLatin1();
                // keyToValue returns -1 for a key the enum does not have.
                QVERIFY2(advice || names.keyToValue(key.constData()) >= 0, qPrintable(table + u' ' + name));
                // A name given twice in one table fails; the same name in different tables is
                // fine, since seen starts empty for each table.
                QVERIFY2(!seen.contains(name), qPrintable(table + QStringLiteral(" twice: ") + name));
                seen.insert(name);
            }
        }
    }

    void texts_data()
    {
        QTest::addColumn<Text>("name");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("japanese");
        for (const Translation &t : Translations)
            QTest::addRow("%s", QMetaEnum::fromType<Text>().valueToKey(int(t.name)))
                << t.name << QString::fromUtf8(t.english) << QString::fromUtf8(t.japanese);
    }

    void texts()
    {
        QFETCH(Text, name);
        QTEST(TextCatalogue::text(name, Language::English), "english");
        QTEST(TextCatalogue::text(name, Language::Japanese), "japanese");
    }

    void sharedTextsAreTheSameInEachLanguage()
    {
        // These four texts come from the shared table: they must not be empty and must read the
        // same in every language.
        for (Text name : {Text::Credits, Text::CopyrightYears, Text::AuthorName, Text::AboutMail}) {
            QVERIFY(!TextCatalogue::shared(name).isEmpty());
            for (Language language : Languages)
                QCOMPARE(TextCatalogue::text(name, language), TextCatalogue::shared(name));
        }
        // The three values fill TitleVersion in order: "0", "45" and "40" give "Version 0.45
        // [Build: 40]".
        QCOMPARE(TextCatalogue::shared(Text::TitleVersion, {"0", "45", "40"}),
                 QStringLiteral("Version 0.45 [Build: 40]"));
    }

    void usage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("Japanese")
            << Language::Japanese
            << QStringList{"使い方: tokalo [/MES:番号] [--help] [--version]",
                           "  /MES:番号    起動時のアドバイスに、その番号 (1001〜1200) のアドバイスを表示します",
                           "  --help       この使い方を表示して終了します",
                           "  --version    バージョンを表示して終了します",
                           "設定ファイル:   /home/u/.config/Vantrel.ini",
                           "ヘルプファイル: /usr/lib/tokalo/tokalo.html"};
        QTest::newRow("English")
            << Language::English
            << QStringList{"Usage: tokalo [/MES:number] [--help] [--version]",
                           "  /MES:number  greet with the advice of that number (1001-1200), shown with the",
                           "  --help       print this usage and exit",
                           "  --version    print the version and exit",
                           "Settings file: /home/u/.config/Vantrel.ini",
                           "Help file:     /usr/lib/tokalo/tokalo.html"};
    }

    void usage()
    {
        QFETCH(Language, language);
        QFETCH(QStringList, lines);
        // Usage takes four values: the lowest and highest advice number, the settings path and the
        // help path.
        const QString text = TextCatalogue::text(Text::Usage, language,
                                                 {"1001", "1200", "/home/u/.config/Vantrel.ini",
                                                  "/usr/lib/tokalo/tokalo.html"});
        // Because the text ends with a line break, split gives a last empty element; lines are
        // then checked by membership, not position.
        QVERIFY(text.endsWith(QLatin1Char('\n')));
        const QStringList printed = text.split(QLatin1Char('\n'));
        for (const QString &line : lines)
            QVERIFY2(printed.contains(line), qPrintable(line + "\n--- not in ---\n" + text));
    }

    void fill_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("filled");
        // Each placeholder is replaced once from the original text, so a value's own %2 is not
        // filled again. A placeholder with no value stays, extra values are ignored, and a lone %
        // is kept.
        QTest::newRow("in order") << "%1 and %2" << QStringList{"a", "b"} << "a and b";
        QTest::newRow("out of order") << "%2 before %1" << QStringList{"a", "b"} << "b before a";
        QTest::newRow("a value's own placeholder stays") << "%1 %2" << QStringList{"%2", "b"} << "%2 b";
        QTest::newRow("no value for a placeholder") << "%1 %3" << QStringList{"a"} << "a %3";
        QTest::newRow("a value for no placeholder") << "no place" << QStringList{"a", "b"} << "no place";
        QTest::newRow("percent at the end") << "100%" << QStringList{"a"} << "100%";
        QTest::newRow("a value used twice") << "%1-%1" << QStringList{"x"} << "x-x";
    }

    void fill()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QTEST(TextCatalogue::fill(text, values), "filled");
    }

    void escapesStandForTheirCharacters()
    {
        // The table's \n escape becomes a line break, and %1 stays because no values are given.
        QCOMPARE(TextCatalogue::text(Text::AboutTitle, Language::Japanese),
                 QStringLiteral("Tokalo for Linux\n Version %1"));
        QCOMPARE(TextCatalogue::text(Text::SaveFailed, Language::English, {"/p", "full"}),
                 QStringLiteral("The settings, the sheet and the count could not be saved to\n/p\n\nfull"));
    }
};

// Runs with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestTextCatalogue)
#include "test_TextCatalogue.moc"
