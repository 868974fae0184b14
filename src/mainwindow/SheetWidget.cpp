#include "mainwindow/SheetWidget.h"

#include "core/AppContext.h"
#include "core/BubbleSheet.h"
#include "mainwindow/SheetView.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QtMath>

SheetWidget::SheetWidget(AppContext &context, QWidget *parent)
    : PictureBox(parent),
      m_context(context),
      m_rules(context.bubbleSheet()),
      m_view(std::make_unique<SheetView>(context, this))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_AcceptTouchEvents);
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

// A finger is the left button, down from landing to lifting.
bool SheetWidget::event(QEvent *event)
{
    const auto carryOut = [this](const TouchInput::Step &step) {
        if (step.kind == TouchInput::Step::Kind::Press)
            popAt(step.position);
        else if (step.kind == TouchInput::Step::Kind::Move)
            dragOver(step.position);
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
}

// Space pops by the character it types, whatever the modifiers; other keys go on to the window
// (Enter, Esc, mnemonics).
void SheetWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->text().startsWith(QLatin1Char(' ')))
        smash();
    else
        event->ignore();
}

void SheetWidget::resizeEvent(QResizeEvent *event)
{
    PictureBox::resizeEvent(event);
    if (m_topBar)
        m_topBar->resize(width(), m_topBar->height());
}
