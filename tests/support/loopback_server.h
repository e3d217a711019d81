#pragma once

#include <functional>
#include <string>
#include <thread>

namespace paxhaven {

/// A real server on a free port of 127.0.0.1, for as long as it lives.
class LoopbackServer {
public:
    /// Gets the head of each request on the server's thread, and gives the raw bytes to send before hanging up.
    using Handler = std::function<std::string(const std::string& request)>;

    explicit LoopbackServer(Handler answer);
    ~LoopbackServer();

    /// `path` starts with "/".
    std::string Url(const std::string& path) const;

private:
    int _socket;
    int _port = 0;
    std::thread _thread;
};

}  // namespace paxhaven
