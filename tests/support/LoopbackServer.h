#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pelmora {

/// A real HTTP server on a free port of 127.0.0.1. A request for a path that has no answer is left waiting for ever.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// Such as "http://127.0.0.1:40000".
    const std::string& address() const { return address_; }

    void answer(const std::string& path, const std::string& body, int status = 200);
    void redirect(const std::string& path, const std::string& location);
    /// The paths asked for so far.
    std::vector<std::string> requests() const;

private:
    void serve();
    /// False when the client is left waiting.
    bool reply(int client);

    int socket_;
    std::string address_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> answers_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

/// Delivers answers, in real time, until the engine has no request under way. False when that takes over ten seconds.
bool awaitDownloads();

}  // namespace pelmora
