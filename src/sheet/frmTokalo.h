#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <memory>

class AppContext;
class BubbleSheet;
class LoadingGauge;
class MainMenus;
class MainToolBar;
class PictureBox;
class QMenu;
class SheetView;
class WindowPlacement;
class cToolBar;

// The main window: the sheet of bubbles under its toolbar, its menus and commands,
// and the two ends of the program's life (the load and the close sequence). It forwards
// input to the pop rules and lets the sheet's view show and play what they return.
class frmTokalo : public QMainWindow {
    Q_OBJECT
public:
    explicit frmTokalo(AppContext &context, QWidget *parent = nullptr);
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

    void setLoadingGauge(LoadingGauge *gauge);
    // The title screen stands until the sheet is drawn, then goes just before this window shows.
    void setTitleScreen(QWidget *title) { m_titleScreen = title; }
    // The arguments after the program's path, for the advice dialog.
    void setArgumentText(const QString &text) { m_argumentText = text; }
    cToolBar &toolBar() const;
    bool isDrawingSheet() const;
    int HelpContextID() const { return property("HelpContextID").toInt(); }
    void SetHelpContextID(int id) { setProperty("HelpContextID", id); }

    AppContext &context() const { return m_context; }
    const BubbleSheet &bubbleSheet() const { return m_rules; }
    PictureBox *sheet() const { return m_sheet; }
    PictureBox *toolBarBox() const { return picToolBar; }
    const QImage &bubbleImage(int state) const;
    QMenu *popupMenu() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void connectSheetEvents();
    void unloadTitleScreen();
    void showAdvice();

    AppContext &m_context;
    BubbleSheet &m_rules;
    PictureBox *m_sheet = nullptr;
    PictureBox *picToolBar = nullptr;
    std::unique_ptr<SheetView> m_view;
    std::unique_ptr<WindowPlacement> m_placement;
    std::unique_ptr<MainToolBar> m_toolBar;
    std::unique_ptr<MainMenus> m_menus;
    QPointer<QWidget> m_titleScreen;
    QString m_argumentText;
    bool m_mouseBusy = false;
    bool m_closing = false;
};
