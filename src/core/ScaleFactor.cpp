#include "core/ScaleFactor.h"

#include <cmath>

std::optional<QString> ScaleFactor::bounded(const QString &text)
{
    // Read as Qt reads the variable: QString::toDouble, which takes "inf" and "nan" too.
    bool isNumber = false;
    const double factor = text.toDouble(&isNumber);
    if (!isNumber)
        return text;
    if (std::isnan(factor))
        return std::nullopt;
    if (factor < Minimum)
        return QString::number(Minimum);
    if (factor > Maximum)
        return QString::number(Maximum);
    return text;
}
