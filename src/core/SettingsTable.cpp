/*
 * Holds a fixed table of sixteen keys that drives the options' defaults, their reading and their
 * writing. Each Setting pairs a key with a pointer to an AppState field, held in a variant, and
 * every method dispatches on that field's type with std::visit. Loading calls setDefaults, then
 * read for each key found, in table order, so Locale, which comes last, refines what Language set.
 * Saving asks isWritten and then text for each key.
 */
#include "core/SettingsTable.h"

#include "core/BubbleSheet.h"
#include "core/LanguageCode.h"
#include "core/SettingsCodec.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace {
using Setting = SettingsTable::Setting;
using Default = SettingsTable::Default;
using Range = SettingsTable::Range;

// A choice is stored as its number, like the plain integers.
template <typename T>
concept Choice = std::is_enum_v<T> && !std::is_same_v<T, Language>;
template <typename T>
concept StoredAsInt32 = std::is_same_v<T, qint32> || Choice<T>;

// Gives a choice's range as its enum's underlying numbers, the form usable compares against.
template <Choice T>
constexpr Range between(T first, T last)
{
    return {qToUnderlying(first), qToUnderlying(last)};
}

// Merges several lambdas into one visitor. For each field type, std::visit picks the closest
// overload: a non-template lambda or a constrained template wins over a plain auto one.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

const std::array<Setting, 16> Settings{{
    {.key = "WindowState", .field = &AppState::windowState, .fallback = qToUnderlying(SavedWindowState::Normal)},
    {.key = "Top", .field = &AppState::top, .placement = true},
    {.key = "Left", .field = &AppState::left, .placement = true},
    {.key = "Height", .field = &AppState::height, .from = Default::ScreenHeight, .placement = true},
    {.key = "Width", .field = &AppState::width, .from = Default::ScreenWidth, .placement = true},
    {.key = "Sound", .field = &AppState::sound, .fallback = true},
    {.key = "AllwaysTop", .field = &AppState::alwaysOnTop, .fallback = false},
    {.key = "MaxOnStart", .field = &AppState::maxOnStart, .fallback = false},
    {.key = "Color",
     .field = &AppState::color,
     .fallback = qToUnderlying(BubbleColor::White),
     .range = between(BubbleColor::White, BubbleColor::Pink)},
    {.key = "Size",
     .field = &AppState::size,
     .fallback = qToUnderlying(BubbleSize::Normal),
     .range = between(BubbleSize::Normal, BubbleSize::UltraSuperLarge)},
    {.key = "Finger",
     .field = &AppState::finger,
     .fallback = qToUnderlying(FingerPointer::Standard),
     .range = between(FingerPointer::IndexFinger, FingerPointer::Standard)},
    {.key = "TipHelp", .field = &AppState::tipHelp, .fallback = true},
    // False is Japanese. A first start speaks the desktop's language.
    {.key = "Language", .field = &AppState::language, .from = Default::DesktopLanguage},
    {.key = "TokaloAdvice", .field = &AppState::tokaloAdvice, .fallback = true},
    {.key = "TokaloCount",
     .field = &AppState::tokaloCount,
     .fallback = 0,
     .range = Range{0, BubbleSheet::MaxTokaloCount}},
    // Beyond the fifteen keys, so a version that knows only Japanese and English reads the rest
    // as before (True as English) and drops it when it saves.
    {.key = "Locale", .field = SettingsTable::LocaleOf{&AppState::language}},
}};
}

void Setting::setDefault(AppState &state, const SettingsTable::StartFacts &facts) const
{
    // Width and Height default to the screen's size in twips, and Language to the desktop's
    // language through its number. Every other key uses fallback, which is 0 where none is given,
    // as for Top and Left.
    const qint64 value = from == Default::ScreenWidth ? facts.screenWidthTwips
        : from == Default::ScreenHeight               ? facts.screenHeightTwips
        : from == Default::DesktopLanguage            ? qint64(facts.desktopLanguage)
                                                      : fallback;
    std::visit(Overloaded{
                   [&state, value](auto member) {
                       // Converts the number back to the field's type: Sound's fallback true is
                       // stored as 1 and becomes true again, and an enum's underlying number
                       // becomes that enumerator.
                       state.*member = std::remove_reference_t<decltype(state.*member)>(value);
                   },
                   // The Language key's default is the desktop's language already.
                   [](SettingsTable::LocaleOf) {},
               },
               field);
}

