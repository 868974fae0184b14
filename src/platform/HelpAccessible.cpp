/*
 * Shows a HelpBrowser to assistive technology as a read-only document. The caret and the one
 * selection are the browser's own text cursor. Offsets are document positions that cursorAt clamps
 * to the text's length. Reading, moving and selecting all go through the browser's QTextCursor,
 * and character geometry comes from the browser's cursor rectangles, mapped to the screen.
 */
#include "platform/HelpAccessible.h"

#include "platform/HelpBrowser.h"

#include <QScrollBar>
#include <QTextBlock>

namespace {
// Answers only for HelpBrowser objects; a null result leaves every other object to the other
// factories or to Qt's own interfaces.
QAccessibleInterface *factory(const QString &, QObject *object)
{
    auto *browser = qobject_cast<HelpBrowser *>(object);
    return browser ? new HelpAccessible(browser) : nullptr;
}
}

HelpAccessible::HelpAccessible(HelpBrowser *browser) : QAccessibleWidget(browser, QAccessible::Document) {}

void HelpAccessible::install()
{
    QAccessible::installFactory(&factory);
}

HelpBrowser *HelpAccessible::browser() const
{
    return static_cast<HelpBrowser *>(widget());
}

QAccessible::State HelpAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

void *HelpAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QTextCursor HelpAccessible::cursorAt(int position) const
{
    QTextCursor cursor(browser()->document());
    // Clamped so that an offset past the end lands on the end. At the last character, for example,
    // characterRect asks for offset + 1, which becomes the end.
    cursor.setPosition(qBound(0, position, characterCount()));
    return cursor;
}

void HelpAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    const QTextCursor cursor = browser()->textCursor();
    // A text cursor holds at most one selection, so only index 0 can report one; in every other
    // case both offsets are 0.
    const bool selected = selectionIndex == 0 && cursor.hasSelection();
    *startOffset = selected ? cursor.selectionStart() : 0;
    *endOffset = selected ? cursor.selectionEnd() : 0;
}

int HelpAccessible::selectionCount() const
{
    return browser()->textCursor().hasSelection() ? 1 : 0;
}

void HelpAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void HelpAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = browser()->textCursor();
    cursor.clearSelection();
    browser()->setTextCursor(cursor);
}

void HelpAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = cursorAt(startOffset);
    // The start becomes the anchor and the end becomes the position, so the caret sits at
    // endOffset.
    cursor.setPosition(qBound(0, endOffset, characterCount()), QTextCursor::KeepAnchor);
    browser()->setTextCursor(cursor);
}

int HelpAccessible::cursorPosition() const
{
    return browser()->textCursor().position();
}

void HelpAccessible::setCursorPosition(int position)
{
    browser()->setTextCursor(cursorAt(position));
}

QString HelpAccessible::text(QAccessible::Text t) const
{
    // Restated so that both text overloads, one from each base class, can be called here;
    // declaring only the other would hide this one.
    return QAccessibleWidget::text(t);
}

// One character per document position, paragraph ends as line breaks.
QString HelpAccessible::text(int startOffset, int endOffset) const
{
    QTextCursor cursor = cursorAt(startOffset);
    cursor.setPosition(qBound(0, endOffset, characterCount()), QTextCursor::KeepAnchor);
    QString text = cursor.selectedText();
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
        else if (c == QChar::Nbsp)
            c = QLatin1Char(' ');
    }
    return text;
}

int HelpAccessible::characterCount() const
{
    // The document's count includes its closing paragraph separator, which is not readable text.
    return browser()->document()->characterCount() - 1;
}

QRect HelpAccessible::characterRect(int offset) const
{
    const QTextCursor cursor = cursorAt(offset);
    QRect rect = browser()->cursorRect(cursor);
    const QRect next = browser()->cursorRect(cursorAt(offset + 1));
    // The width reaches to the next character when it lies on the same line further right: equal
    // tops with lefts 40 and 47 give a width of 7. At a line's end the width is 1.
    rect.setWidth(next.top() == rect.top() && next.left() > rect.left() ? next.left() - rect.left() : 1);
    // Cursor rectangles are in viewport coordinates, and the interface wants screen coordinates.
    return rect.translated(browser()->viewport()->mapToGlobal(QPoint(0, 0)));
}

int HelpAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint inView = browser()->viewport()->mapFromGlobal(point);
    // Returns -1 for a point outside the visible text.
    if (!browser()->viewport()->rect().contains(inView))
        return -1;
    return browser()->cursorForPosition(inView).position();
}

void HelpAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    const QRect start = browser()->cursorRect(cursorAt(startIndex));
    const QRect end = browser()->cursorRect(cursorAt(endIndex));
    QScrollBar *bar = browser()->verticalScrollBar();
    // Scrolls only when the range is not wholly in view, and then brings its start to the top of
    // the viewport.
    if (start.top() < 0 || end.bottom() > browser()->viewport()->height())
        bar->setValue(bar->value() + start.top());
}

QString HelpAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    // No text attributes are reported; the empty range at the offset says so.
    return {};
}
