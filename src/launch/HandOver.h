#pragma once

#include <string>
#include <string_view>

// The start's first step, before any library of the user interface is loaded: a copy of the
// program that already runs for this user is asked, through a socket in a folder only this
// user can use, to come to the front, and this start then ends. Needs nothing but the C library.
class HandOver {
public:
    // The request's line: this word, a space, the activation token, a line end.
    static constexpr std::string_view ActivateMessage = "activate";

    // A folder only this user can use: $XDG_RUNTIME_DIR when it is private, else a private
    // folder of our own in the temporary folder. Empty when neither can be had.
    static std::string privateRuntimeFolder();
    // Empty when there is no private folder.
    static std::string socketPath();
    // True when a running copy took the request, with the activation token a Wayland session
    // gave this start (empty when none).
    static bool toRunningInstance(const std::string &activationToken);
    // The running copy's side: a non-blocking socket listening at socketPath(), which only
    // this user can reach, or -1 when there is none. Whatever was at the path was left by a
    // copy that crashed, since none answered: it is replaced.
    static int listen();
    // True when the command line asks for a start, not for a text on the terminal, and the
    // display it would open answers: only such a start hands over. Any other goes the whole
    // way, which reports a display that cannot be opened and wakes no running copy.
    static bool isPlainStart(int argc, char **argv);
};
