#pragma once

#include "core/BubbleColor.h"
#include "core/BubbleSize.h"
#include "core/FingerPointer.h"
#include "core/Language.h"
#include "core/LanguageCode.h"
#include "resources/Text.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <algorithm>
#include <array>

// The properties dialog's rules that need no window: which option a stored value shows,
// the texts' table and title by language, the sample's size, and where the buttons go.
class ConfigRules {
public:
    // The choices in the order their options are listed, and each one's caption.
    static constexpr std::array Colors{BubbleColor::White, BubbleColor::Blue, BubbleColor::Pink};
    static constexpr std::array ColorCaptions{Text::WhiteColor, Text::BlueColor, Text::PinkColor};
    static constexpr std::array Sizes{BubbleSize::Normal, BubbleSize::Large, BubbleSize::SuperLarge,
                                      BubbleSize::UltraSuperLarge};
    static constexpr std::array SizeCaptions{Text::NormalSize, Text::LargeSize, Text::SuperLargeSize,
                                             Text::UltraSuperLargeSize};
    static constexpr std::array Fingers{FingerPointer::IndexFinger, FingerPointer::Thumb, FingerPointer::Standard};
    static constexpr std::array FingerCaptions{Text::IndexFinger, Text::Thumb, Text::DefaultPointer};
    static constexpr auto Languages = LanguageCode::All;
    static constexpr std::array PageCaptions{Text::ObjectTab, Text::ViewTab, Text::SoundTab};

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

    // The language an item of the list stands for; Japanese for no item.
    static Language languageOf(int languageItem);
    // A language as the list names it in the interface's language: Japanese and English by
    // the interface's own words for them, the others each in its own name.
    static QString languageCaption(Language item, Language interface);
    // The advice at start greets only in a language the advices are written in.
    static bool adviceAllowed(Language language);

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
