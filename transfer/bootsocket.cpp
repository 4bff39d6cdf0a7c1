#include "bootsocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

int openBootSocket(quint16 port, bool nonBlocking)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return -1;
    const int on = 1;
    const unsigned char off = 0;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    const int flags = nonBlocking ? ::fcntl(fd, F_GETFL, 0) : 0;
    if (::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0
        || ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0 || flags < 0
        || (nonBlocking && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0)
        || ::setsockopt(fd, IPPROTO_IP, IP_MULTICAST_LOOP, &off, sizeof off) != 0
        || ::bind(fd, reinterpret_cast<const sockaddr *>(&local), sizeof local) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void drainBootSocket(int fd)
{
    if (fd < 0)
        return;
    char byte;
    pollfd waiting{fd, POLLIN, 0};
    while (::poll(&waiting, 1, 0) > 0 && (waiting.revents & POLLIN)) {
        if (::recv(fd, &byte, 1, 0) < 0 && errno != EINTR)
            break;
    }
}
