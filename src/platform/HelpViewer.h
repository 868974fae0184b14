#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <QTextBrowser>

// The program's help window: the HTML help file beside the executable, one anchor per help
// number. F1 opens the topic of the focused control, else of the active window.
class HelpViewer : public QObject {
    Q_OBJECT
public:
    static HelpViewer &instance();

    // Registers the help file; F1 and the help commands do nothing until one is registered.
    void setHelpFile(const QString &path);
    bool hasHelpFile() const { return !m_helpFile.isEmpty(); }
    QString helpFile() const { return m_helpFile; }

    void showContext(int contextId);
    void showContents();
    // Closes a help window the program opened.
    void quit();
    QTextBrowser *window() const { return m_window; }

    // The help number F1 asks for: the focused control's what's-this number, else the window's.
    static int contextFor(const QWidget *focus, const QWidget *activeWindow);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    HelpViewer() = default;
    void showAnchor(const QString &anchor);

    QString m_helpFile;
    QPointer<QTextBrowser> m_window;
};
