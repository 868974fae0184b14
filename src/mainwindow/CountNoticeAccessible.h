#pragma once

#include <QAccessibleWidget>

class AppContext;

// The sheet's count as a notification, so that a screen reader says it when it changes; it
// reads the same live text as the sheet's description.
class CountNoticeAccessible : public QAccessibleWidget {
public:
    CountNoticeAccessible(QWidget *notice, const AppContext &context);
    QString text(QAccessible::Text t) const override;

private:
    const AppContext &m_context;
};
