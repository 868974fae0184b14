#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>

// The controls of a window whose caption is wider than the room the control gives it: a button's
// contents, the place beside a check box's or radio button's indicator, a label's inside, a group
// box's frame.
namespace TextFits {

// The widest line of a caption, its mnemonic marks left out.
inline int captionWidth(const QWidget &control, const QString &caption)
{
    const QFontMetrics metrics(control.font());
    int widest = 0;
    for (const QString &line : QString(caption).remove(QLatin1Char('&')).split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

inline int roomFor(const QAbstractButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(&button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(&button))
        contents = QStyle::SE_RadioButtonContents;
    return button.style()->subElementRect(contents, &option, &button).width();
}

inline QStringList overflowing(QWidget &window)
{
    QStringList overflowing;
    const auto note = [&overflowing](const QWidget &control, int needed, int room) {
        if (needed > room)
            overflowing << QStringLiteral("%1 (%2 > %3)").arg(control.objectName()).arg(needed).arg(room);
    };
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&window))
            continue;
        if (const auto *button = qobject_cast<QAbstractButton *>(w))
            note(*button, captionWidth(*button, button->text()), roomFor(*button));
        else if (const auto *label = qobject_cast<QLabel *>(w); label && !label->wordWrap() && !label->text().isEmpty())
            note(*label, captionWidth(*label, label->text()), label->contentsRect().width());
        else if (const auto *group = qobject_cast<QGroupBox *>(w))
            note(*group, captionWidth(*group, group->title()) + 16, group->width());
    }
    return overflowing;
}
}
