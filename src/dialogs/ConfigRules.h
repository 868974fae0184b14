#pragma once

#include "core/BubbleColor.h"
#include "core/BubbleSize.h"
#include "core/FingerPointer.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <algorithm>
#include <array>

// The properties dialog's texts: each language's table holds them in this order, a group's
// choices right after its title.
enum class PropertiesText {
    ObjectTab,
    ViewTab,
    SoundTab,
    ColorGroup,
    White,
    Blue,
    Pink,
    FingerGroup,
    IndexFinger,
    Thumb,
    DefaultPointer,
    SizeGroup,
    Normal,
    Large,
    SuperLarge,
    UltraSuperLarge,
    LanguageGroup,
    Japanese,
    English,
    StartGroup,
    MaximizeOnStart,
    AdviceOnStart,
    KeepInFront,
    ShowTips,
    Sound,
    Ok,
    Cancel,
};

// The properties dialog's rules that need no window: which option a stored value shows,
// the texts' table and title by language, the sample's size, and where the buttons go.
class ConfigRules {
public:
    static constexpr int EnglishItem = 1;

    // The choices in the order their options are listed.
    static constexpr std::array Colors{BubbleColor::White, BubbleColor::Blue, BubbleColor::Pink};
    static constexpr std::array Sizes{BubbleSize::Normal, BubbleSize::Large, BubbleSize::SuperLarge,
                                      BubbleSize::UltraSuperLarge};
    static constexpr std::array Fingers{FingerPointer::IndexFinger, FingerPointer::Thumb, FingerPointer::Standard};

    // A stored value outside its range shows, and is written back as, its default.
    static BubbleColor shownColor(BubbleColor storedColor);
    static BubbleSize shownSize(BubbleSize storedSize);
    static FingerPointer shownFinger(FingerPointer storedFinger);
    // A shown choice's place among its options.
    template <typename Choice, std::size_t N>
    static std::size_t item(const std::array<Choice, N> &choices, Choice shown)
    {
        return std::size_t(std::find(choices.begin(), choices.end(), shown) - choices.begin());
    }

    static int captionBase(bool english);
    static QString title(bool english, const QString &settingsSection, const QString &productName);
    // The advice at start is a Japanese-only feature.
    static bool adviceAllowed(int languageItem);

    // The sprite sheet's cell for a size, and the sample that cell becomes once enlarged.
    static QSize sampleCell(BubbleSize size);
    static QSize sampleSize(BubbleSize size);

    struct Arrangement {
        QPoint ok;
        QPoint cancel;
        QSize client;
    };
    // Buttons right-aligned 4 pixels below the strip, 4 apart, and an 8-pixel margin round all.
    static Arrangement arrange(const QRect &tabStrip, QSize okSize, QSize cancelSize);
};
