/*
 * Checks the table of stored settings that the application reads into its state and writes back
 * out. Each row of SettingsTable::all() is found by key name and fed text through read(). The
 * result is then checked through text(), isWritten(), usable() or the AppState member that the
 * row's field points at. Two helpers turn a row's field into a QVariant: one gives the raw member,
 * the other the value usable() gives. This lets rows of different enum types share one QVariant
 * column. The tests fix the key order, which rows wait for the window, the range rules for the
 * choices, clamping of the counter, and how the Language and Locale keys combine when read one
 * after the other.
 */
#include "core/SettingsTable.h"

#include <QTest>
#include <QVariant>
#include <algorithm>
#include <optional>

Q_DECLARE_METATYPE(Language)

namespace {
// Searches the table in order for a row whose keyName() matches and returns nullptr when none
// does. Most callers check the result with QVERIFY before use.
const SettingsTable::Setting *settingOf(const QString &key)
{
    const auto settings = SettingsTable::all();
    const auto setting = std::find_if(settings.begin(), settings.end(),
                                      [&key](const SettingsTable::Setting &s) { return s.keyName() == key; });
    return setting == settings.end() ? nullptr : &*setting;
}

// A row's field is a std::variant of pointers to AppState members, or a LocaleOf that holds such a
// pointer in its member field. The if constexpr chooses the access for each alternative, so the
// QVariant carries the member's own type, such as BubbleColor or Language, and not a plain int.
QVariant valueOf(const SettingsTable::Setting &setting, const AppState &state)
{
    return std::visit(
        [&state](auto member) {
            if constexpr (std::is_same_v<decltype(member), SettingsTable::LocaleOf>)
                return QVariant::fromValue(state.*member.member);
            else
                return QVariant::fromValue(state.*member);
        },
        setting.field);
}

// What the dialog and the drawing take an option as: the stored choice, or the default for one
// outside the range.
QVariant usableOf(const SettingsTable::Setting &setting, const AppState &state)
{
    // The field variant is compared with one built from a known member pointer. Only Color and
    // Size are matched here; any other row falls to the Finger case, so callers pass only the
    // Color, Size and Finger keys.
    if (setting.field == SettingsTable::Field(&AppState::color))
        return QVariant::fromValue(SettingsTable::usable(&AppState::color, state.color));
    if (setting.field == SettingsTable::Field(&AppState::size))
        return QVariant::fromValue(SettingsTable::usable(&AppState::size, state.size));
    return QVariant::fromValue(SettingsTable::usable(&AppState::finger, state.finger));
}
}

// QtTest feeds each row of a _data slot into the slot of the same name without that suffix.
class TestSettingsTable : public QObject {
    Q_OBJECT
private slots:
    void keysAreReadInTheirOrderAndEachOnce();
    void onlyThePlacementWaitsForTheWindow();
    void outOfRangeValuesAreUsedAsTheDefault_data();
    void outOfRangeValuesAreUsedAsTheDefault();
    void theCounterIsClampedToItsRange();
    void storedChoicesReadAsTheirValuesAndWriteBack_data();
    void storedChoicesReadAsTheirValuesAndWriteBack();
    void unknownChoicesAreKeptAsReadAndUsedAsTheDefault_data();
    void unknownChoicesAreKeptAsReadAndUsedAsTheDefault();
    void languageAndLocaleReadTogether_data();
    void languageAndLocaleReadTogether();
    void languageAndLocaleWritten_data();
    void languageAndLocaleWritten();
};

// Language holds the older True or False form, and Locale holds a code. False gives Japanese
// whatever Locale says. True alone gives English, and a Locale code after True picks its language.
// An unknown code, an empty code or "ja" leaves the English that True gave.
void TestSettingsTable::languageAndLocaleReadTogether_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Language>("expected");
    // A null text stands for a key the file lacks; the desktop speaks German.
    QTest::newRow("neither: the desktop's") << QString() << QString() << Language::German;
    QTest::newRow("an older version's English") << "True" << QString() << Language::English;
    QTest::newRow("an older version's Japanese") << "False" << QString() << Language::Japanese;
    QTest::newRow("German") << "True"
                            << "de" << Language::German;
    QTest::newRow("Brazilian Portuguese") << "True"
                                          << "pt_BR" << Language::BrazilianPortuguese;
    QTest::newRow("Simplified Chinese") << "True"
                                        << "zh_CN" << Language::SimplifiedChinese;
    QTest::newRow("Korean") << "True"
                            << "ko" << Language::Korean;
    QTest::newRow("English named") << "True"
                                   << "en" << Language::English;
    QTest::newRow("unknown locale") << "True"
                                    << "xx" << Language::English;
    QTest::newRow("empty locale") << "True"
                                  << "" << Language::English;
    QTest::newRow("Japanese named beside True") << "True"
                                                << "ja" << Language::English;
    QTest::newRow("False wins over a locale") << "False"
                                              << "de" << Language::Japanese;
}

