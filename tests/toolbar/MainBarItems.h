#pragma once

#include <QString>

// The main window's bar as the toolbar tests use it: Exit, New, Wring, Properties and About
// with separators between the groups. Works for the model and the widget alike.
template <typename Bar>
void addMainBarItems(Bar &bar)
{
    bar.add(QString(), 3, 0);
    bar.add(QStringLiteral("Exit"), 1, 0);
    bar.add(QString(), 3, 0);
    bar.add(QStringLiteral("New"), 1, 1);
    bar.add(QStringLiteral("Wring"), 1, 2);
    bar.add(QString(), 3, 0);
    bar.add(QStringLiteral("Properties"), 1, 3);
    bar.add(QString(), 3, 0);
    bar.add(QStringLiteral("About"), 1, 4);
}
