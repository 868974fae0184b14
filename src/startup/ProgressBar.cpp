#include "startup/ProgressBar.h"

#include "platform/PictureBox.h"

#include <QProgressBar>

ProgressBar::~ProgressBar()
{
    destroyControl();
}

PictureBox *ProgressBar::pictureBox() const
{
    return m_pictureBox;
}

QProgressBar *ProgressBar::hwnd() const
{
    return m_control;
}

void ProgressBar::setBox(::PictureBox *box)
{
    m_pictureBox = box;
    destroyControl();
    if (!box)
        return;
    box->setFocusPolicy(Qt::NoFocus);
    m_control = new QProgressBar(box);
    m_control->setTextVisible(false);
    m_control->setRange(m_min, m_max);
    // A new control starts empty, whatever the object's last value was.
    m_control->setValue(m_control->minimum());
    m_control->setGeometry(box->rect());
    m_control->show();
}

void ProgressBar::setValue(qint32 value)
{
    if (value > m_max)
        value = m_max;
    if (value < m_min)
        value = m_min;
    m_value = value;
    if (!m_control)
        return;
    // Painted the next time events run: QProgressBar would paint itself at once, holding up
    // the sheet's drawing by a paint for every row.
    m_control->setUpdatesEnabled(false);
    m_control->setValue(m_value);
    m_control->setUpdatesEnabled(true);
}

void ProgressBar::setMin(qint32 minimum)
{
    m_min = minimum;
    if (m_control)
        m_control->setMinimum(m_min);
}

void ProgressBar::setMax(qint32 maximum)
{
    m_max = maximum;
    if (m_control)
        m_control->setMaximum(m_max);
}

void ProgressBar::destroyControl()
{
    delete m_control.data();
}

ProgressBar &gaugeProgress()
{
    // Kept until the program ends; never destroyed after the application object is gone.
    static ProgressBar *const shared = new ProgressBar;
    return *shared;
}