void TestSettingsTable::languageAndLocaleReadTogether()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(Language, expected);
    AppState state;
    // The desktop's language is set to German so the "neither" row can tell the default apart from
    // English and Japanese, which are the only results the Language key gives by itself.
    SettingsTable::setDefaults(state, {.desktopLanguage = Language::German});
    // In the table's order, as the store reads them.
    if (!language.isNull())
        settingOf(QStringLiteral("Language"))->read(state, language);
    // Locale is read after Language, which is the order the rows' expectations rest on; for
    // example "True" and then "de" must end as German.
    if (!locale.isNull())
        settingOf(QStringLiteral("Locale"))->read(state, locale);
    QCOMPARE(state.language, expected);
}

// Each language is written as the older True or False key. All languages except Japanese and
// English also get a Locale key; those two have an empty localeText, meaning no Locale key is
// written.
void TestSettingsTable::languageAndLocaleWritten_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("languageText");
    QTest::addColumn<QString>("localeText");
    // An empty text: the key is not written, as an older version would not.
    QTest::newRow("Japanese") << Language::Japanese << "False"
                              << "";
    QTest::newRow("English") << Language::English << "True"
                             << "";
    QTest::newRow("German") << Language::German << "True"
                            << "de";
    QTest::newRow("French") << Language::French << "True"
                            << "fr";
    QTest::newRow("Spanish") << Language::Spanish << "True"
                             << "es";
    QTest::newRow("Brazilian Portuguese") << Language::BrazilianPortuguese << "True"
                                          << "pt_BR";
    QTest::newRow("Simplified Chinese") << Language::SimplifiedChinese << "True"
                                        << "zh_CN";
    QTest::newRow("Korean") << Language::Korean << "True"
                            << "ko";
}

void TestSettingsTable::languageAndLocaleWritten()
{
    QFETCH(Language, language);
    QFETCH(QString, languageText);
    QFETCH(QString, localeText);
    AppState state;
    state.language = language;
    QCOMPARE(settingOf(QStringLiteral("Language"))->text(state), languageText);
    const SettingsTable::Setting &localeKey = *settingOf(QStringLiteral("Locale"));
    // isWritten() decides whether the Locale key reaches the file at all. It must be false exactly
    // where the row gives an empty localeText, which here means Japanese and English.
    QCOMPARE(localeKey.isWritten(state), !localeText.isEmpty());
    if (localeKey.isWritten(state))
        QCOMPARE(localeKey.text(state), localeText);
    // Read back, the keys written give the language again.
    AppState readBack;
    settingOf(QStringLiteral("Language"))->read(readBack, languageText);
    if (!localeText.isEmpty())
        localeKey.read(readBack, localeText);
    QCOMPARE(readBack.language, language);
}

// The table's order is the order in which the store reads the keys, so Locale comes after
// Language. The list fixes all sixteen names and their order.
void TestSettingsTable::keysAreReadInTheirOrderAndEachOnce()
{
    QStringList keys;
    for (const SettingsTable::Setting &setting : SettingsTable::all()) {
        keys << setting.keyName();
        // Each field is found again through its own row, so no two rows share one.
        QCOMPARE(SettingsTable::of(setting.field).keyName(), setting.keyName());
    }
    const QStringList described = {
        "WindowState", "Top",  "Left",   "Height",  "Width",    "Sound",        "AllwaysTop",  "MaxOnStart",
        "Color",       "Size", "Finger", "TipHelp", "Language", "TokaloAdvice", "TokaloCount", "Locale",
    };
    QCOMPARE(keys, described);
}

// Only Top, Left, Height and Width, in that order, have placement set. WindowState and every other
// row do not.
void TestSettingsTable::onlyThePlacementWaitsForTheWindow()
{
    QStringList placement;
    for (const SettingsTable::Setting &setting : SettingsTable::all()) {
        if (setting.placement)
            placement << setting.keyName();
    }
    QCOMPARE(placement, QStringList({"Top", "Left", "Height", "Width"}));
}

// usable() keeps a stored number that is in range and gives the row's default for any other
// number. The default differs per row: Color 3 gives 0, Size -1 gives 0, but Finger 3 gives 2.
// WindowState and Left have no range, so 7 and -300 pass through unchanged.
void TestSettingsTable::outOfRangeValuesAreUsedAsTheDefault_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<qint64>("used");
    QTest::newRow("pink") << "Color" << qint64(2) << qint64(2);
    QTest::newRow("colour 3") << "Color" << qint64(3) << qint64(0);
    QTest::newRow("ultra super large") << "Size" << qint64(3) << qint64(3);
    QTest::newRow("size -1") << "Size" << qint64(-1) << qint64(0);
    QTest::newRow("index finger") << "Finger" << qint64(0) << qint64(0);
    QTest::newRow("finger 3") << "Finger" << qint64(3) << qint64(2);
    QTest::newRow("a window state has no range") << "WindowState" << qint64(7) << qint64(7);
    QTest::newRow("a negative left has no range") << "Left" << qint64(-300) << qint64(-300);
}

