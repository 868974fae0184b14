#pragma once

#include <QDialog>
#include <array>
#include <memory>

class AppContext;
class cTabStrip;
class PictureBox;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The modal properties dialog: three pages under an owner-drawn tab strip. OK writes the nine
// options into the context's appState(); Cancel, Esc and the close box write nothing. The caller re-applies
// whatever changed once it has closed.
class frmConfig : public QDialog {
    Q_OBJECT
public:
    // Loads at once: captions, current options, layout, frame, centred over mainWindow.
    // Restores the screen-wide pointer once when the caller has set one for the wait.
    explicit frmConfig(AppContext &context, QWidget *mainWindow = nullptr);
    ~frmConfig() override;

    int PendingColor() const { return m_pendingColor; }
    int PendingSize() const { return m_pendingSize; }
    int PendingFinger() const { return m_pendingFinger; }
    const cTabStrip &PageTabs() const { return *m_pageTabs; }

private:
    void createControls();
    void createObjectPage();
    void createViewPage();
    void createSoundPage();
    void connectEvents();
    void connectOptionGroup(QButtonGroup *group, int &pending);
    void applyFonts();
    void LoadCaptions(bool language);
    void ShowCurrentOptions();
    void SetHelpContextIds();
    void ArrangeTabPages();
    void drawDialogFrame();
    void fitControlsToText();
    void setAccessibleNames();
    void DrawSample(int size, int color, int finger);
    void showSelectedPage();
    void apply();

    AppContext &m_context;
    std::unique_ptr<cTabStrip> m_pageTabs;
    int m_pendingColor = 0;
    int m_pendingSize = 0;
    int m_pendingFinger = 2;

    PictureBox *m_background = nullptr;
    PictureBox *picTab = nullptr;
    std::array<PictureBox *, 3> picTabSheet{};
    QGroupBox *fraColor = nullptr;
    QGroupBox *fraSize = nullptr;
    QGroupBox *fraFinger = nullptr;
    std::array<QRadioButton *, 3> optColor{};
    std::array<QRadioButton *, 4> optSize{};
    std::array<QRadioButton *, 3> optFinger{};
    QButtonGroup *grpColor = nullptr;
    QButtonGroup *grpSize = nullptr;
    QButtonGroup *grpFinger = nullptr;
    QFrame *picSampleFrame = nullptr;
    PictureBox *picSample = nullptr;
    QGroupBox *fraLanguage = nullptr;
    QComboBox *cmbLanguage = nullptr;
    QGroupBox *fraStart = nullptr;
    std::array<QCheckBox *, 2> chkStart{};
    QCheckBox *chkAlwaysTop = nullptr;
    QCheckBox *chkToolTip = nullptr;
    QCheckBox *chkSound = nullptr;
    std::array<QPushButton *, 2> cmdBtn{};
};
