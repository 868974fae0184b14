#pragma once

#include <string>
#include <string_view>

// The start's first step, before any library of the user interface is loaded: a copy of the
// program that already runs for this user is asked, through a socket in a folder only this
// user can use, to come to the front, and this start then ends. Needs nothing but the C library.
class HandOver {
public:
    enum class Result { HandedOver, NoneRunning, NoAnswer };

    // The request's line: this word, a space, the activation token, a line end.
    static constexpr std::string_view ActivateMessage = "activate";
    // The running copy's answer to a whole line: a copy that is stopped or hangs sends none.
    static constexpr std::string_view Reply = "ok\n";
    // How long either end waits for the other.
    static constexpr int AnswerTimeoutMs = 1000;

    // The folder of socketPath(), which only this user can use; empty when none.
    static std::string privateRuntimeFolder();
    // The first of $XDG_RUNTIME_DIR, a folder of our own in the temporary folder and one in the
    // user's cache folder that is private, holds a socket path that fits an address and has a
    // free name; both ends find the same one. Empty when none.
    static std::string socketPath();
    // Asks a running copy to come to the front, with the activation token a Wayland session
    // gave this start (empty when none). A copy that takes the connection but neither answers
    // nor closes within AnswerTimeoutMs is told on stderr and gives NoAnswer.
    static Result toRunningInstance(const std::string &activationToken);
    // The status a start ends with once a running copy was found, answering or not.
    static int exitStatus(Result result) { return result == Result::HandedOver ? 0 : 1; }
    // The running copy's side: a non-blocking socket listening at socketPath(), which only
    // this user can reach, or -1 when there is none. Whatever was at the path was left by a
    // copy that crashed, since none answered: it is replaced. Folders it had to pass over,
    // and a socket it could not have, are told on stderr in one line.
    static int listen();
    // True when the command line asks for a start, not for a text on the terminal, and the
    // display it would open answers: only such a start hands over. Any other goes the whole
    // way, which reports a display that cannot be opened and wakes no running copy.
    static bool isPlainStart(int argc, char **argv);
};
