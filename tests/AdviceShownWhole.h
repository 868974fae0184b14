#pragma once

#include "core/AppContext.h"
#include "dialogs/AdviceDialog.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

// Whether the advice dialog shows a text whole, as the user sees it: the last line inside the
// text box and nothing left to scroll to. The rows cover every advice and the message that the
// third Next brings.
namespace AdviceShownWhole {

inline void addRows()
{
    QTest::addColumn<QString>("argumentText");
    QTest::addColumn<int>("nextClicks");
    for (int number = 1001; number <= 1200; ++number)
        QTest::addRow("advice %d", number) << QStringLiteral("/MES:%1").arg(number) << 0;
    QTest::newRow("message after the third Next") << QString() << 3;
}

inline bool inLatinToken(QChar c)
{
    return (c.unicode() < 0x80 && c.isLetterOrNumber()) || QStringView(u"/:+.-").contains(c);
}

// A token of Latin letters, digits and "/:+.-" (such as "/MES:1001") that the box splits
// across two lines; empty when every token stands on one line.
inline QString splitToken(const QPlainTextEdit &box)
{
    constexpr QChar WordJoiner(0x2060);
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        const QString text = QString(block.text()).remove(WordJoiner);
        const QString shown = block.text();
        const QTextLayout *layout = block.layout();
        for (int line = 1; line < layout->lineCount(); ++line) {
            const int start = layout->lineAt(line).textStart();
            const QString before = QString(shown.left(start)).remove(WordJoiner);
            const int at = int(before.size());
            if (at > 0 && at < text.size() && inLatinToken(text[at - 1]) && inLatinToken(text[at]))
                return QStringLiteral("a token split at \"%1|%2\"").arg(text.left(at).right(8), text.mid(at, 8));
        }
    }
    return {};
}

// What the shown dialog hides of its text; empty when the whole text is in view.
inline QString hiddenPart(AppContext &context, QWidget *mainWindow, const QString &argumentText, int nextClicks)
{
    AdviceDialog dialog(context, mainWindow, argumentText);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return QStringLiteral("the dialog never showed");
    auto *next = dialog.findChild<QPushButton *>(QStringLiteral("nextButton"));
    for (int click = 0; click < nextClicks; ++click)
        next->click();
    const auto *box = dialog.findChild<QPlainTextEdit *>(QStringLiteral("adviceText"));
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    const int lastLineBottom = box->cursorRect(end).bottom();
    const int viewHeight = box->viewport()->height();
    const int scrollRange = box->verticalScrollBar()->maximum();
    if (lastLineBottom < viewHeight && scrollRange == 0)
        return splitToken(*box);
    return QStringLiteral("last line ends at %1 in a box %2 high, %3 lines to scroll: %4")
        .arg(lastLineBottom)
        .arg(viewHeight)
        .arg(scrollRange)
        .arg(box->toPlainText());
}
}
