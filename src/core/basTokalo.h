#pragma once

#include <QString>

// The module's fixed procedures; the program's changing values live in AppContext.
namespace basTokalo {

QString helpFilePathFor(const QString &executablePath);

}
