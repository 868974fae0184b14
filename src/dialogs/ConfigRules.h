#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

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

    // A stored value outside its range shows, and is written back as, its default.
    static int shownColor(int storedColor);
    static int shownSize(int storedSize);
    static int shownFinger(int storedFinger);

    static int captionBase(bool english);
    static QString title(bool english, const QString &settingsSection, const QString &productName);
    // The advice at start is a Japanese-only feature.
    static bool adviceAllowed(int languageItem);

    // The sprite sheet's cell for a size, and the sample that cell becomes once enlarged.
    static QSize sampleCell(int size);
    static QSize sampleSize(int size);

    struct Arrangement {
        QPoint ok;
        QPoint cancel;
        QSize client;
    };
    // Buttons right-aligned 4 pixels below the strip, 4 apart, and an 8-pixel margin round all.
    static Arrangement arrange(const QRect &tabStrip, QSize okSize, QSize cancelSize);
};
