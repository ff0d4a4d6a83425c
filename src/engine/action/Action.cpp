/*
 * Implements the kinds of action and the functions that build them. Timed changes are tweens,
 * instant ones are a Call, and Sequence, Together and Repeat combine other actions. A frame's
 * seconds go down through advance, and what an ended step did not need comes back up, so that
 * chained actions lose no time between frames. A callback may stop the task, so the combining
 * steps check isStopped before they go on.
 */
#include "engine/action/Action.h"

#include "engine/action/Tween.h"
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Copies the whole derived step, progress included, so a copy of a half-run action goes on from
// the same point. Derived has to be the class that inherits from this, or the cast is invalid.
template <class Derived>
class Cloneable : public Action::Step {
public:
    std::unique_ptr<Step> clone() const final { return std::make_unique<Derived>(static_cast<const Derived&>(*this)); }
};

class Call final : public Cloneable<Call> {
public:
    explicit Call(std::function<void(Node&)> function) : function_(std::move(function)) {}

    std::optional<double> advance(const Task& task, double seconds) override {
        callBack([&] { function_(task.owner()); });
        // A call takes no time, so all the seconds are handed on.
        return seconds;
    }

private:
    std::function<void(Node&)> function_;
};

// Runs its actions in order within one frame as far as the time reaches. With a delay of 0.1 s and
// then a call, a frame of 0.16 s ends the delay, and the call runs at once with the 0.06 s left
// over. An empty list ends immediately.
class Sequence final : public Cloneable<Sequence> {
public:
    explicit Sequence(std::vector<Action> actions) : actions_(std::move(actions)) {}

    std::optional<double> advance(const Task& task, double seconds) override {
        for (; next_ < actions_.size(); ++next_) {
            const auto left = actions_[next_].advance(task, seconds);
            // next_ stays where it is, so the next frame resumes the unfinished action.
            if (!left || task.isStopped()) return std::nullopt;
            seconds = *left;
        }
        next_ = 0;
        return seconds;
    }

private:
    std::vector<Action> actions_;
    size_t next_ = 0;
};

// Gives every unfinished action the same seconds, and ends with the smallest remainder. For
// lengths of 0.1 s and 0.3 s and frames of 0.2 s, the first frame ends only the short one; the
// second ends the long one and returns 0.1 s.
class Together final : public Cloneable<Together> {
public:
    explicit Together(std::vector<Action> actions) : actions_(std::move(actions)), ended_(actions_.size()) {}

    std::optional<double> advance(const Task& task, double seconds) override {
        double unused = seconds;
        for (size_t i = 0; i < actions_.size(); ++i) {
            if (ended_[i]) continue;
            const auto left = actions_[i].advance(task, seconds);
            // Checked before the next action is advanced, because a stopped task no longer has an
            // owner.
            if (task.isStopped()) return std::nullopt;
            ended_[i] = left.has_value();
            unused = std::min(unused, left.value_or(0));
        }
        if (std::find(ended_.begin(), ended_.end(), false) != ended_.end()) return std::nullopt;
        // Every flag is true at this point, so flipping clears them all for another run.
        ended_.flip();
        return unused;
    }

private:
    std::vector<Action> actions_;
    std::vector<bool> ended_;
};

// Runs several rounds in one frame if they fit: three rounds of 0.1 s in a frame of 0.25 s
// complete two and leave the third half done. No count means without end, and a count of zero ends
// at once.
class Repeat final : public Cloneable<Repeat> {
public:
    Repeat(std::optional<int> times, Action action) : times_(times), action_(std::move(action)) {}

