#pragma once

namespace engine {

/// The process's one T, made on first use. It is never destroyed, so that static objects may still reach it on their
/// way out; what holds a device is closed by the Runtime instead.
template <class T>
T& service() {
    static T* const instance = new T();
    return *instance;
}

}  // namespace engine
