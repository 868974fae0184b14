/*
 * Reports the Qt version loaded at run time, behind a fixed label.
 */
#include "platform/ToolkitVersion.h"

#include <QtGlobal>

QString ToolkitVersion::shellPlatformType() const
{
    return QStringLiteral("Qt Version ") + QString::fromLatin1(qVersion());
}
