/*
 * Answers requests over a loopback socket. The constructor opens the socket and starts one thread,
 * which takes clients one after another, reads each request up to its blank line, sends what the
 * handler returns and hangs up. Url builds on the port that the constructor read back.
 */
#include "support/loopback_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace paxhaven {

namespace {

void Serve(int client, const LoopbackServer::Handler& answer) {
    std::string request;
    while (request.find("\r\n\r\n") == std::string::npos) {
        char buffer[1024];
        const ssize_t count = recv(client, buffer, sizeof buffer, 0);
        if (count <= 0) return;
        request.append(buffer, count);
    }
    const std::string response = answer(request);
    send(client, response.data(), response.size(), MSG_NOSIGNAL);
}

}  // namespace

LoopbackServer::LoopbackServer(Handler answer) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The address leaves its port at 0, so the system picks a free one, which getsockname then
    // writes into the same struct.
    if (bind(_socket, generic, size) != 0 || listen(_socket, SOMAXCONN) != 0 ||
        getsockname(_socket, generic, &size) != 0) {
        throw std::runtime_error("No loopback port could be opened.");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread([this, answer = std::move(answer)] {
        for (int client; (client = accept(_socket, nullptr, nullptr)) >= 0; close(client)) Serve(client, answer);
    });
}

LoopbackServer::~LoopbackServer() {
    // Shutting the socket down wakes the thread blocked in accept with a failure, which ends its
    // loop and lets the join return.
    shutdown(_socket, SHUT_RDWR);
    _thread.join();
    close(_socket);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

}  // namespace paxhaven
