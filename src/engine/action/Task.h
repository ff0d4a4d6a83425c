#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Node;

/// Rounding that is forgiven when frames are summed up to a duration.
inline constexpr double kTimeSlack = 1e-5;

/// Something that a node does as time passes: a running action, a per-frame update or a timer.
class Task {
public:
    /// In the order in which a frame runs them.
    enum class Kind { Action, Update, Timer };
    /// The bytes of the member function that was scheduled.
    using Key = std::array<uintptr_t, 2>;

    Task(Node& owner, Kind kind, Key key = {}) : owner_(&owner), kind_(kind), key_(key) {}
    virtual ~Task() = default;

    /// The owner may be gone after any callback, in which case the task is stopped.
    virtual void advance(double seconds) = 0;

    void stop() { owner_ = nullptr; }
    bool isStopped() const { return owner_ == nullptr; }
    Node& owner() const { return *owner_; }
    Kind kind() const { return kind_; }
    const Key& key() const { return key_; }

private:
    Node* owner_;
    Kind kind_;
    Key key_;
};

/// Advances every task of a running node, kind by kind and within a kind oldest first.
class Scheduler {
public:
    void add(std::shared_ptr<Task> task);
    void advance(double seconds);
    /// Lets go of stopped tasks, and so of whatever their callbacks hold.
    void sweep();

private:
    using Tasks = std::vector<std::shared_ptr<Task>>;

    Tasks& tasks(Task::Kind kind) { return tasks_[static_cast<size_t>(kind)]; }
    void advance(Task::Kind kind, size_t count, double seconds);

    std::array<Tasks, 3> tasks_;
};

Scheduler& scheduler();

}  // namespace engine
