#pragma once

#include "core/AppContext.h"
#include "dialogs/AdviceDialog.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>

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
        return {};
    return QStringLiteral("last line ends at %1 in a box %2 high, %3 lines to scroll: %4")
        .arg(lastLineBottom)
        .arg(viewHeight)
        .arg(scrollRange)
        .arg(box->toPlainText());
}
}
