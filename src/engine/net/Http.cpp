/*
 * Fetches web addresses on one worker thread and hands the answers back on the thread that calls
 * deliver. The first get starts the worker; each queues a Transfer, which the worker runs through
 * a curl multi handle and marks finished. A later deliver calls its done and drops it. Closing
 * joins the worker, and requests still pending then never have their done called.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Service.h"

namespace engine {
namespace {

constexpr long kMostRedirects = 5;
constexpr const char* kProtocols = "http,https";

/// The worker owns the request and the response from the moment it is handed over until it sets `finished`.
struct Transfer {
    HttpRequest request;
    std::function<void(const HttpResponse&)> done;
    HttpResponse response;
    std::atomic<bool> finished = false;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};

    static size_t receive(char* bytes, size_t /*one*/, size_t count, Transfer* self) {
        std::string& body = self->response.body;
        // Returning fewer bytes than were offered makes curl fail the transfer. With a limit of
        // 100, a body of 90 and 20 more bytes, 110 is too many and the body is dropped.
        if (body.size() + count > self->request.sizeLimit) {
            body.clear();
            return 0;
        }
        body.append(bytes, count);
        return count;
    }

    CURL* begin() {
        easy.reset(curl_easy_init());
        // curl_easy_setopt is variadic and converts nothing, so numbers must already be long when
        // they get here, hence 1L.
        const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };
        set(CURLOPT_URL, isWebAddress(request.url) ? request.url.c_str() : "");
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // do not wait for a name look-up that hangs
        set(CURLOPT_WRITEFUNCTION, &receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_PRIVATE, this);
        return easy.get();
    }

    void end(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Integer division: 204 gives 2 and counts as success, 404 gives 4 and does not.
        response.succeeded = result == CURLE_OK && status / 100 == 2;
        easy.reset();
        // Must stay last: once the flag is set, deliver may erase this transfer on the other
        // thread.
        finished = true;
    }
};

}  // namespace

class Http::Worker {
public:
    Worker() : thread_([this](const std::stop_token& stop) { work(stop); }) {}
    ~Worker() {
        // The stop comes before the wake-up; the other way round the worker could wake, see no
        // request and nap again.
        thread_.request_stop();
        curl_multi_wakeup(multi_.get());
    }

    void start(HttpRequest request, std::function<void(const HttpResponse&)> done) {
        // A list keeps its elements in place, so the worker's pointer holds while others are added
        // or erased.
        Transfer& transfer = transfers_.emplace_back();
        transfer.request = std::move(request);
        transfer.done = std::move(done);
        const std::scoped_lock lock(mutex_);
        handedOver_.push_back(&transfer);
        curl_multi_wakeup(multi_.get());
    }

    void deliver() {
        for (auto transfer = transfers_.begin(); transfer != transfers_.end();) {
            // Read once: were it read again below, a transfer that finished in between would be
            // erased without its done being called.
            const bool finished = transfer->finished;
            if (finished) callBack([&] { transfer->done(transfer->response); });
            transfer = finished ? transfers_.erase(transfer) : std::next(transfer);
        }
    }

    bool isIdle() const { return transfers_.empty(); }

private:
    void work(const std::stop_token& stop) {
        constexpr int kLongestNapMs = 1000;
        while (!stop.stop_requested()) {
            for (Transfer* transfer : takeNew()) curl_multi_add_handle(multi_.get(), transfer->begin());
            int count = 0;
            curl_multi_perform(multi_.get(), &count);
            while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
                Transfer* transfer = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
                // Copied first, as removing the handle invalidates the message.
                const CURLcode result = message->data.result;
                curl_multi_remove_handle(multi_.get(), message->easy_handle);
                transfer->end(result);
            }
            // A wake-up sent while the worker is busy ends the next poll at once, so a request
            // handed over in between does not wait out the nap.
            curl_multi_poll(multi_.get(), nullptr, 0, kLongestNapMs, nullptr);
        }
    }

    std::vector<Transfer*> takeNew() {
        const std::scoped_lock lock(mutex_);
        // Empties the queue under the lock and returns it, so that curl runs without holding up
        // start.
        return std::exchange(handedOver_, {});
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
    std::list<Transfer> transfers_;
    std::mutex mutex_;
    std::vector<Transfer*> handedOver_;
    std::jthread thread_;  // last, so that it is joined before the rest goes
};

bool isWebAddress(std::string_view url) {
    const auto opensWith = [url](std::string_view scheme) {
        // Something must follow the scheme, so a bare one is refused. The size test also keeps the
        // comparison within the view.
        return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    return (opensWith("http://") || opensWith("https://")) &&
           std::ranges::all_of(url, [](unsigned char c) { return c > ' ' && c < 0x7F; });
}

Http& http() {
    return service<Http>();
}

Http::Http() = default;

Http::~Http() = default;

void Http::get(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    if (!worker_) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        worker_ = std::make_unique<Worker>();
    }
    worker_->start(std::move(request), std::move(done));
}

void Http::deliver() {
    if (worker_) worker_->deliver();
}

bool Http::isIdle() const {
    return !worker_ || worker_->isIdle();
}

void Http::close() {
    worker_.reset();
}

}  // namespace engine
