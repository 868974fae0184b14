#include "platform/HelpBrowser.h"

#include "platform/HelpAccessible.h"

#include <QAccessible>
#include <QTextBlock>
#include <QUrl>

HelpBrowser::HelpBrowser(QWidget *parent) : QTextBrowser(parent)
{
    HelpAccessible::install();
    connect(this, &QTextBrowser::sourceChanged, this, &HelpBrowser::followSource);
}

int HelpBrowser::anchorPosition(const QString &name) const
{
    if (name.isEmpty())
        return -1;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block.charFormat().anchorNames().contains(name))
            return block.position();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().anchorNames().contains(name))
                return fragment.position();
        }
    }
    return -1;
}

bool HelpBrowser::moveCursorToAnchor(const QString &name)
{
    const int position = anchorPosition(name);
    if (position < 0)
        return false;
    QTextCursor cursor(document());
    cursor.setPosition(position);
    setTextCursor(cursor);
    return true;
}

// A followed link leaves the view at its target but the cursor where it was; moving the cursor
// there lets a screen reader read on from the target. The anchor is scrolled to again, so the view is
// where the link put it whatever the cursor's move asked for.
void HelpBrowser::followSource(const QUrl &url)
{
    if (url.hasFragment() && moveCursorToAnchor(url.fragment()))
        scrollToAnchor(url.fragment());
}

// The text control selects the link behind the editor's back, so nothing tells a reader of the
// new selection and caret; told here, a screen reader speaks the selected link.
bool HelpBrowser::focusNextPrevChild(bool next)
{
    const QTextCursor before = textCursor();
    const bool handled = QTextBrowser::focusNextPrevChild(next);
    const QTextCursor after = textCursor();
    if (after.position() == before.position() && after.anchor() == before.anchor())
        return handled;
    QAccessibleTextSelectionEvent selection(this, after.selectionStart(), after.selectionEnd());
    selection.setCursorPosition(after.position());
    QAccessible::updateAccessibility(&selection);
    QAccessibleTextCursorEvent caret(this, after.position());
    QAccessible::updateAccessibility(&caret);
    return handled;
}
