/*
 * Serves canned HTTP answers from a thread of its own. The constructor opens the socket and starts
 * the thread, which takes one client at a time and looks its path up in `answers_`. The test's
 * thread fills that table and reads `requests_`, both under `mutex_`. An answer has to be set
 * before its request arrives, as a waiting client is not looked at again.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>
#include <system_error>

#include "engine/net/Http.h"

namespace pelmora {
namespace {

std::string message(int status, const std::string& headers, const std::string& body) {
    return fmt::format("HTTP/1.1 {} -\r\n{}Content-Length: {}\r\nConnection: close\r\n\r\n{}", status, headers,
                       body.size(), body);
}

std::string requestedPath(int client) {
    std::string head;
    // Stops at the blank line that ends the headers, or when the client hangs up.
    for (char byte = 0; !head.ends_with("\r\n\r\n") && read(client, &byte, 1) == 1;) head += byte;
    std::string method;
    std::string path;
    std::istringstream(head) >> method >> path;
    return path;
}

}  // namespace

LoopbackServer::LoopbackServer() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* name = reinterpret_cast<sockaddr*>(&place);
    socklen_t size = sizeof place;
    // Port 0 in `place` lets the system choose, and `getsockname` writes the chosen port back.
    if (bind(socket_, name, size) != 0 || listen(socket_, 8) != 0 || getsockname(socket_, name, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "loopback server");
    address_ = fmt::format("http://127.0.0.1:{}", ntohs(place.sin_port));
    thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    // On Linux this makes a blocked `accept` fail, which ends `serve`; without it the join would
    // not return. The socket is closed only once the thread is done with it.
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
}

void LoopbackServer::answer(const std::string& path, const std::string& body, int status) {
    const std::scoped_lock lock(mutex_);
    answers_[path] = message(status, "", body);
}

void LoopbackServer::redirect(const std::string& path, const std::string& location) {
    const std::scoped_lock lock(mutex_);
    answers_[path] = message(302, "Location: " + location + "\r\n", "");
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

void LoopbackServer::serve() {
    std::vector<int> waiting;
    for (int client = 0; (client = accept(socket_, nullptr, nullptr)) >= 0;) {
        if (reply(client)) {
            close(client);
        } else {
            waiting.push_back(client);
        }
    }
    for (const int client : waiting) close(client);
}

bool LoopbackServer::reply(int client) {
    const std::string path = requestedPath(client);
    const std::scoped_lock lock(mutex_);
    // Noted before the lookup, so requests without an answer are listed too.
    requests_.push_back(path);
    const auto found = answers_.find(path);
    if (found == answers_.end()) return false;
    // Without the flag, a client that has hung up could end the process with SIGPIPE.
    send(client, found->second.data(), found->second.size(), MSG_NOSIGNAL);
    return true;
}

bool awaitDownloads() {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 10s;
    while (!engine::http().isIdle() && steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
        engine::http().deliver();
    }
    // Asked again, as the last delivery may finish the work just as the deadline passes.
    return engine::http().isIdle();
}

}  // namespace pelmora
