#pragma once

#include "core/AppState.h"

#include <QString>
#include <optional>
#include <span>
#include <variant>

// Every key of the options section, declared once: the field it fills, its default, its text
// form and the values the program uses. Loading, saving, the bad-input rules and the properties
// dialog's option ranges all read this table.
class SettingsTable {
public:
    // Which language other than Japanese the interface speaks: a second key over the same field,
    // read after the Language key, which knows only Japanese or not.
    struct LocaleOf {
        Language AppState::*member;
        bool operator==(const LocaleOf &) const = default;
    };
    // The field's type picks the text form: a decimal integer (a choice's number), "True"/"False",
    // the lifetime count (decimal digits, clamped to its range), or a language's code.
    using Field = std::variant<qint32 AppState::*, bool AppState::*, qint64 AppState::*, Language AppState::*,
                               SavedWindowState AppState::*, BubbleColor AppState::*, BubbleSize AppState::*,
                               FingerPointer AppState::*, LocaleOf>;
    // The window's size defaults to the screen's and the language to the desktop's, known only
    // at start.
    enum class Default { Value, ScreenWidth, ScreenHeight, DesktopLanguage };
    struct StartFacts {
        qint32 screenWidthTwips = 0;
        qint32 screenHeightTwips = 0;
        Language desktopLanguage = Language::Japanese;
    };

    struct Range {
        qint64 first;
        qint64 last;
    };

    struct Setting {
        const char *key;
        Field field;
        // The default: used for a missing key, and for a value outside the range.
        qint64 fallback = 0;
        Default from = Default::Value;
        // The values the program uses. An option outside it is kept as read and shown by the
        // dialog as the default; the counter is clamped to it.
        std::optional<Range> range = std::nullopt;
        // Written only when the window's placement could be read.
        bool placement = false;

        QString keyName() const { return QString::fromLatin1(key); }
        void setDefault(AppState &state, const StartFacts &facts) const;
        // A text that does not convert leaves the field as it is.
        void read(AppState &state, const QString &text) const;
        QString text(const AppState &state) const;
        // Whether the key is written for this state: Locale only for a language beyond Japanese
        // and English, so the file of either stays as an older version writes it.
        bool isWritten(const AppState &state) const;
        // A stored value outside the range is used as the default.
        qint64 usable(qint64 stored) const;
    };

    // The stored file's name (Application.ini) and the section the options stand in.
    static QString application() { return QStringLiteral("Vantrel"); }
    static QString section() { return QStringLiteral("Tokalo Tokalo"); }

    // In the order the options are read.
    static std::span<const Setting> all();
    static const Setting &of(Field field);
    static void setDefaults(AppState &state, const StartFacts &facts);

    // The choice a stored one is used as: itself when the program knows it, else the default.
    template <typename Choice>
    static Choice usable(Choice AppState::*field, Choice stored)
    {
        return Choice(of(field).usable(qToUnderlying(stored)));
    }
};