void Setting::read(AppState &state, const QString &text) const
{
    std::visit(Overloaded{
                   [&]<StoredAsInt32 T>(T AppState::*member) {
                       // Covers qint32 fields and every enum but Language. A number within qint32
                       // is stored even when it names no enumerator; usable maps such a value to
                       // the default only when it is used.
                       if (const auto value = SettingsCodec::toInt32(text))
                           state.*member = T(*value);
                   },
                   [&](bool AppState::*member) {
                       if (const auto value = SettingsCodec::toBool(text))
                           state.*member = *value;
                   },
                   [&](qint64 AppState::*member) { state.*member = SettingsCodec::toCount(text, range->last); },
                   [&](Language AppState::*member) {
                       // Stored as True for any language but Japanese: English until Locale says.
                       if (const auto storedTrue = SettingsCodec::toBool(text))
                           state.*member = *storedTrue ? Language::English : Language::Japanese;
                   },
                   [&](SettingsTable::LocaleOf locale) {
                       // Runs after the Language key in table order. Here False (Japanese) wins,
                       // so Locale is ignored.
                       Language &language = state.*locale.member;
                       if (language == Language::Japanese)
                           return;
                       const std::optional<Language> named = LanguageCode::fromCode(text);
                       // With Language True, a known code other than Japanese selects that
                       // language. A missing, unknown or Japanese code selects English.
                       language = named && named != Language::Japanese ? *named : Language::English;
                   },
               },
               field);
}

QString Setting::text(const AppState &state) const
{
    return std::visit(Overloaded{
                          [&state](bool AppState::*member) { return SettingsCodec::fromBool(state.*member); },
                          [&state](Language AppState::*member) {
                              // Writes True for any language but Japanese, so the Language key
                              // alone still reads the same way as before.
                              return SettingsCodec::fromBool(state.*member != Language::Japanese);
                          },
                          [&state](SettingsTable::LocaleOf locale) { return LanguageCode::of(state.*locale.member); },
                          [&state]<Choice T>(T AppState::*member) {
                              // A choice is written as its underlying number. qint32 and qint64
                              // fields go through the generic lambda below.
                              return SettingsCodec::fromInt(qToUnderlying(state.*member));
                          },
                          [&state](auto member) { return SettingsCodec::fromInt(state.*member); },
                      },
                      field);
}

bool Setting::isWritten(const AppState &state) const
{
    const auto *locale = std::get_if<SettingsTable::LocaleOf>(&field);
    // Every key but Locale is always written.
    return !locale || (state.*locale->member != Language::Japanese && state.*locale->member != Language::English);
}

qint64 Setting::usable(qint64 stored) const
{
    // For Color, whose range is White to Pink, a number outside it yields White's number. A
    // setting with no range returns the stored value unchanged.
    return !range || (stored >= range->first && stored <= range->last) ? stored : fallback;
}

std::span<const Setting> SettingsTable::all()
{
    return Settings;
}

const Setting &SettingsTable::of(Field field)
{
    // The field must be in the table, because the result of find_if is dereferenced without a
    // check. Variants compare equal only with the same alternative and the same member pointer.
    return *std::find_if(Settings.cbegin(), Settings.cend(), [&field](const Setting &s) { return s.field == field; });
}

void SettingsTable::setDefaults(AppState &state, const StartFacts &facts)
{
    // Sets every key first, so that a key missing from the file keeps its default.
    for (const Setting &setting : Settings)
        setting.setDefault(state, facts);
}
