#pragma once

#include "core/SettingsStore.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QRegion>
#include <array>
#include <memory>
#include <optional>

class BubbleSheet;
class PictureBox;
class LoadingGauge;
class QAction;
class QMenu;
class QTimer;
class cToolBar;
enum class CommandId;
struct PopOutcome;

// The main window: the sheet of bubbles under its toolbar, its menus and commands,
// and the two ends of the program's life (the load and the close sequence).
class frmTokalo : public QMainWindow {
    Q_OBJECT
public:
    explicit frmTokalo(QWidget *parent = nullptr);
    ~frmTokalo() override;

    // The load sequence; false when the window was closed before it could be shown.
    bool Load();
    // Saves everything, stops sound and ends the program; runs once, whatever asked for it.
    void runCloseSequence();
    bool isClosing() const { return m_closing; }

    void BuildBubbleImages();
    void SizeGrid();
    void LoadRows();
    void DrawSheet();
    void PopBubble(int column, int row);
    void CountAndSound(int soundId, bool soundFlag);
    void WringSheet();
    void NewSheet();
    void Smash();
    void ApplyLanguage(bool language);
    void SetFingerCursor(int finger);

    // Pointer and keyboard handlers, in pixels of the sheet.
    void SheetMouseDown(Qt::MouseButton button, int x, int y);
    void SheetMouseMove(Qt::MouseButtons buttons, int x, int y);
    void SheetKeyPress(int characterCode);

    void Properties();
    void About();
    void ToolBarSurprise();
    void runToolBarCommand(int index);

    void setLoadingGauge(LoadingGauge *gauge) { m_gauge = gauge; }
    // The title screen stands until the sheet is drawn, then goes just before this window shows.
    void setTitleScreen(QWidget *title) { m_titleScreen = title; }
    // The arguments after the program's path, for the advice dialog.
    void setArgumentText(const QString &text) { m_argumentText = text; }
    cToolBar &toolBar() const { return *m_toolBar; }
    bool isDrawingSheet() const { return m_drawingSheet; }
    int HelpContextID() const { return property("HelpContextID").toInt(); }
    void SetHelpContextID(int id) { setProperty("HelpContextID", id); }

    const BubbleSheet &bubbleSheet() const { return m_rules; }
    PictureBox *sheet() const { return m_sheet; }
    PictureBox *toolBarBox() const { return picToolBar; }
    const QImage &bubbleImage(int state) const { return picTokalo.at(state); }
    QMenu *popupMenu() const { return mnuPopup; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createMenus();
    // The command's item, or null for a separator.
    QAction *addCommand(QMenu *menu, CommandId id);
    void createToolBar();
    void connectToolBarEvents();
    void unloadTitleScreen();
    void showAdvice();
    void applyPlacement();
    void showInSavedState();
    void fitPlacement();
    std::optional<SettingsStore::Placement> restoredPlacement() const;
    void StepGauge(int percent);
    void carryOut(const PopOutcome &outcome);
    void play(std::optional<int> sound, double pan = 0.0);
    void Refresh();
    QRegion drawPendingCells();
    QRect cellRect(int column, int row) const;
    void drawRow(QPainter &painter, int row);

    BubbleSheet &m_rules;
    PictureBox *m_sheet = nullptr;
    PictureBox *picToolBar = nullptr;
    std::array<QImage, 2> picTokalo;
    QList<QRect> m_pending;
    // The saved outer placement in twips, until the window has it in its restored state.
    QRect m_placement;
    bool m_placementPending = false;
    QElapsedTimer m_wringClock;
    LoadingGauge *m_gauge = nullptr;
    QPointer<QWidget> m_titleScreen;
    QString m_argumentText;
    std::unique_ptr<cToolBar> m_toolBar;
    QTimer *tmrToolTip = nullptr;
    bool m_mouseBusy = false;
    bool m_drawingSheet = false;
    bool m_closing = false;

    // Every captioned menu item and title with its caption's offset, for ApplyLanguage.
    QList<std::pair<QAction *, int>> m_captions;
    QAction *mnuHelpTopic = nullptr;
    QMenu *mnuPopup = nullptr;
};
