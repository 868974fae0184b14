#include "launch/HandOver.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr int SocketNames = 9;

std::string environmentValue(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

std::string withoutTrailingSlashes(std::string folder)
{
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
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
    const std::string folder = withoutTrailingSlashes(environmentValue("TMPDIR"));
    return folder.empty() ? "/tmp" : folder;
}

// XDG's cache home; a relative one counts as unset. Empty when there is no home either.
std::string cacheFolder()
{
    const std::string cache = withoutTrailingSlashes(environmentValue("XDG_CACHE_HOME"));
    if (!cache.empty() && cache.front() == '/')
        return cache;
    const std::string home = withoutTrailingSlashes(environmentValue("HOME"));
    return home.empty() ? std::string() : home + "/.cache";
}

struct Candidate {
    std::string folder;
    bool ours = false; // made by us when missing, with its parent
};

// The folders the socket may live in, in the order both ends try them.
std::vector<Candidate> candidateFolders()
{
    std::vector<Candidate> candidates;
    const std::string runtime = withoutTrailingSlashes(environmentValue("XDG_RUNTIME_DIR"));
    if (!runtime.empty())
        candidates.push_back({runtime, false});
    candidates.push_back({temporaryFolder() + "/tokalo-" + std::to_string(::getuid()), true});
    const std::string cache = cacheFolder();
    if (!cache.empty())
        candidates.push_back({cache + "/tokalo", true});
    return candidates;
}

void makeOwnFolder(const std::string &folder)
{
    if (::mkdir(folder.c_str(), 0700) == 0 || errno != ENOENT)
        return;
    ::mkdir(folder.substr(0, folder.rfind('/')).c_str(), 0700);
    ::mkdir(folder.c_str(), 0700);
}

bool fitsAnAddress(const std::string &path)
{
    return path.size() < sizeof(sockaddr_un::sun_path);
}

std::string socketName(int number)
{
    return number == 1 ? "tokalo.socket" : "tokalo-" + std::to_string(number) + ".socket";
}

// Whatever else sits at a name is replaced when the copy listens, but a folder cannot be: both
// ends then take the next name, so that two copies never run side by side. Empty when all are.
std::string freeSocketPath(const std::string &folder)
{
    for (int number = 1; number <= SocketNames; ++number) {
        const std::string path = folder + "/" + socketName(number);
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            return path;
    }
    return {};
}

struct SocketPlace {
    std::string folder;
    std::string path;
    std::vector<std::string> fullFolders; // private folders whose every name is a folder
};

SocketPlace socketPlace()
{
    SocketPlace place;
    for (const Candidate &candidate : candidateFolders()) {
        if (candidate.ours)
            makeOwnFolder(candidate.folder);
        if (!isPrivateFolder(candidate.folder))
            continue;
        const std::string path = freeSocketPath(candidate.folder);
        if (path.empty())
            place.fullFolders.push_back(candidate.folder);
        if (!path.empty() && fitsAnAddress(path))
            return {candidate.folder, path, place.fullFolders};
    }
    return place;
}

// One line on stderr when the socket is not where a user would look first, or missing.
void reportPlace(const SocketPlace &place, bool listening)
{
    if (listening && place.fullFolders.empty())
        return;
    std::string line = "tokalo: ";
    for (const std::string &folder : place.fullFolders)
        line += folder + "/" + socketName(1) + " to " + socketName(SocketNames) + " are folders; ";
    if (listening)
        line += "listening at " + place.path;
    else if (place.path.empty())
        line += "no private folder can hold the socket, so a second start will not find this copy";
    else
        line += "cannot listen at " + place.path + ", so a second start will not find this copy";
    std::fprintf(stderr, "%s\n", line.c_str());
}

// A socket whose connect, send and receive give up after the timeout, so a copy that hangs
// cannot hold this start.
int socketWithTimeout()
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const timeval timeout{HandOver::AnswerTimeoutMs / 1000, (HandOver::AnswerTimeoutMs % 1000) * 1000};
    if (fd >= 0) {
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    }
    return fd;
}

// An abstract socket's name has no file: it starts with a zero byte. False when the path
// does not fit.
bool addressOf(const std::string &path, bool abstract, sockaddr_un &address, socklen_t &length)
{
    address = {};
    address.sun_family = AF_UNIX;
    const std::size_t start = abstract ? 1 : 0;
    if (path.empty() || start + path.size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return false;
    }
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
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += std::size_t(n);
    }
    return true;
}

// A timeout is a copy that is there but does not answer; any other failure, one that went away.
HandOver::Result failureOf(int error)
{
    const bool timedOut = error == EAGAIN || error == EWOULDBLOCK || error == ETIMEDOUT;
    return timedOut ? HandOver::Result::NoAnswer : HandOver::Result::NoneRunning;
}

// Sends the line and waits for the reply; an orderly close, which is what an older copy
// does, counts as one.
HandOver::Result exchange(int fd, const std::string &line)
{
    if (!sendAll(fd, line))
        return failureOf(errno);
    char reply[HandOver::Reply.size()];
    ssize_t n = 0;
    do
        n = ::recv(fd, reply, sizeof reply, 0);
    while (n < 0 && errno == EINTR);
    return n >= 0 ? HandOver::Result::HandedOver : failureOf(errno);
}

// Connects to the path and hands over; a full backlog times out as a copy that does not answer.
HandOver::Result handOverAt(const std::string &path, const std::string &line)
{
    const int fd = socketWithTimeout();
    if (fd < 0)
        return HandOver::Result::NoneRunning;
    const HandOver::Result result = connectTo(fd, path) ? exchange(fd, line) : failureOf(errno);
    ::close(fd);
    return result;
}

int listenAt(const std::string &path)
{
    sockaddr_un address;
    socklen_t length = 0;
    if (!addressOf(path, false, address, length))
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
}

std::string HandOver::privateRuntimeFolder()
{
    return socketPlace().folder;
}

std::string HandOver::socketPath()
{
    return socketPlace().path;
}

HandOver::Result HandOver::toRunningInstance(const std::string &activationToken)
{
    const std::string path = socketPath();
    if (path.empty())
        return Result::NoneRunning;
    const Result result = handOverAt(path, std::string(ActivateMessage) + ' ' + activationToken + '\n');
    if (result == Result::NoAnswer)
        std::fprintf(stderr, "tokalo: a running Tokalo does not answer at %s; not starting another\n", path.c_str());
    return result;
}

int HandOver::listen()
{
    const SocketPlace place = socketPlace();
    const int fd = place.path.empty() ? -1 : listenAt(place.path);
    reportPlace(place, fd >= 0);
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
