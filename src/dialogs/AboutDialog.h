#pragma once

#include "dialogs/LinkLabel.h"
#include "dialogs/SystemInfoFinder.h"

#include <QDialog>
#include <QUrl>
#include <functional>

class AppContext;
class PictureBox;
class QLabel;
class QPushButton;

// The modal about box: name and version, copyright, the lifetime count, the system,
// two links, the system-information tool, and a surprise behind the icon.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // What the dialog reaches outside itself; tests replace them so that nothing starts.
    struct Desktop {
        SystemInfoFinder finder;
        std::function<bool(const QString &program)> startProgram;
        std::function<bool(const QUrl &url)> openUrl;
    };
    // The PATH lookup, a detached start with no shell, and the desktop's URL handlers.
    static Desktop systemDesktop();

    static const QColor LinkColor;
    static const QColor VisitedLinkColor;

    // mainWindow: MainWindow, whose icon the box shows and whose help context the surprise sets.
    AboutDialog(AppContext &context, QWidget *mainWindow, Desktop desktop = systemDesktop());

    QString systemInfoPath() const { return m_systemInfoPath; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    QLabel *createLabel(const char *name);
    LinkLabel *createLink(const char *name, const QUrl &url);
    void setTexts();
    void makeLink(QLabel *label, const QString &toolTip);
    void applyDialogFont();
    void layOutControls();
    void drawBackground();
    void setHelpTopics();
    void startSystemInfo();
    void openLink(QLabel *label, const QUrl &url);
    void surprise();

    QWidget *m_mainWindow;
    AppContext &m_context;
    Desktop m_desktop;
    QString m_systemInfoPath;

    PictureBox *m_background = nullptr;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_copyrightLabel = nullptr;
    QLabel *m_counterLabel = nullptr;
    QLabel *m_osVersionLabel = nullptr;
    LinkLabel *m_mailLabel = nullptr;
    LinkLabel *m_homePageLabel = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_systemInfoButton = nullptr;
};
