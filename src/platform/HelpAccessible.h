#pragma once

#include <QAccessibleWidget>

class HelpBrowser;

// The help window for assistive technology: a read-only document with its text, the text
// cursor as the caret and the selected link as the selection.
class HelpAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpAccessible(HelpBrowser *browser);

    // Makes every HelpBrowser answer with this interface; the first help window calls it.
    static void install();

    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(QAccessible::Text t) const override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    HelpBrowser *browser() const;
    QTextCursor cursorAt(int position) const;
};
