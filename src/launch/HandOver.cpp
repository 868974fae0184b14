#include "launch/HandOver.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
constexpr int ConnectTimeoutMs = 1000;

std::string environmentValue(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

bool isPrivateFolder(const std::string &path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

std::string temporaryFolder()
{
    std::string folder = environmentValue("TMPDIR");
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder.empty() ? "/tmp" : folder;
}

// A socket whose connect and send give up after the timeout, so a copy that hangs cannot
// hold this start.
int socketWithTimeout()
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const timeval timeout{ConnectTimeoutMs / 1000, (ConnectTimeoutMs % 1000) * 1000};
    if (fd >= 0)
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    return fd;
}

// An abstract socket's name has no file: it starts with a zero byte. False when the path
// does not fit.
bool addressOf(const std::string &path, bool abstract, sockaddr_un &address, socklen_t &length)
{
    address = {};
    address.sun_family = AF_UNIX;
    const std::size_t start = abstract ? 1 : 0;
    if (path.empty() || start + path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + start, path.data(), path.size());
    length = socklen_t(offsetof(sockaddr_un, sun_path) + start + path.size() + (abstract ? 0 : 1));
    return true;
}

bool connectTo(int fd, const std::string &path, bool abstract = false)
{
    sockaddr_un address;
    socklen_t length = 0;
    return addressOf(path, abstract, address, length)
        && ::connect(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0;
}

bool answers(const std::string &path, bool abstract)
{
    const int fd = socketWithTimeout();
    const bool connected = fd >= 0 && connectTo(fd, path, abstract);
    if (fd >= 0)
        ::close(fd);
    return connected;
}

// A local X display (":1", ":1.0", "unix:1") whose server takes connections; a remote one
// is left to the whole start to try.
bool xServerAnswers(const std::string &display)
{
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos || (colon > 0 && display.substr(0, colon) != "unix"))
        return false;
    const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const std::string socket = "/tmp/.X11-unix/X" + number;
    return answers(socket, true) || answers(socket, false);
}

bool waylandServerAnswers(std::string name)
{
    if (name.empty())
        name = "wayland-0";
    if (name.front() != '/') {
        const std::string runtime = environmentValue("XDG_RUNTIME_DIR");
        if (runtime.empty())
            return false;
        name = runtime + '/' + name;
    }
    return answers(name, false);
}

// The display Qt would open for this platform (chosen, or else X before Wayland) answers.
bool displayAnswers(const std::string &platform)
{
    const std::string x = environmentValue("DISPLAY");
    const std::string wayland = environmentValue("WAYLAND_DISPLAY");
    if (platform.rfind("xcb", 0) == 0 || (platform.empty() && !x.empty()))
        return xServerAnswers(x);
    if (platform.rfind("wayland", 0) == 0 || (platform.empty() && !wayland.empty()))
        return waylandServerAnswers(wayland);
    return false;
}

bool sendAll(int fd, const std::string &text)
{
    std::size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += std::size_t(n);
    }
    return true;
}
}

std::string HandOver::privateRuntimeFolder()
{
    const std::string runtime = environmentValue("XDG_RUNTIME_DIR");
    if (!runtime.empty() && isPrivateFolder(runtime))
        return runtime;
    const std::string fallback = temporaryFolder() + "/tokalo-" + std::to_string(::getuid());
    ::mkdir(fallback.c_str(), 0700);
    return isPrivateFolder(fallback) ? fallback : std::string();
}

std::string HandOver::socketPath()
{
    const std::string folder = privateRuntimeFolder();
    if (folder.empty())
        return {};
    // Whatever else sits at the name is replaced when the copy listens, but a folder cannot be:
    // both ends then take the next name, so that two copies never run side by side.
    for (int attempt = 1; attempt <= 9; ++attempt) {
        const std::string name = attempt == 1 ? "tokalo.socket" : "tokalo-" + std::to_string(attempt) + ".socket";
        const std::string path = folder + "/" + name;
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            return path;
    }
    return {};
}

bool HandOver::toRunningInstance(const std::string &activationToken)
{
    const std::string path = socketPath();
    if (path.empty())
        return false;
    const int fd = socketWithTimeout();
    if (fd < 0)
        return false;
    const bool answered = connectTo(fd, path);
    if (answered)
        sendAll(fd, std::string(ActivateMessage) + ' ' + activationToken + '\n');
    ::close(fd);
    return answered;
}

int HandOver::listen()
{
    const std::string path = socketPath();
    sockaddr_un address;
    socklen_t length = 0;
    if (path.empty() || !addressOf(path, false, address, length))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    ::unlink(path.c_str());
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), length) != 0 || ::chmod(path.c_str(), 0600) != 0
        || ::listen(fd, SOMAXCONN) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool HandOver::isPlainStart(int argc, char **argv)
{
    std::string platform = environmentValue("QT_QPA_PLATFORM");
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "--version")
            return false;
        if (argument == "-platform" && i + 1 < argc)
            platform = argv[i + 1];
    }
    return displayAnswers(platform);
}
