#pragma once

#include <QPointer>
#include <QtGlobal>

class PictureBox;
class QProgressBar;

// A progress bar control hosted in a picture box. Each binding makes a fresh control filling
// the box; the control dies with its host, and the object leaves a dead control alone.
class cProgressBar {
public:
    cProgressBar() = default;
    cProgressBar(const cProgressBar &) = delete;
    cProgressBar &operator=(const cProgressBar &) = delete;
    ~cProgressBar();

    ::PictureBox *PictureBox() const;
    void SetPictureBox(::PictureBox *ctlNewPictureBox);

    qint32 Value() const { return m_value; }
    // Clamps into Min..Max, testing the upper bound first, and moves the bar.
    void SetValue(qint32 lngNewValue);
    qint32 Min() const { return m_min; }
    void SetMin(qint32 lngNewMin);
    qint32 Max() const { return m_max; }
    void SetMax(qint32 lngNewMax);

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
cProgressBar &GaugeProgress();
