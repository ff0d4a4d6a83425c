#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Whether an address is http or https, with something after the slashes, and every character of it visible ASCII.
bool isWebAddress(std::string_view url);

struct HttpResponse {
    bool succeeded = false;  ///< a whole answer came, with a status of 2xx
    std::string body;        ///< whatever the status; empty when it was over the limit
};

struct HttpRequest {
    std::string url;
    size_t sizeLimit = size_t{64} * 1024;
    std::chrono::milliseconds timeout{15'000};
};

/// Fetches over http and https only, redirects included, on a thread of its own that never delays the exit.
class Http {
public:
    Http();
    ~Http();

    /// `done` runs at the start of a later frame, once, however the request ends.
    void get(HttpRequest request, std::function<void(const HttpResponse&)> done);
    void deliver();
    /// Whether every request has been answered.
    bool isIdle() const;
    /// Abandons what is under way, without calling back.
    void close();

private:
    class Worker;

    std::unique_ptr<Worker> worker_;
};

Http& http();

}  // namespace engine
