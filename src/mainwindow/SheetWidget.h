#pragma once

#include "core/BubbleGrid.h"
#include "platform/PictureBox.h"
#include "platform/TouchInput.h"

#include <QMenu>
#include <QPointer>
#include <memory>
#include <optional>

class AppContext;
class BubbleSheet;
class SheetAnnouncer;
class SheetView;

// The sheet of bubbles: its picture, and the pointer, the fingers and the keyboard taken
// straight to the pop rules, whose outcomes its view shows and plays.
class SheetWidget : public PictureBox {
    Q_OBJECT
public:
    explicit SheetWidget(AppContext &context, QWidget *parent = nullptr);
    ~SheetWidget() override;

    SheetView &view() const { return *m_view; }
    // A bar over the sheet's top edge, kept as wide as the sheet.
    void setTopBar(QWidget *bar) { m_topBar = bar; }
    // What a right press opens.
    void setPopupMenu(QMenu *menu) { m_popupMenu = menu; }
    // Pops the first intact bubble, as Space does.
    void smash();
    SheetAnnouncer &announcer() const { return *m_announcer; }
    // The count is announced once the sheet being drawn is done.
    void announceWhenDrawn() { m_announceWhenDrawn = true; }
    // Opens the pop-up menu over the sheet, as the Menu key and Shift+F10 do.
    void openPopupMenuFromKeyboard();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void popAt(const QPointF &position);
    void dragOver(const QPointF &position);
    // The cell whose pixel holds the point; none off the sheet.
    std::optional<BubbleGrid::Cell> cellAt(const QPointF &position) const;
    bool soundOn() const;
    void expectPop();

    AppContext &m_context;
    BubbleSheet &m_rules;
    std::unique_ptr<SheetView> m_view;
    std::unique_ptr<SheetAnnouncer> m_announcer;
    bool m_announceWhenDrawn = false;
    QPointer<QWidget> m_topBar;
    QPointer<QMenu> m_popupMenu;
    TouchInput m_fingers{TouchInput::Fingers::Every};
};
