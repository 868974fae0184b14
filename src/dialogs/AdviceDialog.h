#pragma once

#include "dialogs/AdvicePicker.h"
#include "resources/Text.h"

#include <QDialog>

class AppContext;
class PictureBox;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;

// The modal greeting at start: one advice, up to two more on request, and a box to switch
// the greeting off for later starts. Japanese only, whatever the interface language.
class AdviceDialog : public QDialog {
    Q_OBJECT
public:
    // mainWindow: MainWindow, whose placement the dialog centres on (none centres on the screen).
    // argumentText: the process's arguments after the program path (AdvicePicker::argumentText).
    AdviceDialog(AppContext &context, QWidget *mainWindow, const QString &argumentText);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void applyDialogFont();
    QString text(Text name) const;
    QStringList shownTexts() const;
    QSize panelSize() const;
    void layOutControls();
    void placeOnScreen();
    void drawFrame();
    void setHelpTopics();
    QString pickAdvice() const;
    void showAdvice(const QString &text);
    void nextClicked();
    void adviceClicked();

    AppContext &m_context;
    QWidget *m_mainWindow;
    const Language m_language;
    AdvicePicker m_picker;
    qint16 m_nextCount = 0;

    PictureBox *m_background = nullptr;
    PictureBox *m_framePicture = nullptr;
    QPlainTextEdit *m_adviceText = nullptr;
    QCheckBox *m_adviceCheck = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_nextButton = nullptr;
};
