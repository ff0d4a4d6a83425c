#include "engine/action/Task.h"

#include "engine/core/Callback.h"
#include "engine/core/Service.h"
#include "engine/scene/Node.h"

namespace engine {

Scheduler& scheduler() {
    return service<Scheduler>();
}

void Scheduler::add(std::shared_ptr<Task> task) {
    tasks(task->kind()).push_back(std::move(task));
}

void Scheduler::advance(double seconds) {
    using enum Task::Kind;
    // Actions and timers that start during this frame take their first step in the next, so none is a frame short.
    const size_t timers = tasks(Timer).size();
    advance(Action, tasks(Action).size(), seconds);
    advance(Update, tasks(Update).size(), seconds);
    advance(Timer, timers, seconds);
}

void Scheduler::advance(Task::Kind kind, size_t count, double seconds) {
    for (size_t i = 0; i < count; ++i) {
        Task& task = *tasks(kind)[i];
        if (!task.isStopped() && task.owner().isRunning()) task.advance(seconds);
    }
}

void Scheduler::sweep() {
    callBack([this] {
        for (Tasks& list : tasks_) std::erase_if(list, [](const auto& task) { return task->isStopped(); });
    });
}

}  // namespace engine
