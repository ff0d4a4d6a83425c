#pragma once

#include <memory>
#include <utility>

namespace engine {

/// Something that the engine will call back: a listener, an observer, a load under way.
class Subscriber {
public:
    virtual ~Subscriber() = default;

    bool isLive() const { return live_; }
    void end() { live_ = false; }

private:
    bool live_ = true;
};

/// Keeps a subscriber live. Once the handle is reset, replaced or destroyed, the subscriber is never called again, not
/// even later in a dispatch that has already begun.
template <class T = Subscriber>
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<T> subscriber) : subscriber_(std::move(subscriber)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription other) noexcept {
        std::swap(subscriber_, other.subscriber_);
        return *this;
    }
    ~Subscription() { reset(); }

    void reset() {
        if (subscriber_) std::exchange(subscriber_, nullptr)->end();
    }
    explicit operator bool() const { return subscriber_ != nullptr; }
    T* operator->() const { return subscriber_.get(); }

private:
    std::shared_ptr<T> subscriber_;
};

}  // namespace engine
