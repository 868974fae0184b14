/*
 * Lists the visible buttons, labels and combo boxes in a dialog that are too narrow for their size
 * hint, shorter than their minimum height, or stick out of their parent.
 */
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QStringList>
#include <QWidget>

// Widgets whose text needs more room than they were given.
inline QStringList clippedControls(QWidget &dialog)
{
    QStringList clipped;
    for (QWidget *w : dialog.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&dialog))
            continue;
        const bool textual = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w)
            || qobject_cast<QComboBox *>(w);
        if (textual && (w->sizeHint().width() > w->width() || w->minimumSizeHint().height() > w->height()))
            clipped << w->objectName();
        // A control that is both too small and outside its parent is listed twice, once for each
        // reason.
        if (w->parentWidget() && !w->parentWidget()->rect().contains(w->geometry()) && textual)
            clipped << w->objectName() + QStringLiteral(" outside its parent");
    }
    return clipped;
}
