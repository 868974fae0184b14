#include "launch/HandOver.h"

#include <cstdlib>
#include <cstring>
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

bool connectTo(int fd, const std::string &path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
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
    return folder.empty() ? std::string() : folder + "/tokalo.socket";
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

bool HandOver::isPlainStart(int argc, char **argv)
{
    bool platformNamed = !environmentValue("QT_QPA_PLATFORM").empty() || !environmentValue("DISPLAY").empty()
        || !environmentValue("WAYLAND_DISPLAY").empty();
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "--version")
            return false;
        platformNamed = platformNamed || argument == "-platform";
    }
    return platformNamed;
}
