#pragma once

#include "core/BubbleColor.h"
#include "core/BubbleSize.h"
#include "core/FingerPointer.h"
#include "core/Language.h"

#include <QDialog>
#include <array>
#include <memory>

class AppContext;
class TabStrip;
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
class PropertiesDialog : public QDialog {
    Q_OBJECT
public:
    // Loads at once: captions, current options, layout, frame, centred over mainWindow.
    // Restores the screen-wide pointer once when the caller has set one for the wait.
    explicit PropertiesDialog(AppContext &context, QWidget *mainWindow = nullptr);
    ~PropertiesDialog() override;

    BubbleColor pendingColor() const { return m_pendingColor; }
    BubbleSize pendingSize() const { return m_pendingSize; }
    FingerPointer pendingFinger() const { return m_pendingFinger; }
    const TabStrip &pageTabs() const { return *m_pageTabs; }
    // The surface the tab strip draws on, and the strip for whoever outlives neither.
    QWidget *pageTabsBox() const;
    std::weak_ptr<const TabStrip> pageTabsHandle() const { return m_pageTabs; }
    // Brings a page forward as a click on its tab does.
    void selectPage(int index);

signals:
    // Once for each change of the page shown, however it came.
    void pageChanged(int index);

private:
    void createControls();
    void createObjectPage();
    void createViewPage();
    void createSoundPage();
    void connectEvents();
    void addPageKeys();
    void turnPage(int step);
    template <typename Choice, std::size_t N>
    void connectOptionGroup(QButtonGroup *group, const std::array<Choice, N> &choices, Choice &pending);
    static void keepTabStopOnChecked(QButtonGroup *group);
    void applyFonts();
    void loadCaptions(Language language);
    void showCurrentOptions();
    void setHelpTopics();
    void arrangeTabPages();
    void drawDialogFrame();
    void fitControlsToText();
    void setAccessibleNames();
    void drawSample(BubbleSize size, BubbleColor color, FingerPointer finger);
    void drawPendingSample();
    void showSelectedPage();
    void apply();

    AppContext &m_context;
    std::shared_ptr<TabStrip> m_pageTabs;
    int m_shownPage = 0;
    BubbleColor m_pendingColor = BubbleColor::White;
    BubbleSize m_pendingSize = BubbleSize::Normal;
    FingerPointer m_pendingFinger = FingerPointer::Standard;

    PictureBox *m_background = nullptr;
    PictureBox *m_tabStripBox = nullptr;
    std::array<PictureBox *, 3> m_tabPage{};
    QGroupBox *m_colorGroup = nullptr;
    QGroupBox *m_sizeGroup = nullptr;
    QGroupBox *m_fingerGroup = nullptr;
    std::array<QRadioButton *, 3> m_colorOptions{};
    std::array<QRadioButton *, 4> m_sizeOptions{};
    std::array<QRadioButton *, 3> m_fingerOptions{};
    QButtonGroup *m_colorButtons = nullptr;
    QButtonGroup *m_sizeButtons = nullptr;
    QButtonGroup *m_fingerButtons = nullptr;
    QFrame *m_sampleFrame = nullptr;
    PictureBox *m_samplePicture = nullptr;
    QGroupBox *m_languageGroup = nullptr;
    QComboBox *m_languageCombo = nullptr;
    QGroupBox *m_startGroup = nullptr;
    QCheckBox *m_maximizeOnStartCheck = nullptr;
    QCheckBox *m_adviceOnStartCheck = nullptr;
    QCheckBox *m_alwaysOnTopCheck = nullptr;
    QCheckBox *m_toolTipCheck = nullptr;
    QCheckBox *m_soundCheck = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
