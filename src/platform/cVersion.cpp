/*
 * Reports the Qt version loaded at run time, behind a fixed label.
 */
#include "platform/cVersion.h"

#include <QtGlobal>

QString cVersion::ShellPlatformType() const
{
    return QStringLiteral("Qt Version ") + QString::fromLatin1(qVersion());
}
