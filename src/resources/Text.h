#pragma once

#include <QObject>

// The names of the program's texts. The text tables (texts/*.tsv) spell them as written here,
// so that a table's line is found by the name the code asks for.
namespace TextNames {
Q_NAMESPACE

enum class Text {
    ProgramName,
    // The main window.
    FileMenu,
    NewCommand,
    WringCommand,
    ExitCommand,
    OptionsMenu,
    PropertiesCommand,
    HelpMenu,
    HelpTopicsCommand,
    AboutCommand,
    SmashCommand,
    ExitTip,
    NewTip,
    WringTip,
    PropertiesTip,
    AboutTip,
    // The properties dialog.
    PropertiesTitle,
    ObjectTab,
    ViewTab,
    SoundTab,
    ColorGroup,
    WhiteColor,
    BlueColor,
    PinkColor,
    FingerGroup,
    IndexFinger,
    Thumb,
    DefaultPointer,
    SizeGroup,
    NormalSize,
    LargeSize,
    SuperLargeSize,
    UltraSuperLargeSize,
    LanguageGroup,
    JapaneseLanguage,
    EnglishLanguage,
    LanguageName,
    StartGroup,
    MaximizeOnStart,
    AdviceOnStart,
    KeepInFront,
    ShowTips,
    SoundOption,
    OkButton,
    CancelButton,
    SampleName,
    // The title screen and the loading window.
    Credits,
    CopyrightYears,
    AuthorName,
    TitlePlatform,
    TitleVersion,
    TitleCopyright,
    LoadingText,
    // The sheet, for a screen reader.
    SheetName,
    SheetDescription,
    // The about box and its hidden surprise.
    AboutCaption,
    IconName,
    AboutTitle,
    AboutCopyright,
    AboutCounter,
    CounterZeroDigits,
    AboutSystem,
    AboutMail,
    AboutHomePage,
    AboutMailTip,
    AboutHomePageTip,
    SystemInfoButton,
    SurpriseTitle,
    SurpriseMessage,
    // The advice dialog.
    AdviceTitle,
    AdviceName,
    AdviceOnStartCheck,
    NextAdviceButton,
    ClosingAdvice,
    // The help window, the messages and the terminal.
    HelpWindowTitle,
    HelpTopicPrefix,
    SaveFailed,
    Usage,
};
Q_ENUM_NS(Text)
}

using TextNames::Text;
