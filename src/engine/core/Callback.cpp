/*
 * Counts how deep the program is inside callbacks and, while it is, puts off destroying objects
 * and running queued work. Both wait in one PutOff until finishCallbacks finds the depth at 0.
 */
#include "engine/core/Callback.h"

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"

namespace engine {
namespace {

struct PutOff {
    std::vector<std::function<void()>> work;
    std::vector<RefCounted*> orphans;  // each entry holds the object's last reference
};

int depth = 0;

}  // namespace

CallbackScope::CallbackScope() {
    ++depth;
}

CallbackScope::~CallbackScope() {
    --depth;
}

void RefCounted::release() {
    if (depth > 0 && references_ == 1) {
        service<PutOff>().orphans.push_back(this);
    } else if (--references_ == 0) {
        delete this;
    }
}

void finishCallbacks() {
    auto& [work, orphans] = service<PutOff>();
    while (depth == 0 && !(work.empty() && orphans.empty())) {
        if (orphans.empty()) {
            const auto next = std::move(work.front());
            work.erase(work.begin());
            // Gives each piece of work its own scope, so what it drops joins the orphans and goes
            // before the next piece runs.
            const CallbackScope scope;
            next();
        } else {
            RefCounted* orphan = orphans.back();
            orphans.pop_back();
            // A Ref may have taken the object up again: the count is then 2, and this release only
            // lowers it to 1.
            orphan->release();
        }
    }
}

void afterCallbacks(std::function<void()> work) {
    service<PutOff>().work.push_back(std::move(work));
    finishCallbacks();
}

}  // namespace engine
