#include "core/basTokalo.h"

#include "core/UniformRandom.h"

#include <QDateTime>
#include <QFileInfo>

namespace basTokalo {

namespace {
UniformRandom &generator()
{
    static UniformRandom random;
    return random;
}
}

AppState &appState()
{
    static AppState state;
    return state;
}

BubbleSheet &bubbleSheet()
{
    static BubbleSheet sheet(generator(), appState().TokaloCount);
    return sheet;
}

BubbleGrid &BubbleRows()
{
    return bubbleSheet().rows();
}

double Rnd()
{
    return generator().Rnd();
}

void Randomize(quint64 seed)
{
    generator().seed(seed);
}

void RandomizeFromClock()
{
    Randomize(quint64(QDateTime::currentMSecsSinceEpoch()));
}

QString helpFilePathFor(const QString &executablePath)
{
    const QFileInfo info(executablePath);
    QString folder = info.absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + info.completeBaseName() + QStringLiteral(".html");
}

}
