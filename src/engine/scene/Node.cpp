/*
 * Builds the scene tree and runs what hangs on it. Children stay sorted by z and then by arrival,
 * and visit() relies on that to draw them. Actions and schedules are tasks shared with the
 * scheduler, so a node stops them rather than deleting them. Entering and leaving the stage passes
 * down the tree to nodes and their listeners.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Callback.h"

namespace engine {
namespace {

class RunningAction final : public Task {
public:
    RunningAction(Node& owner, Action action) : Task(owner, Kind::Action), action_(std::move(action)) {}

    void advance(double seconds) override {
        if (action_.advance(*this, seconds)) stop();
    }

private:
    Action action_;
};

class Schedule final : public Task {
public:
    // A repeating call without an interval is a per-frame update; a single call is a timer even at
    // interval 0.
    Schedule(Node& owner, Key key, std::function<void(float)> call, float interval, bool repeats)
        : Task(owner, repeats && interval == 0 ? Kind::Update : Kind::Timer, key),
          call_(std::move(call)),
          interval_(interval),
          repeats_(repeats) {}

    void advance(double seconds) override {
        elapsed_ += seconds;
        // The slack lets a sum of frames that rounding left just short of the interval count as
        // full.
        if (elapsed_ + kTimeSlack < interval_) return;
        const double passed = interval_ > 0 ? interval_ : elapsed_;
        // The rest carries over, which keeps the average rate: at 60 frames a second an interval
        // of 0.025 s first fires in frame 2, with 0.0083 s left, and again in frame 3.
        elapsed_ -= passed;
        if (!repeats_) stop();  // first, so that the call may schedule itself again
        callBack([&] { call_(static_cast<float>(passed)); });
    }

private:
    std::function<void(float)> call_;
    double interval_;
    double elapsed_ = 0;
    bool repeats_;
};

bool isAction(const std::shared_ptr<Task>& task) {
    return task->kind() == Task::Kind::Action;
}

/// The sine and cosine of a right angle, in floats, are a hair off; that would blur every picture meant for blue.
Vec2 xAxisAfter(float degreesClockwise) {
    const Vec2 axis = direction(toRadians(-degreesClockwise));
    const auto tidy = [](float value) { return std::abs(value) < 1e-6f ? 0.0f : value; };
    return {tidy(axis.x), tidy(axis.y)};
}

}  // namespace

// Tasks, listeners and children may be held elsewhere and outlive the node, so each is cut loose
// from it.
Node::~Node() {
    for (const auto& task : tasks_) task->stop();
    for (const auto& listener : listeners_) listener->end();
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    xAxis_ = xAxisAfter(degrees);
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, 255);
}

Transform Node::toParent() const {
    Transform transform{xAxis_ * scale_.x, Vec2{-xAxis_.y, xAxis_.x} * scale_.y, {}};
    const Vec2 pivot = size_.at(anchor_.x, anchor_.y);
    // Puts the pivot at the position, or at position plus pivot when placed by the corner. A 100 x
    // 50 node at (10, 20) with a central anchor starts at (-40, -5), or at (10, 20) by its corner;
    // scaled by 2, the latter keeps its centre at (60, 45).
    transform.origin = position_ - transform.turn(pivot) + (placedByCorner_ ? pivot : Vec2{});
    return transform;
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

void Node::adopt(Ref<Node> child, const Placement& placement) {
    assert(child && !child->parent_);
    static uint64_t arrivals = 0;
    Node& node = *child;
    if (placement.at) node.position_ = *placement.at;
    if (placement.anchor) node.anchor_ = *placement.anchor;
    if (placement.rotation) node.setRotation(*placement.rotation);
    if (placement.scale) node.setScale(*placement.scale);
    if (placement.opacity) node.setOpacity(*placement.opacity);
    if (placement.visible) node.visible_ = *placement.visible;
    if (placement.tag) node.tag_ = *placement.tag;
    node.z_ = placement.z;
    // One counter serves all nodes, so children of equal z are drawn in the order in which they
    // were added.
    node.arrival_ = ++arrivals;
    node.parent_ = this;
    insertChild(std::move(child));
    // Comes last, so that onEnter() finds the node already placed and in its parent's list.
    if (onStage_) node.onEnter();
}

void Node::insertChild(Ref<Node> child) {
    const auto rank = [](const Ref<Node>& node) { return std::pair(node->z_, node->arrival_); };
    const auto place = std::ranges::upper_bound(children_, rank(child), {}, rank);
    children_.insert(place, std::move(child));
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The parent may hold the last reference, and the node must live to the end of this method.
    const Ref<Node> self = this;
    if (onStage_) onExit();
    stopEverything();
    // Asked again, since code run by onExit() may have removed the node already.
    if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, self);
}

// Reads the list afresh each time, because a child that leaves may change it.
void Node::removeChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::setZ(int z) {
    if (std::exchange(z_, z) == z || !parent_) return;
    Ref<Node> self = this;
    // Must go before the insertion: with its new z in the old place the list is out of order, and
    // the search needs it sorted. Arrival is kept, so a node sent to another z and back regains
    // its place among its equals.
    std::erase(parent_->children_, self);
    parent_->insertChild(std::move(self));
}

void Node::addTask(std::shared_ptr<Task> task) {
    // Stopped tasks linger in the list until the next one is added, which is why other methods
    // test isStopped().
    std::erase_if(tasks_, [](const auto& old) { return old->isStopped(); });
    tasks_.push_back(task);
    scheduler().add(std::move(task));
}

void Node::run(Action action) {
    addTask(std::make_shared<RunningAction>(*this, std::move(action)));
}

void Node::stopActions() {
    for (const auto& task : tasks_) {
        if (isAction(task)) task->stop();
    }
}

bool Node::hasActions() const {
    return std::ranges::any_of(tasks_, [](const auto& task) { return isAction(task) && !task->isStopped(); });
}

void Node::addSchedule(const Task::Key& key, std::function<void(float)> call, float seconds, bool repeats) {
    // While a live task has this key, a new request is ignored, and the old interval and call
    // stay.
    if (std::ranges::any_of(tasks_, [&](const auto& task) { return task->key() == key && !task->isStopped(); })) return;
    addTask(std::make_shared<Schedule>(*this, key, std::move(call), seconds, repeats));
}

void Node::removeSchedule(const Task::Key& key) {
    for (const auto& task : tasks_) {
        // Stops the task but leaves it in the list, so the loop's iterators stay valid.
        if (task->key() == key) task->stop();
    }
}

void Node::unscheduleAll() {
    for (const auto& task : tasks_) {
        if (!isAction(task)) task->stop();
    }
}

void Node::stopEverything() {
    // Forgetting the tasks breaks the cycle when one of their callbacks holds a Ref to this node.
    for (const auto& task : std::exchange(tasks_, {})) task->stop();
    for (const auto& child : children_) child->stopEverything();
}

std::shared_ptr<InputListener> Node::addListener() {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->isLive(); });
    const auto& listener = listeners_.emplace_back(std::make_shared<InputListener>());
    // A listener added while the node is on stage would otherwise wait for the next onEnter().
    listener->onStage_ = onStage_;
    return listener;
}

Listener Node::listen(TouchHandlers handlers) {
    Listener listener(addListener());
    listener->touch_ = std::move(handlers);
    return listener;
}

Listener Node::listenToAll(MultiTouchHandlers handlers) {
    Listener listener(addListener());
    listener->touches_ = std::move(handlers);
    return listener;
}

Listener Node::listenForKeys(std::function<void(Key)> released) {
    Listener listener(addListener());
    listener->keyReleased_ = std::move(released);
    return listener;
}

void Node::onEnter() {
    // Set before the children are entered, so that a child added by an onEnter() is entered by
    // adopt() at once.
    onStage_ = true;
    for (const auto& listener : listeners_) listener->onStage_ = true;
    // Walks a copy, as an onEnter() may add or remove children; the test then skips those that
    // have left or have entered already.
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this && !child->onStage_) child->onEnter();
    }
    resume();
}

void Node::onExit() {
    pause();
    onStage_ = false;
    for (const auto& listener : listeners_) {
        listener->onStage_ = false;
        ++listener->turn_;
    }
    for (const auto& child : std::vector(children_)) {
        if (child->onStage_) child->onExit();
    }
}

Node::Pose Node::poseUnder(const Pose& parent) const {
    // Opacity multiplies down the tree: 0.5 from above and 51 here give 0.5 * 51 / 255 = 0.1.
    return {parent.transform * toParent(), parent.opacity * static_cast<float>(opacity_) / 255};
}

void Node::visit(Renderer& renderer, const Pose& parent) const {
    if (!visible_) return;
    const Pose own = poseUnder(parent);
    // Without cascading, the children start again from full opacity.
    const Pose inherited{own.transform, cascadesOpacity_ ? own.opacity : 1};
    auto child = children_.begin();
    // Children with negative z come first in the sorted list and are drawn beneath the node
    // itself. The list is walked in place, so drawing must not add or remove children.
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(renderer, inherited);
    draw(renderer, own);
    for (; child != children_.end(); ++child) (*child)->visit(renderer, inherited);
}

}  // namespace engine
