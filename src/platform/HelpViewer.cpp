#include "platform/HelpViewer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>

HelpViewer &HelpViewer::instance()
{
    static HelpViewer viewer;
    return viewer;
}

void HelpViewer::setHelpFile(const QString &path)
{
    m_helpFile = path;
    if (!path.isEmpty())
        qApp->installEventFilter(this);
}

int HelpViewer::contextFor(const QWidget *focus, const QWidget *activeWindow)
{
    for (const QWidget *w = focus; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const int id = w->property("WhatsThisHelpID").toInt();
        if (id > 0)
            return id;
    }
    return activeWindow ? activeWindow->property("HelpContextID").toInt() : 0;
}

void HelpViewer::showContext(int contextId)
{
    showAnchor(QString::number(contextId));
}

void HelpViewer::showContents()
{
    showAnchor(QStringLiteral("contents"));
}

void HelpViewer::showAnchor(const QString &anchor)
{
    if (m_helpFile.isEmpty())
        return;
    if (!m_window) {
        m_window = new QTextBrowser;
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->setWindowTitle(QStringLiteral("Tokalo Help"));
        m_window->resize(640, 560);
    }
    QUrl url = QUrl::fromLocalFile(m_helpFile);
    url.setFragment(anchor);
    m_window->setSource(url);
    m_window->scrollToAnchor(anchor);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void HelpViewer::quit()
{
    if (m_window)
        m_window->close();
}

bool HelpViewer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1
        && watched->isWidgetType()) {
        const int id = contextFor(QApplication::focusWidget(), QApplication::activeWindow());
        if (id > 0) {
            showContext(id);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
