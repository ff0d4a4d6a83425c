#pragma once

#include <functional>
#include <utility>

namespace engine {

/// Marks the time during which game code runs on the engine's behalf. Within it nothing counted is destroyed, so a
/// callback may remove its own node, listener or scene and carry on to its end.
class CallbackScope {
public:
    CallbackScope();
    ~CallbackScope();
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
};

/// Once the outermost scope has closed: runs the work that was put off, then destroys what nothing refers to.
void finishCallbacks();

/// Runs `work` when the outermost callback returns, or at once outside of any.
void afterCallbacks(std::function<void()> work);

/// The one way in which the engine calls into the game.
template <class Function>
void callBack(Function&& function) {
    {
        const CallbackScope scope;
        std::forward<Function>(function)();
    }
    finishCallbacks();
}

}  // namespace engine
