#pragma once

#include <QPointer>
#include <QtGlobal>

class PictureBox;
class QProgressBar;

// A progress bar control hosted in a picture box. Each binding makes a fresh control filling
// the box; the control dies with its host, and the object leaves a dead control alone.
class ProgressBar {
public:
    ProgressBar() = default;
    ProgressBar(const ProgressBar &) = delete;
    ProgressBar &operator=(const ProgressBar &) = delete;
    ~ProgressBar();

    ::PictureBox *pictureBox() const;
    void setBox(::PictureBox *box);

    qint32 value() const { return m_value; }
    // Clamps into Min..Max, testing the upper bound first, and moves the bar.
    void setValue(qint32 value);
    qint32 min() const { return m_min; }
    void setMin(qint32 minimum);
    qint32 max() const { return m_max; }
    void setMax(qint32 maximum);

    QProgressBar *hwnd() const;

private:
    void destroyControl();

    QPointer<::PictureBox> m_pictureBox;
    qint32 m_max = 100;
    qint32 m_min = 0;
    qint32 m_value = 0;
    QPointer<QProgressBar> m_control;
};

// The one progress bar the loading gauge binds and the sheet drawing advances.
ProgressBar &gaugeProgress();
