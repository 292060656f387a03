#include "platform/network.h"

#include "hostapi/owned.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

namespace {

/// The life of the child process, which the alarm ends if the resolver does not answer in time.
[[noreturn]] void ResolveInto(int pipe, const char* host, unsigned seconds)
{
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    std::signal(SIGALRM, SIG_DFL);
    alarm(seconds);

    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &wanted, &found) != 0)
        _exit(EXIT_FAILURE);
    const in_addr& first = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    _exit(write(pipe, &first, sizeof first) == sizeof first ? EXIT_SUCCESS : EXIT_FAILURE);
}

} // namespace

// The resolver cannot be interrupted, and a jump out of it would leave its locks held. So it runs
// in a process of its own, which also leaves the application's signals and timers alone.
bool mdNetworkResolveHostname(const char* host, char (&address)[kDottedAddressSize],
                              unsigned seconds)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return false;
    const auto [reading, writing] = ends;
    const pid_t child = fork();
    if (child == 0)
        ResolveInto(writing, host, seconds);
    close(writing);

    in_addr first{};
    const bool resolved = TEMP_FAILURE_RETRY(read(reading, &first, sizeof first)) == sizeof first;
    close(reading);
    if (child > 0)
        TEMP_FAILURE_RETRY(waitpid(child, nullptr, 0));
    return resolved && inet_ntop(AF_INET, &first, address, sizeof address);
}

bool mdNetworkCanConnect(const char* address, uint16_t port, int32_t milliseconds)
{
    sockaddr_in peer{AF_INET, htons(port), {}, {}};
    if (inet_pton(AF_INET, address, &peer.sin_addr) != 1)
        return false;
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (connection < 0)
        return false;
    const OnExit closing([&] { close(connection); });

    if (connect(connection, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0)
        return true;
    // A connection that was refused is ready too, but with an error beside it.
    pollfd waiting{connection, POLLOUT, 0};
    return errno == EINPROGRESS && poll(&waiting, 1, std::max(milliseconds, 0)) == 1 &&
           waiting.revents == POLLOUT;
}
