#pragma once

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
class frmAbout : public QDialog {
    Q_OBJECT
public:
    // What the dialog reaches outside itself; tests replace them so that nothing starts.
    struct Desktop {
        SystemInfoFinder finder;
        std::function<bool(const QString &program)> startProgram;
        std::function<bool(const QUrl &url)> openUrl;
    };
    // The PATH lookup, a detached start with no shell, and the desktop's URL handlers.
    static Desktop SystemDesktop();

    static constexpr int SurprisePicture = 104;
    static constexpr int SurpriseHelpContext = 1500;
    static constexpr int LinkCursor = 202;
    static const QColor LinkColor;
    static const QColor VisitedLinkColor;

    // mainWindow: frmTokalo, whose icon the box shows and whose help context the surprise sets.
    frmAbout(AppContext &context, QWidget *mainWindow, Desktop desktop = SystemDesktop());

    QString SystemInfoPath() const { return m_systemInfoPath; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    QLabel *createLabel(const char *name);
    void setTexts();
    void makeLink(QLabel *label, const QString &toolTip);
    void applyDialogFont();
    void layOutControls();
    void drawBackground();
    void SetHelpContextIds();
    void StartSystemInfo();
    void openLink(QLabel *label, const QUrl &url);
    void Surprise();

    QWidget *m_mainWindow;
    AppContext &m_context;
    Desktop m_desktop;
    QString m_systemInfoPath;

    PictureBox *m_background = nullptr;
    QLabel *imgIcon = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblCopyright = nullptr;
    QLabel *lblCounter = nullptr;
    QLabel *lblOSVersion = nullptr;
    QLabel *lblMail = nullptr;
    QLabel *lblHomePage = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdSysInfo = nullptr;
};
