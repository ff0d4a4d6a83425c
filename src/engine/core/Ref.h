#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

template <class T>
class Ref;

/// The base of whatever is shared through a Ref. An object whose last Ref goes during a callback lives on until the
/// outermost callback has returned (see Callback.h).
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() { --alive_; }

    bool isShared() const { return references_ > 1; }
    static int aliveCount() { return alive_; }

protected:
    RefCounted() { ++alive_; }

private:
    template <class T>
    friend class Ref;
    friend void finishCallbacks();

    void retain() { ++references_; }
    void release();

    int references_ = 1;  // the one that make() hands out, so a constructor may lend `this` to a Ref
    static inline int alive_ = 0;
};

/// Shares ownership of an object. It converts to and from a plain pointer, which owns nothing.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object_) counted()->retain();
    }
    Ref(const Ref& other) : Ref(other.get()) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_) counted()->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    template <class Made, class... Arguments>
    friend Ref<Made> make(Arguments&&... arguments);

    RefCounted* counted() const { return object_; }

    T* object_ = nullptr;
};

template <class Made, class... Arguments>
Ref<Made> make(Arguments&&... arguments) {
    Ref<Made> made;
    made.object_ = new Made(std::forward<Arguments>(arguments)...);
    return made;
}

}  // namespace engine
