#pragma once

// The help file's topics, by the anchors it has: a window's own topic (F1) and the topics of
// single controls (Shift+F1, then a click).
enum class HelpTopic {
    Advice = 400,
    OkButton = 401,
    NextButton = 402,
    CancelButton = 404,
    AdviceText = 405,
    MainWindow = 500,
    Properties = 600,
    BubbleColour = 601,
    BubbleSize = 602,
    Finger = 603,
    Sample = 604,
    Language = 701,
    StartOptions = 702,
    MaximizeOnStart = 703,
    AdviceOnStart = 704,
    KeepInFront = 705,
    ToolTips = 706,
    Sound = 801,
    About = 900,
    ProgramIcon = 902,
    Copyright = 903,
    Counter = 904,
    Surprise = 1500,
    SurpriseIcon = 1600,
};