void TestSettingsTable::outOfRangeValuesAreUsedAsTheDefault()
{
    QFETCH(QString, key);
    QFETCH(qint64, stored);
    QFETCH(qint64, used);
    const SettingsTable::Setting *setting = settingOf(key);
    QVERIFY(setting);
    QCOMPARE(setting->usable(stored), used);
}

// A 21-digit text, beyond the range of qint64, still reads as the upper bound 99,999,999,999,999.
// text() writes that bound back as plain digits with no grouping. A negative text reads as 0.
void TestSettingsTable::theCounterIsClampedToItsRange()
{
    const SettingsTable::Setting &count = SettingsTable::of(&AppState::tokaloCount);
    AppState s;
    count.read(s, QStringLiteral("123456789012345678901"));
    QCOMPARE(s.tokaloCount, qint64(99'999'999'999'999));
    QCOMPARE(count.text(s), QStringLiteral("99999999999999"));
    count.read(s, QStringLiteral("-5"));
    QCOMPARE(s.tokaloCount, qint64(0));
}

// Each digit reads into the enum value of its row's own type and writes back as the same digit.
// The last row shows that leading spaces, a plus sign and a trailing space are accepted on read,
// but text() writes only the plain digit.
void TestSettingsTable::storedChoicesReadAsTheirValuesAndWriteBack_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QString>("written");
    // expected is taken as auto, so each row stores a QVariant of its own enum type in the one
    // column, and the metaType comparison can tell an enum from an int.
    const auto row = [](const char *name, const char *key, const char *stored, auto expected, const char *written) {
        QTest::newRow(name) << key << stored << QVariant::fromValue(expected) << written;
    };
    row("white", "Color", "0", BubbleColor::White, "0");
    row("blue", "Color", "1", BubbleColor::Blue, "1");
    row("pink", "Color", "2", BubbleColor::Pink, "2");
    row("normal", "Size", "0", BubbleSize::Normal, "0");
    row("large", "Size", "1", BubbleSize::Large, "1");
    row("super large", "Size", "2", BubbleSize::SuperLarge, "2");
    row("ultra super large", "Size", "3", BubbleSize::UltraSuperLarge, "3");
    row("index finger", "Finger", "0", FingerPointer::IndexFinger, "0");
    row("thumb", "Finger", "1", FingerPointer::Thumb, "1");
    row("the desktop's arrow", "Finger", "2", FingerPointer::Standard, "2");
    row("normal window", "WindowState", "0", SavedWindowState::Normal, "0");
    row("minimised window", "WindowState", "1", SavedWindowState::Minimized, "1");
    row("maximised window", "WindowState", "2", SavedWindowState::Maximized, "2");
    row("a sign and spaces are read, not kept", "Size", " +2 ", BubbleSize::SuperLarge, "2");
}

void TestSettingsTable::storedChoicesReadAsTheirValuesAndWriteBack()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QVariant, expected);
    QFETCH(QString, written);
    const SettingsTable::Setting *setting = settingOf(key);
    QVERIFY(setting);
    AppState s;
    setting->read(s, stored);
    const QVariant read = valueOf(*setting, s);
    // The types are compared first, so a value read as a bare int fails here even when its number
    // matches.
    QCOMPARE(read.metaType(), expected.metaType());
    QCOMPARE(read, expected);
    QCOMPARE(setting->text(s), written);
}

// Digits outside the range, down to the int extremes, are stored as read, so text() gives back the
// same string. usableOf() still reports the row's default: White for Color, Normal for Size and
// Standard for Finger.
void TestSettingsTable::unknownChoicesAreKeptAsReadAndUsedAsTheDefault_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QVariant>("usedAs");
    const auto row = [](const char *key, const char *stored, auto usedAs) {
        // Row names are built as key=stored, for example "Color=-1", so every row gets its own
        // name.
        QTest::newRow(qPrintable(QStringLiteral("%1=%2").arg(QLatin1String(key), QLatin1String(stored))))
            << key << stored << QVariant::fromValue(usedAs);
    };
    row("Color", "3", BubbleColor::White);
    row("Color", "-1", BubbleColor::White);
    row("Color", "2147483647", BubbleColor::White);
    row("Color", "-2147483648", BubbleColor::White);
    row("Size", "4", BubbleSize::Normal);
    row("Size", "-1", BubbleSize::Normal);
    row("Finger", "3", FingerPointer::Standard);
    row("Finger", "-7", FingerPointer::Standard);
}

void TestSettingsTable::unknownChoicesAreKeptAsReadAndUsedAsTheDefault()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QVariant, usedAs);
    const SettingsTable::Setting *setting = settingOf(key);
    QVERIFY(setting);
    AppState s;
    setting->read(s, stored);
    QCOMPARE(setting->text(s), stored);
    const QVariant used = usableOf(*setting, s);
    QCOMPARE(used.metaType(), usedAs.metaType());
    QCOMPARE(used, usedAs);
    // A known choice is used as itself.
    setting->read(s, QStringLiteral("1"));
    QCOMPARE(usableOf(*setting, s), valueOf(*setting, s));
}

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestSettingsTable)
#include "test_SettingsTable.moc"
