/*
 * Holds the properties dialog's decisions that need no window: a default in place of an
 * out-of-range stored value, language lookup and captions, sample sizes, and where the OK and
 * Cancel buttons go under the tab strip.
 */
#include "dialogs/ConfigRules.h"

#include "core/BubbleSprites.h"
#include "core/SettingsTable.h"
#include "resources/TextCatalogue.h"

namespace {
constexpr int Margin = 8;
constexpr int Gap = 4;
}

BubbleColor ConfigRules::shownColor(BubbleColor storedColor)
{
    return SettingsTable::usable(&AppState::color, storedColor);
}

BubbleSize ConfigRules::shownSize(BubbleSize storedSize)
{
    return SettingsTable::usable(&AppState::size, storedSize);
}

FingerPointer ConfigRules::shownFinger(FingerPointer storedFinger)
{
    return SettingsTable::usable(&AppState::finger, storedFinger);
}

Language ConfigRules::languageOf(int languageItem)
{
    // An index of -1, as a combo box with no current item reports, or any index past the list
    // falls back to Japanese.
    return languageItem >= 0 && languageItem < int(Languages.size()) ? Languages[std::size_t(languageItem)]
                                                                     : Language::Japanese;
}

QString ConfigRules::languageCaption(Language item, Language interface)
{
    switch (item) {
    case Language::Japanese:
        return TextCatalogue::text(Text::JapaneseLanguage, interface);
    case Language::English:
        return TextCatalogue::text(Text::EnglishLanguage, interface);
    default:
        // Any other language names itself from its own table, whatever the interface language is.
        return TextCatalogue::text(Text::LanguageName, item);
    }
}

bool ConfigRules::adviceAllowed(Language language)
{
    return TextCatalogue::adviceCount(language) > 0;
}

QSize ConfigRules::sampleCell(BubbleSize size)
{
    // Only sizes drawn from the large-bubble sheet have 64×40 cells. Every other size uses 32×20
    // cells and then grows by scaleFor.
    return BubbleSprites::sheetFor(size) == Picture::LargeBubbles ? QSize(64, 40) : QSize(32, 20);
}

QSize ConfigRules::sampleSize(BubbleSize size)
{
    return sampleCell(size) * BubbleSprites::scaleFor(size);
}

ConfigRules::Arrangement ConfigRules::arrange(const QRect &tabStrip, QSize okSize, QSize cancelSize)
{
    Arrangement a;
    // Take a strip at (8, 8) sized 300×250 and two buttons of 75×23. The buttons sit at y 262,
    // with Cancel at x 233 and OK at x 154, and the client area is 316×293.
    const int buttonsTop = tabStrip.top() + tabStrip.height() + Gap;
    a.cancel = QPoint(tabStrip.left() + tabStrip.width() - cancelSize.width(), buttonsTop);
    a.ok = QPoint(a.cancel.x() - okSize.width() - Gap, buttonsTop);
    a.client = QSize(a.cancel.x() + cancelSize.width() + Margin, buttonsTop + cancelSize.height() + Margin);
    return a;
}
