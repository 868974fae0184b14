#pragma once

#include <QAccessibleWidget>

class AppContext;

// The sheet for assistive technology: its name, and how many bubbles are intact and popped,
// read from the sheet's state whenever it is asked, so it is never out of date.
class SheetAccessible : public QAccessibleWidget {
public:
    SheetAccessible(QWidget *sheet, const AppContext &context);
    QString text(QAccessible::Text t) const override;

    // The description for the sheet as it is now, in the language of the interface.
    static QString liveDescription(const AppContext &context);

private:
    const AppContext &m_context;
};
