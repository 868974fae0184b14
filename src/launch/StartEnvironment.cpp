/*
 * Sets HOME from the password database when it is missing or empty, then installs a do-nothing
 * SIGPIPE handler; both use only the C library.
 */
#include "launch/StartEnvironment.h"

#include <csignal>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {
void fillHome()
{
    const char *home = std::getenv("HOME");
    if (home && *home)
        return;
    // A user with no entry, or an entry with an empty home folder, leaves HOME as it was.
    if (const passwd *entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir)
        ::setenv("HOME", entry->pw_dir, 1);
}

void noticeNothing(int) {}

// A handler rather than SIG_IGN, which every program started from here would inherit.
void survivePipes()
{
    struct sigaction action {};
    action.sa_handler = &noticeNothing;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes most system calls interrupted by the signal resume rather than fail with
    // EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGPIPE, &action, nullptr);
}
}

void StartEnvironment::prepare()
{
    fillHome();
    survivePipes();
}
