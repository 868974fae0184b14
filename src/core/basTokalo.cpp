/*
 * Finds the help page beside the executable: same folder and name up to the last dot, ending
 * .html.
 */
#include "core/basTokalo.h"

#include <QFileInfo>

namespace basTokalo {

QString helpFilePathFor(const QString &executablePath)
{
    const QFileInfo info(executablePath);
    QString folder = info.absolutePath();
    // absolutePath gives "/" for a file at the root, so a slash is added only when one is missing,
    // never doubled.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + info.completeBaseName() + QStringLiteral(".html");
}

}