    std::optional<double> advance(const Task& task, double seconds) override {
        // The first pass may be finishing a round from an earlier frame. Later passes start their
        // round here, so only they can show that a round takes no time.
        for (bool fresh = false; !times_ || done_ < *times_; fresh = true) {
            const auto left = action_.advance(task, seconds);
            if (!left || task.isStopped()) return std::nullopt;
            if (times_) {
                ++done_;
            } else if (fresh && *left >= seconds) {
                return std::nullopt;  // it takes no time, and would otherwise never let the frame end
            }
            seconds = *left;
        }
        done_ = 0;
        return seconds;
    }

private:
    std::optional<int> times_;
    Action action_;
    int done_ = 0;
};

Action instantly(std::function<void(Node&)> change) {
    return Action(std::make_unique<Call>(std::move(change)));
}

}  // namespace

std::unique_ptr<Action::Step> Action::call(std::function<void()> function) {
    return std::make_unique<Call>([function = std::move(function)](Node&) { function(); });
}

Action delay(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

Action moveTo(float seconds, Vec2 position) {
    return tween(seconds, std::mem_fn(&Node::position),
                 [position](Node& node, Vec2 from, float t) { node.setPosition(mix(from, position, t)); });
}

// Moves the start along with any shift made by others since the last step. From 0 with an offset
// of 100, the node is at 50 halfway; if something pushes it to 60, the start becomes 10 and the
// move ends at 110.
Action moveBy(float seconds, Vec2 offset) {
    struct Path {
        Vec2 start;
        Vec2 reached;
    };
    return tween(
        seconds,
        [](Node& node) {
            return Path{node.position(), node.position()};
        },
        [offset](Node& node, Path& path, float t) {
            path.start += node.position() - path.reached;
            path.reached = path.start + offset * t;
            node.setPosition(path.reached);
        });
}

Action scaleTo(float seconds, Vec2 scale) {
    return tween(seconds, std::mem_fn(&Node::scale),
                 [scale](Node& node, Vec2 from, float t) { node.setScale(mix(from, scale, t)); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, {scale, scale});
}

// Restates the starting angle as the equal one nearest the target. From 350 to 10, the remainder
// of 340 is -20, so the turn runs from -10 to 10.
Action rotateTo(float seconds, float degrees) {
    return tween(
        seconds, [degrees](Node& node) { return degrees + std::remainder(node.rotation() - degrees, 360.0f); },
        [degrees](Node& node, float from, float t) { node.setRotation(mix(from, degrees, t)); });
}

// Works from the angle noted at the start, so other rotation in the meantime is overwritten,
// unlike with moveBy.
Action rotateBy(float seconds, float degrees) {
    return tween(seconds, std::mem_fn(&Node::rotation),
                 [degrees](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, std::mem_fn(&Node::opacity), [opacity](Node& node, int from, float t) {
        node.setOpacity(static_cast<int>(mix(static_cast<float>(from), static_cast<float>(opacity), t)));
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

// Each cycle is hidden for its first half and shown for its second. The tween's last call has t at
// 1 and restores the noted visibility.
Action blink(float seconds, int times) {
    return tween(seconds, std::mem_fn(&Node::isVisible), [times](Node& node, bool wasVisible, float t) {
        node.setVisible(t < 1 ? std::fmod(t * static_cast<float>(times), 1.0f) > 0.5f : wasVisible);
    });
}

Action hide() {
    return instantly([](Node& node) { node.setVisible(false); });
}

Action toggleVisibility() {
    return instantly([](Node& node) { node.setVisible(!node.isVisible()); });
}

Action removeSelf() {
    return instantly(&Node::removeFromParent);
}

Action sequence(std::vector<Action> actions) {
    return Action(std::make_unique<Sequence>(std::move(actions)));
}

Action together(std::vector<Action> actions) {
    return Action(std::make_unique<Together>(std::move(actions)));
}

Action repeat(int times, Action action) {
    return Action(std::make_unique<Repeat>(times, std::move(action)));
}

// Never ends, so an action placed after it in a sequence is not reached.
Action forever(Action action) {
    return Action(std::make_unique<Repeat>(std::nullopt, std::move(action)));
}

}  // namespace engine
