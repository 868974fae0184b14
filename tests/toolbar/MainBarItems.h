#pragma once

#include <QString>

// The main window's bar as the toolbar tests use it: Exit, New, Wring, Properties and About
// with separators between the groups. Works for the model and the widget alike.
template <typename Bar>
void addMainBarItems(Bar &bar)
{
    bar.Add(QString(), 3, 0);
    bar.Add(QStringLiteral("Exit"), 1, 0);
    bar.Add(QString(), 3, 0);
    bar.Add(QStringLiteral("New"), 1, 1);
    bar.Add(QStringLiteral("Wring"), 1, 2);
    bar.Add(QString(), 3, 0);
    bar.Add(QStringLiteral("Properties"), 1, 3);
    bar.Add(QString(), 3, 0);
    bar.Add(QStringLiteral("About"), 1, 4);
}
