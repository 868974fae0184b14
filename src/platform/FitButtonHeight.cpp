/*
 * Sets a push button's height from the height of its caption.
 */
#include "platform/FitButtonHeight.h"

#include <QFontMetrics>
#include <QPushButton>

namespace basTokalo {

void FitButtonHeight(QPushButton *button)
{
    const QFontMetrics metrics(button->font());
    // Mnemonic ampersands are not drawn, so they are not measured.
    const QString caption = QString(button->text()).remove(QLatin1Char('&'));
    button->setFixedHeight(metrics.boundingRect(caption).height() + 12);
}

}
