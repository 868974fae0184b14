#pragma once

#include "core/Language.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Chooses the advice the advice dialog shows: the one the hidden "/MES:" option names,
// else one at random from the whole table.
class AdvicePicker {
public:
    static constexpr int FirstAdvice = 1001;
    // The language the advice dialog speaks: the interface's where its advices are written,
    // else Japanese, the advices' first language (the English interface greets with none).
    static Language writtenIn(Language interface);

    // argumentText: the process's arguments after the program path, joined with spaces.
    AdvicePicker(const QString &argumentText, int adviceCount);

    // The argument text of a process: its arguments without the program path.
    static QString argumentText(const QStringList &arguments);

    // True when the argument text begins with the option; there is then no further advice.
    bool optionGiven() const { return m_optionGiven; }
    // The number of the advice to show; rnd (uniform in [0, 1)) is called only for a random one.
    int pickAdvice(const std::function<double()> &rnd) const;

private:
    static std::optional<int> namedAdvice(const QString &argumentText, int adviceCount);

    int m_adviceCount;
    bool m_optionGiven;
    std::optional<int> m_named;
};
