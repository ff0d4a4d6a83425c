#pragma once

#include "engine/scene/Director.h"

namespace pelmora {

/// The running scene's nodes of a class, for a test that has to reach what no player can see or bring about at will.
template <class T>
std::vector<T*> backstage(engine::Node& root = *engine::director().runningScene()) {
    std::vector<T*> found;
    if (auto* node = dynamic_cast<T*>(&root)) found.push_back(node);
    for (const auto& child : root.children()) {
        for (T* node : backstage<T>(*child)) found.push_back(node);
    }
    return found;
}

}  // namespace pelmora
