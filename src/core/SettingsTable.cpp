#include "core/SettingsTable.h"

#include "core/SettingsCodec.h"
#include "core/basTokalo.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace {
using Setting = SettingsTable::Setting;
using Default = SettingsTable::Default;

template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

const std::array<Setting, 15> Settings{{
    {"WindowState", &AppState::WindowState},
    {"Top", &AppState::Top, 0, Default::Value, std::nullopt, true},
    {"Left", &AppState::Left, 0, Default::Value, std::nullopt, true},
    {"Height", &AppState::Height, 0, Default::ScreenHeight, std::nullopt, true},
    {"Width", &AppState::Width, 0, Default::ScreenWidth, std::nullopt, true},
    {"Sound", &AppState::Sound, true},
    {"AllwaysTop", &AppState::AllwaysTop, false},
    {"MaxOnStart", &AppState::MaxOnStart, false},
    // White, blue, pink.
    {"Color", &AppState::Color, 0, Default::Value, SettingsTable::Range{0, 2}},
    // Normal, large, super large, ultra super large.
    {"Size", &AppState::Size, 0, Default::Value, SettingsTable::Range{0, 3}},
    // Index finger, thumb, the default pointer.
    {"Finger", &AppState::Finger, 2, Default::Value, SettingsTable::Range{0, 2}},
    {"TipHelp", &AppState::TipHelp, true},
    // False is Japanese.
    {"Language", &AppState::Language, false},
    {"TokaloAdvice", &AppState::TokaloAdvice, true},
    {"TokaloCount", &AppState::TokaloCount, 0, Default::Value, SettingsTable::Range{0, basTokalo::MaxTokaloCount}},
}};
}

void Setting::setDefault(AppState &state, qint32 screenWidthTwips, qint32 screenHeightTwips) const
{
    const qint64 value = from == Default::ScreenWidth ? screenWidthTwips
        : from == Default::ScreenHeight               ? screenHeightTwips
                                                      : fallback;
    std::visit([&state, value](auto member) { state.*member = std::remove_reference_t<decltype(state.*member)>(value); },
               field);
}

void Setting::read(AppState &state, const QString &text) const
{
    std::visit(Overloaded{
                   [&](qint32 AppState::*member) {
                       if (const auto value = SettingsCodec::toInt32(text))
                           state.*member = *value;
                   },
                   [&](bool AppState::*member) {
                       if (const auto value = SettingsCodec::toBool(text))
                           state.*member = *value;
                   },
                   [&](qint64 AppState::*member) { state.*member = SettingsCodec::toCount(text, range->last); },
               },
               field);
}

QString Setting::text(const AppState &state) const
{
    return std::visit(Overloaded{
                          [&state](bool AppState::*member) { return SettingsCodec::fromBool(state.*member); },
                          [&state](auto member) { return SettingsCodec::fromInt(state.*member); },
                      },
                      field);
}

qint64 Setting::usable(qint64 stored) const
{
    return !range || (stored >= range->first && stored <= range->last) ? stored : fallback;
}

std::span<const Setting> SettingsTable::all()
{
    return Settings;
}

const Setting &SettingsTable::of(Field field)
{
    return *std::find_if(Settings.cbegin(), Settings.cend(), [&field](const Setting &s) { return s.field == field; });
}

void SettingsTable::setDefaults(AppState &state, qint32 screenWidthTwips, qint32 screenHeightTwips)
{
    for (const Setting &setting : Settings)
        setting.setDefault(state, screenWidthTwips, screenHeightTwips);
}
