#pragma once

#include <QTextBrowser>

// The help window's text: a QTextBrowser whose text cursor follows the reader, so that assistive
// technology sees the caret where the view went (a followed link's target, the link Tab
// selected), and which answers with a document interface (HelpAccessible).
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget *parent = nullptr);

    // Puts the text cursor at the named anchor without a selection; false if there is none.
    bool moveCursorToAnchor(const QString &name);
    // The document position of the named anchor, or -1.
    int anchorPosition(const QString &name) const;

protected:
    // Tab and Shift+Tab select the next or previous link.
    bool focusNextPrevChild(bool next) override;

private:
    void followSource(const QUrl &url);
};
