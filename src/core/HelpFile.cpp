#include "core/HelpFile.h"

#include <QFileInfo>

QString HelpFile::pathBeside(const QString &executablePath)
{
    const QFileInfo info(executablePath);
    QString folder = info.absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + info.completeBaseName() + QStringLiteral(".html");
}
