/*
 * Answers whether a path names something on disk.
 */
#include "platform/cFile.h"

#include <QFileInfo>

bool cFile::FileExists(const QString &strPathName)
{
    // An empty path is rejected before the file system is asked.
    return !strPathName.isEmpty() && QFileInfo::exists(strPathName);
}
