#pragma once

#include "platform/PlatformChoice.h"

#include <QByteArray>
#include <vector>

// What QApplication starts with: the process's arguments with the platform the program asks
// for, and QT_SCALE_FACTOR within ScaleFactor's bounds. While Qt opens the display its messages
// are held back; if it cannot, one line goes to stderr and the process ends with status 1, where
// Qt would abort and dump core.
class PlatformStart {
public:
    PlatformStart(int argc, char **argv);
    ~PlatformStart();
    PlatformStart(const PlatformStart &) = delete;
    PlatformStart &operator=(const PlatformStart &) = delete;

    // True, after the line on stderr, when there is no display to try at all.
    bool reportMissingDisplay() const;
    // For QApplication, which keeps both: this object must outlive it.
    int &argumentCount() { return m_count; }
    char **arguments() { return m_arguments.data(); }

private:
    PlatformChoice::Session m_session;
    QByteArray m_platformOption;
    QByteArray m_platform;
    std::vector<char *> m_arguments;
    int m_count = 0;
};
