#include "mainwindow/SheetWidget.h"

#include "core/AppContext.h"
#include "core/BubbleSheet.h"
#include "mainwindow/SheetAnnouncer.h"
#include "mainwindow/SheetView.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QtMath>
#include <utility>

SheetWidget::SheetWidget(AppContext &context, QWidget *parent)
    : PictureBox(parent),
      m_context(context),
      m_rules(context.bubbleSheet()),
      m_view(std::make_unique<SheetView>(context, this))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_AcceptTouchEvents);
    // A pointer moving over the sheet is about to pop.
    setMouseTracking(true);
    // Never seen: it stands for the count in the accessibility tree, where it is shown to a
    // screen reader whenever the count is announced. Named before it joins the sheet, as
    // assistive technology may meet it from then on.
    auto *notice = new QWidget;
    notice->setObjectName(QStringLiteral("countNotice"));
    notice->setParent(this);
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice->setGeometry(0, 0, 0, 0);
    notice->hide();
    m_announcer = std::make_unique<SheetAnnouncer>(this, notice);
    connect(m_view.get(), &SheetView::bubblePopped, m_announcer.get(), &SheetAnnouncer::popped);
    connect(m_view.get(), &SheetView::sheetDrawn, this, [this] {
        if (std::exchange(m_announceWhenDrawn, false))
            m_announcer->announce();
    });
}

SheetWidget::~SheetWidget() = default;

void SheetWidget::smash()
{
    m_view->carryOut(m_rules.smash(soundOn()));
}

bool SheetWidget::soundOn() const
{
    return m_context.appState().sound;
}

// The sound side gets ready for a pop that may come soon; with the sound off there is nothing
// to get ready.
void SheetWidget::expectPop()
{
    if (soundOn())
        m_context.soundPlayer().prepare();
}

std::optional<BubbleGrid::Cell> SheetWidget::cellAt(const QPointF &position) const
{
    return m_rules.rows().cellAt(qFloor(position.x()), qFloor(position.y()));
}

void SheetWidget::popAt(const QPointF &position)
{
    m_view->carryOut(m_rules.popAt(cellAt(position), soundOn()));
}

void SheetWidget::dragOver(const QPointF &position)
{
    m_view->carryOut(m_rules.dragOver(cellAt(position), soundOn()));
}

// A finger is the left button, down from landing to lifting, its pops told once it lifts.
// A pop may follow when the pointer comes over the sheet, the window takes the focus or a
// finger lands.
bool SheetWidget::event(QEvent *event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::WindowActivate
        || event->type() == QEvent::TouchBegin)
        expectPop();
    const auto carryOut = [this](const TouchInput::Step &step) {
        if (step.kind == TouchInput::Step::Kind::Press)
            popAt(step.position);
        else if (step.kind == TouchInput::Step::Kind::Move)
            dragOver(step.position);
        else if (step.kind == TouchInput::Step::Kind::Release)
            m_announcer->settle();
    };
    return m_fingers.take(*this, *event, carryOut) || PictureBox::event(event);
}

// A quick second click comes here too, through QWidget's double-click handler: no pop may be
// lost to a double click.
void SheetWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        popAt(event->position());
    else if (event->button() == Qt::RightButton && m_popupMenu)
        m_popupMenu->exec(event->globalPosition().toPoint());
}

void SheetWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::LeftButton)
        dragOver(event->position());
    else if (event->buttons() == Qt::NoButton)
        expectPop();
}

// A click or a drag is told as one count, once the button is up.
void SheetWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_announcer->settle();
    PictureBox::mouseReleaseEvent(event);
}

// At the first intact bubble, where Space would pop, or amid the sheet when none is left.
void SheetWidget::openPopupMenuFromKeyboard()
{
    if (!m_popupMenu)
        return;
    const QRect shown = rect().intersected(visibleRegion().boundingRect());
    QPoint at = shown.isEmpty() ? rect().center() : shown.center();
    if (const std::optional<BubbleGrid::Cell> cell = m_rules.rows().firstIntact()) {
        const QPoint bubble = m_rules.rows().cellPosition(*cell)
            + QPoint(m_rules.rows().cellWidth() / 2, m_rules.rows().cellHeight() / 2);
        if (shown.contains(bubble))
            at = bubble;
    }
    m_popupMenu->exec(mapToGlobal(at));
}

// The pointer's own menu comes with the right press; one asked for by the keyboard or by
// assistive technology opens over the sheet.
void SheetWidget::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() == QContextMenuEvent::Mouse) {
        event->ignore();
        return;
    }
    openPopupMenuFromKeyboard();
}

// Space pops by the character it types, whatever the modifiers; other keys go on to the window
// (Enter, Esc, mnemonics).
void SheetWidget::keyPressEvent(QKeyEvent *event)
{
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (event->text().startsWith(QLatin1Char(' ')))
        smash();
    else if (menuKey || shiftF10)
        openPopupMenuFromKeyboard();
    else
        event->ignore();
}

void SheetWidget::resizeEvent(QResizeEvent *event)
{
    PictureBox::resizeEvent(event);
    if (m_topBar)
        m_topBar->resize(width(), m_topBar->height());
}
