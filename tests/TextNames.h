#pragma once

#include "resources/Text.h"

#include <QList>
#include <QMetaEnum>

// Every name of a text the program asks for, and a name's spelling for messages.
namespace TextNames {

inline QList<Text> all()
{
    const QMetaEnum names = QMetaEnum::fromType<Text>();
    QList<Text> every;
    for (int i = 0; i < names.keyCount(); ++i)
        every << Text(names.value(i));
    return every;
}

inline const char *spelling(Text name)
{
    return QMetaEnum::fromType<Text>().valueToKey(int(name));
}
}
