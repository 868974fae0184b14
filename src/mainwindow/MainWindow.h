#pragma once

#include "core/Language.h"
#include "core/SettingsStore.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>

class AppContext;
class BubbleSheet;
class MainMenus;
class QScreen;
class SheetView;
class SheetWidget;
class WindowPlacement;
class ToolBar;

// The main window: the sheet of bubbles under its toolbar, its menus and commands,
// and the two ends of the program's life (the load and the close sequence).
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int ToolBarButtonPixels = 30;
    static constexpr int MinimumSheetHeight = 20;

    explicit MainWindow(AppContext &context, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The load sequence: the window shows once the sheet is drawn.
    void load();
    // Closes as the session or a signal asks: a save that fails is told on stderr alone, where
    // the user's own close also says it in a message box.
    void closeQuietly();
    // Saves what a close would, touching no window: for a process that ends without a close,
    // as when the display's connection breaks. Nothing once the close sequence has run.
    void saveBeforeExit();
    bool isClosing() const { return m_closing; }

    void wring();
    void newSheet();
    void smash();
    void applyLanguage(Language language);

    void properties();
    void about();
    void toolBarSurprise();

    // The title screen stands until the sheet is drawn, then goes just before this window shows.
    void setTitleScreen(QWidget *title) { m_titleScreen = title; }
    // The arguments after the program's path, for the advice dialog.
    void setArgumentText(const QString &text) { m_argumentText = text; }
    ToolBar &toolBar() const { return *m_toolBar; }

    AppContext &context() const { return m_context; }
    const BubbleSheet &bubbleSheet() const { return m_rules; }
    SheetWidget *sheet() const { return m_sheet; }
    SheetView &sheetView() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyHelpLanguage(Language language);
    // Saves everything, stops sound and ends the program; runs once, whatever asked for it.
    void runCloseSequence();
    SettingsStore::Outcome saveSettings(QString *failure);
    void tellSaveFailed(const QString &failure);
    void followTheScreen(QScreen *screen);
    // The load sequence's end, once the sheet is drawn.
    void showLoaded();
    void unloadTitleScreen();
    void showAdvice();
    void buildBubbleImages();
    void drawFreshSheet();
    void fillToolBar(bool showTips);
    // The window never gets narrower than its toolbar, nor lower than one row of bubbles.
    void keepToolBarWhole();

    AppContext &m_context;
    BubbleSheet &m_rules;
    SheetWidget *m_sheet = nullptr;
    ToolBar *m_toolBar = nullptr;
    std::unique_ptr<WindowPlacement> m_placement;
    std::unique_ptr<MainMenus> m_menus;
    QPointer<QWidget> m_titleScreen;
    QString m_argumentText;
    bool m_closing = false;
    bool m_quietClose = false;
};
