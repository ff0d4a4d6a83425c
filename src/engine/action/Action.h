#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Task;

/// A change of a node over time. Actions are values: build them with the functions below, compose them, and hand them
/// to Node::run. Any callable is an action that calls it.
///
///     coin->run(sequence(scaleTo(0.1f, {0, 1}), [this] { turnCoin(); }, scaleTo(0.1f, 1)));
class Action {
public:
    /// What a kind of action implements.
    class Step {
    public:
        virtual ~Step() = default;
        virtual std::unique_ptr<Step> clone() const = 0;
        /// Once the step has ended: the seconds that it did not need. It is then ready to run again.
        virtual std::optional<double> advance(const Task& task, double seconds) = 0;
    };

    explicit Action(std::unique_ptr<Step> step) : step_(std::move(step)) {}
    template <std::invocable Function>
    Action(Function function) : step_(call(std::move(function))) {}
    Action(const Action& other) : step_(other.step_->clone()) {}
    Action(Action&&) noexcept = default;
    Action& operator=(Action other) noexcept {
        step_ = std::move(other.step_);
        return *this;
    }

    std::optional<double> advance(const Task& task, double seconds) { return step_->advance(task, seconds); }

private:
    static std::unique_ptr<Step> call(std::function<void()> function);

    std::unique_ptr<Step> step_;
};

Action delay(float seconds);

Action moveTo(float seconds, Vec2 position);
/// Adds up with whatever else moves the node meanwhile.
Action moveBy(float seconds, Vec2 offset);
Action scaleTo(float seconds, Vec2 scale);
Action scaleTo(float seconds, float scale);
/// Takes the short way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);

/// Fades start from the present opacity.
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);

/// Leaves the node as visible as it found it.
Action blink(float seconds, int times);
Action hide();
Action toggleVisibility();
Action removeSelf();

/// One after another; time that one leaves over goes to the next.
Action sequence(std::vector<Action> actions);
/// All at once, until the longest has ended.
Action together(std::vector<Action> actions);
Action repeat(int times, Action action);
Action forever(Action action);

template <std::convertible_to<Action>... Actions>
std::vector<Action> actionList(Actions... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.emplace_back(std::move(actions)), ...);
    return list;
}

template <std::convertible_to<Action>... Actions>
Action sequence(Actions... actions) {
    return sequence(actionList(std::move(actions)...));
}

template <std::convertible_to<Action>... Actions>
Action together(Actions... actions) {
    return together(actionList(std::move(actions)...));
}

}  // namespace engine
