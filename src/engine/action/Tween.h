#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>

#include "engine/action/Action.h"
#include "engine/action/Task.h"

namespace engine {

/// Makes an action of fixed length. `read(node)` notes how things stand as it starts; `apply(node, noted, t)` is then
/// called every frame with t rising to exactly 1.
template <class Read, class Apply>
Action tween(float seconds, Read read, Apply apply) {
    class Tween final : public Action::Step {
    public:
        Tween(double duration, Read read, Apply apply)
            : duration_(duration), read_(std::move(read)), apply_(std::move(apply)) {}

        std::unique_ptr<Step> clone() const override { return std::make_unique<Tween>(*this); }

        std::optional<double> advance(const Task& task, double seconds) override {
            if (!std::exchange(started_, true)) {
                noted_ = read_(task.owner());
                elapsed_ = 0;
            }
            elapsed_ += seconds;
            if (elapsed_ + kTimeSlack < duration_) {
                apply_(task.owner(), noted_, static_cast<float>(elapsed_ / duration_));
                return std::nullopt;
            }
            apply_(task.owner(), noted_, 1.0f);
            started_ = false;
            return std::max(0.0, elapsed_ - duration_);
        }

    private:
        double duration_;
        Read read_;
        Apply apply_;
        std::decay_t<std::invoke_result_t<Read, Node&>> noted_{};
        double elapsed_ = 0;
        bool started_ = false;
    };
    return Action(std::make_unique<Tween>(std::max(0.0f, seconds), std::move(read), std::move(apply)));
}

/// A tween that needs nothing noted: `apply(node, t)`.
template <class Apply>
Action tween(float seconds, Apply apply) {
    return tween(
        seconds, [](Node&) { return true; }, [apply = std::move(apply)](Node& node, bool, float t) { apply(node, t); });
}

}  // namespace engine
