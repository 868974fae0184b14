/*
 * Shows topics of a single HTML help file in one help window, which is made when first needed and
 * made again after it is closed. Once a file is set, an application-wide event filter turns F1
 * into the active window's topic and Shift+F1 into what's-this mode. Topic numbers are kept as
 * widget properties and looked up through parents. Each number becomes an anchor under the
 * language prefix before the browser goes there.
 */
#include "platform/HelpViewer.h"

#include "platform/HelpBrowser.h"
#include "platform/WindowCentring.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTimer>
#include <QUrl>
#include <QWhatsThis>

HelpViewer &HelpViewer::instance()
{
    static HelpViewer viewer;
    return viewer;
}

void HelpViewer::setHelpFile(const QString &path)
{
    m_helpFile = path;
    // Without a file no filter is installed, so F1 goes on to the widgets.
    if (!path.isEmpty())
        qApp->installEventFilter(this);
}

int HelpViewer::contextFor(const QWidget *window)
{
    // Climbs from window to owning window, skipping the plain widgets in between. A missing
    // property reads as 0, which means no topic.
    for (const QWidget *w = window; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        const int id = w->property("HelpContextID").toInt();
        if (id > 0)
            return id;
    }
    return 0;
}

void HelpViewer::setTopic(QWidget *window, HelpTopic topic)
{
    window->setProperty("HelpContextID", int(topic));
}

void HelpViewer::setControlTopic(QWidget *control, HelpTopic topic)
{
    control->setProperty("WhatsThisHelpID", int(topic));
}

int HelpViewer::whatsThisFor(const QWidget *control)
{
    for (const QWidget *w = control; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const int id = w->property("WhatsThisHelpID").toInt();
        if (id > 0)
            return id;
    }
    return 0;
}

void HelpViewer::setTexts(const QString &windowTitle, const QString &topicPrefix)
{
    m_windowTitle = windowTitle;
    m_topicPrefix = topicPrefix;
    if (m_window)
        m_window->setWindowTitle(windowTitle);
}

QString HelpViewer::anchorOf(int contextId) const
{
    // For example, prefix "x" and number 601 give the anchor "x601".
    return m_topicPrefix + QString::number(contextId);
}

void HelpViewer::showContext(int contextId)
{
    showAnchor(anchorOf(contextId));
}

void HelpViewer::showContents()
{
    showAnchor(QStringLiteral("contents"));
}

void HelpViewer::showAnchor(const QString &anchor)
{
    if (m_helpFile.isEmpty())
        return;
    // Taken before the help window is made or shown, since either would change the active window.
    QWidget *helped = QApplication::activeWindow();
    if (!m_window)
        createWindow();
    QUrl url = QUrl::fromLocalFile(m_helpFile);
    url.setFragment(anchor);
    m_window->setSource(url);
    // Runs after setSource, because a new document replaces the root frame's margin.
    padEnd();
    m_window->moveCursorToAnchor(anchor);
    // Moving the cursor may scroll the view to it, so the anchor is scrolled to last.
    m_window->scrollToAnchor(anchor);
    // Placed only when first shown, and not when F1 is pressed in the help window itself.
    if (!m_window->isVisible() && helped != m_window) {
        m_window->setWindowIcon(helped ? helped->windowIcon() : QApplication::windowIcon());
        WindowCentring::centreOver(helped, m_window);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    // The window is its text: with the focus it is the reader's document from the start.
    m_window->setFocus(Qt::ActiveWindowFocusReason);
}

void HelpViewer::createWindow()
{
    m_window = new HelpBrowser;
    // Closing deletes the window and clears m_window, so the next topic makes a new one.
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    m_window->setWindowTitle(m_windowTitle);
    m_window->resize(640, 560);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), m_window);
    connect(escape, &QShortcut::activated, m_window, &QWidget::close);
}

void HelpViewer::padEnd()
{
    QTextFrame *root = m_window->document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    // Sized to the window's height at the time the topic is shown; a later resize does not change
    // it.
    format.setBottomMargin(m_window->height());
    root->setFrameFormat(format);
}

void HelpViewer::quit()
{
    if (m_window)
        m_window->close();
}

bool HelpViewer::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        // A key that the help does not take goes on to its widget.
        return handleKey(static_cast<QKeyEvent *>(event)) || QObject::eventFilter(watched, event);
    case QEvent::QueryWhatsThis:
    case QEvent::WhatsThis:
        return handleWhatsThis(static_cast<QWidget *>(watched), event) || QObject::eventFilter(watched, event);
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool HelpViewer::handleKey(const QKeyEvent *event)
{
    if (event->key() != Qt::Key_F1)
        return false;
    // Only Shift alone counts; with any other modifiers the key is handled as plain F1.
    if (event->modifiers() == Qt::ShiftModifier) {
        QWhatsThis::enterWhatsThisMode();
        return true;
    }
    const int id = contextFor(QApplication::activeWindow());
    if (id > 0)
        showContext(id);
    // When F1 finds no topic in any window up the chain, the key is left to the widget.
    return id > 0;
}

bool HelpViewer::handleWhatsThis(QWidget *control, QEvent *event)
{
    // A control without a topic of its own is explained by its window's.
    int id = whatsThisFor(control);
    if (id <= 0)
        id = contextFor(control->window());
    if (id <= 0)
        return false;
    // Accepting the query tells Qt that the control has help, so what's-this mode offers a click
    // on it.
    event->accept();
    if (event->type() == QEvent::WhatsThis) {
        // Leaving the mode from inside its own event handling would pull it from under Qt.
        QTimer::singleShot(0, this, [this, id] {
            QWhatsThis::leaveWhatsThisMode();
            showContext(id);
        });
    }
    return true;
}
