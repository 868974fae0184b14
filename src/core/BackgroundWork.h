#pragma once

#include <future>
#include <system_error>
#include <type_traits>
#include <utility>

namespace BackgroundWork {

// Runs the work on a thread of its own when one can be made. At the process's task limit (a
// pids cgroup, an address-space limit) no thread can, and the work then runs on the thread that
// asks the future for its result: slower, never an end of the program.
template <typename Work>
std::future<std::invoke_result_t<std::decay_t<Work>>> run(Work &&work)
{
    try {
        // A copy: the work is still needed when no thread can be made.
        return std::async(std::launch::async, std::decay_t<Work>(work));
    } catch (const std::system_error &) {
        return std::async(std::launch::deferred, std::forward<Work>(work));
    }
}

}
