/// A port on 127.0.0.1 that takes connections into its queue and never answers them.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace support {

class SilentPort {
public:
    /// Up to `queue` connections wait in it; beyond that, a connection waits without even being taken.
    explicit SilentPort(int queue)
    {
        socklen_t size = sizeof address_;
        const auto at = reinterpret_cast<sockaddr*>(&address_);
        if (socket_ < 0 || bind(socket_, at, size) != 0 || listen(socket_, queue) != 0 ||
            getsockname(socket_, at, &size) != 0)
            throw std::runtime_error("no port of its own on 127.0.0.1");
    }
    ~SilentPort() { close(socket_); }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    int port() const { return ntohs(address_.sin_port); }
    const sockaddr_in& address() const { return address_; }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address_{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

} // namespace support
