#include "mainwindow/SheetAnnouncer.h"

#include <QAccessible>
#include <QWidget>

SheetAnnouncer::SheetAnnouncer(QWidget *sheet, QWidget *notice) : m_sheet(sheet), m_notice(notice)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(QuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &SheetAnnouncer::settle);
}

void SheetAnnouncer::popped()
{
    m_pending = true;
    m_quiet.start();
}

void SheetAnnouncer::settle()
{
    if (m_pending)
        announce();
}

void SheetAnnouncer::announce()
{
    m_pending = false;
    m_quiet.stop();
    if (!m_sheet || !m_notice)
        return;
    emit announced();
    if (!QAccessible::isActive())
        return;
    // The description for clients that read it; Qt's AT-SPI bridge sends this change without
    // the text, which Orca cannot speak.
    QAccessibleEvent described(m_sheet, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    // Orca speaks a notification as it is shown: its role, then its name, the count.
    QAccessibleEvent shown(m_notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
