/*
 * Times a round trip of 2,048 bytes between this process and a forked child over a Unix socket
 * pair, as the unit that other benchmarks divide their times by.
 */
#include "ExchangeUnit.h"

#include "Limit.h"

#include <cstdlib>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr ssize_t kSize = 2048;
constexpr int kExchanges = 1000;

bool Send(int socket, const char* buffer) {
    return send(socket, buffer, kSize, MSG_NOSIGNAL) == kSize;
}

bool Receive(int socket, char* buffer) {
    return recv(socket, buffer, kSize, MSG_WAITALL) == kSize;
}

double MeasureOne() {
    int sockets[2];
    char buffer[kSize] = {};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
        std::abort();
    const pid_t child = fork();
    if (child == 0) {
        // Left open here, this end would keep the child's own read from ever seeing the parent
        // close.
        close(sockets[0]);
        while (Receive(sockets[1], buffer) && Send(sockets[1], buffer)) {
        }
        _exit(0);
    }
    close(sockets[1]);
    const double seconds = Seconds([&] {
        for (int round = 0; round < kExchanges; ++round) {
            if (!Send(sockets[0], buffer) || !Receive(sockets[0], buffer))
                std::abort();
        }
    });
    // Ends the child's loop; waiting for the child first would block for good.
    close(sockets[0]);
    waitpid(child, nullptr, 0);
    return seconds / kExchanges;
}

} // namespace

double ExchangeSeconds(int count) {
    return MeasureOne() * count;
}
