#pragma once

#include "platform/HelpBrowser.h"
#include "platform/HelpTopic.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextBrowser>

// The program's help window: the HTML help file beside the executable, each topic in every
// language, anchored by the language's prefix and its help number. F1 opens the active
// window's topic in the interface's language; Shift+F1 starts what's-this mode, in which a click
// on a control opens that control's topic. The window opens centred over the window it helps.
class HelpViewer : public QObject {
    Q_OBJECT
public:
    static HelpViewer &instance();

    // Registers the help file; F1 and the help commands do nothing until one is registered.
    void setHelpFile(const QString &path);
    bool hasHelpFile() const { return !m_helpFile.isEmpty(); }
    QString helpFile() const { return m_helpFile; }
    // The window's title and what the topics of the interface's language are anchored by
    // before their number.
    void setTexts(const QString &windowTitle, const QString &topicPrefix);
    // The anchor of a topic in the interface's language.
    QString anchorOf(int contextId) const;

    void showContext(int contextId);
    void showContents();
    // Closes a help window the program opened.
    void quit();
    HelpBrowser *window() const { return m_window; }

    // The help number F1 asks for: the window's own, else that of the window it belongs to.
    static int contextFor(const QWidget *window);
    // The topic F1 opens in this window.
    static void setTopic(QWidget *window, HelpTopic topic);
    // The topic Shift+F1 opens for this control and the controls inside it.
    static void setControlTopic(QWidget *control, HelpTopic topic);
    // The what's-this number of a control, or of the nearest control around it that has one.
    static int whatsThisFor(const QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    HelpViewer() = default;
    void showAnchor(const QString &anchor);
    void createWindow();
    // Room below the last topic, so that it too can scroll to the top.
    void padEnd();
    bool handleKey(const QKeyEvent *event);
    bool handleWhatsThis(QWidget *control, QEvent *event);

    QString m_helpFile;
    QString m_windowTitle;
    QString m_topicPrefix;
    QPointer<HelpBrowser> m_window;
};
