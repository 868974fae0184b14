#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

// Tells assistive technology the sheet's count once it settles: a click, a drag, a run of Space
// or a wring is one announcement, not one per bubble, so a screen reader is never buried.
// The count itself is read from the sheet when the screen reader asks, never kept here.
class SheetAnnouncer : public QObject {
    Q_OBJECT
public:
    // No pop for this long ends a run of pops.
    static constexpr int QuietMs = 400;

    // notice: the sheet's count notice, which a screen reader speaks when it is shown.
    SheetAnnouncer(QWidget *sheet, QWidget *notice);

    // A bubble popped: announced once the pops stop.
    void popped();
    // The pops so far are announced now, if there were any (a button lifted, a wring done).
    void settle();
    // The count is announced now, whatever came before (a fresh sheet).
    void announce();
    const QTimer &quietTimer() const { return m_quiet; }

signals:
    // Each announcement, as it is sent.
    void announced();

private:
    QPointer<QWidget> m_sheet;
    QPointer<QWidget> m_notice;
    QTimer m_quiet;
    bool m_pending = false;
};
