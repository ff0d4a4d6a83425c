/*
 * Reads the running scene and turns its nodes into plain Seen values, which hold no pointer to the
 * nodes and so outlast them. Each query walks the tree afresh, keeps the nodes whose class or
 * picture fits, and describes them; spot takes the first. The questions about a round or a result
 * look for overlays among the direct children of the scene's first child. TangleWatch alone keeps
 * state between calls, and has to look once a frame for its runs to count frames.
 */
#include "harness/Sight.h"

#include <cxxabi.h>
#include <fnmatch.h>

#include <algorithm>
#include <functional>
#include <map>
#include <typeindex>

#include "engine/scene/Director.h"
#include "games/blob/SoftBody.h"
#include "shell/GameBaseLayer.h"
#include "shell/PauseLayer.h"
#include "shell/ReadyLayer.h"
#include "shell/ResultLayer.h"

namespace pelmora {
namespace {

const std::string& className(const Node& node) {
    static std::map<std::type_index, std::string> names;
    // A class is demangled once. Map entries do not move when others are added, so the returned
    // reference stays good.
    std::string& name = names[typeid(node)];
    if (name.empty()) {
        const std::unique_ptr<char, decltype(&free)> full(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), free);
        name = full.get();
        // Cuts through the last colon, so a::Name becomes Name. Without a colon, rfind gives npos,
        // npos + 1 wraps to 0, and nothing is erased.
        name.erase(0, name.rfind(':') + 1);
    }
    return name;
}

std::vector<Vec2> ringOf(const Node& node, const Transform& toScreen) {
    const auto* body = dynamic_cast<const SoftBody*>(&node);
    std::vector<Vec2> ring = body ? body->ringCentres() : std::vector<Vec2>();
    for (Vec2& centre : ring) centre = toScreen(centre);
    return ring;
}

/// Whether segments ab and cd cross at a point inside both. Touching ends do not count.
bool cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const auto side = [](Vec2 from, Vec2 to, Vec2 p) {
        // The sign tells on which side of the line p lies, and zero means on it. From (0, 0) to
        // (2, 0), the point (1, 1) gives 2 and (1, -1) gives -2.
        return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
    };
    const float c1 = side(a, b, c);
    const float c2 = side(a, b, d);
    const float c3 = side(c, d, a);
    const float c4 = side(c, d, b);
    // Each segment must have its ends strictly on opposite sides of the other. A zero fails every
    // test, so segments that touch or overlap on one line do not cross.
    return ((c1 > 0 && c2 < 0) || (c1 < 0 && c2 > 0)) && ((c3 > 0 && c4 < 0) || (c3 < 0 && c4 > 0));
}

Seen describe(const Node& node, int depth) {
    const Transform transform = node.toScreen();
    const Rect extent = node.extent();
    float angle = 0;
    // The plain sum up to the root, not brought back into one turn.
    for (const Node* link = &node; link; link = link->parent()) angle += link->rotation();
    // The size uses the lengths of the transform's axes, so a turned node keeps its own width and
    // height instead of those of a box around it.
    return {.depth = depth,
            .type = className(node),
            .picture = std::string(node.pictureName()),
            .text = std::string(node.text()),
            .tag = node.tag(),
            .at = transform(extent.centre()),
            .size = {extent.size.width * transform.xAxis.length(), extent.size.height * transform.yAxis.length()},
            .angle = angle,
            .opacity = node.opacity(),
            .color = node.color(),
            .visible = node.isShowing(),
            .ring = ringOf(node, transform)};
}

template <class Filter>
void collect(const Node* node, int depth, const Filter& wanted, std::vector<Seen>& found) {
    if (!node) return;
    if (wanted(*node)) found.push_back(describe(*node, depth));
    for (const Node* child : node->children()) collect(child, depth + 1, wanted, found);
}

std::optional<Seen> firstOf(std::vector<Seen> nodes) {
    return nodes.empty() ? std::nullopt : std::optional(std::move(nodes.front()));
}

const Node* screenLayer() {
    // A scene without children gives null, just as no scene does.
    const Node* scene = director().runningScene();
    return scene && !scene->children().empty() ? scene->children().front().get() : nullptr;
}

template <class Overlay>
bool gameHas() {
    // The cast turns both a null layer and one that is no game into null, so the answer is false
    // outside a game.
    const auto* game = dynamic_cast<const GameBaseLayer*>(screenLayer());
    return game &&
           std::ranges::any_of(game->children(), [](const Node* child) { return dynamic_cast<const Overlay*>(child); });
}

}  // namespace

bool crossesItself(const std::vector<Vec2>& outline) {
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        // Neighbouring sides share a corner, so each side is tried against those that are not its neighbours.
        for (size_t j = i + 2; j < count; ++j) {
            // The last side ends where the first begins, so they are neighbours too. With four
            // corners, only the pairs 0 and 2, and 1 and 3, are tried.
            if (i == 0 && j == count - 1) continue;
            if (cross(outline[i], outline[(i + 1) % count], outline[j], outline[(j + 1) % count])) return true;
        }
    }
    return false;
}

void TangleWatch::look() {
    // Only rings tangled at this look get an entry, so a body that has untangled or left the scene
    // starts again from 1.
    std::map<const void*, int> runs;
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        if (const auto* body = dynamic_cast<const SoftBody*>(&node); body && crossesItself(body->ringCentres())) {
            // The count of the look before, plus one: a ring tangled for 4 looks now has 5. A ring
            // new to the map starts from 0.
            const int run = runs[&node] = runs_[&node] + 1;
            // Of runs equally long, the one that got there first keeps its name.
            if (run > longest_) {
                longest_ = run;
                whose_ = className(node);
            }
        }
        for (const Node* child : node.children()) visit(*child);
    };
    if (const Node* scene = director().runningScene()) visit(*scene);
    runs_ = std::move(runs);
}

std::vector<Seen> sceneTree() {
    std::vector<Seen> all;
    collect(
        director().runningScene(), 0, [](const Node&) { return true; }, all);
    return all;
}

std::vector<Seen> see(const std::string& pattern) {
    const auto fits = [&pattern](const std::string& name) {
        // An empty picture name fits nothing, not even "*".
        return !name.empty() && fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
    };
    const auto wanted = [&fits](const Node& node) {
        return node.opacity() > 0 && (fits(className(node)) || fits(std::string(node.pictureName()))) &&
               node.isShowing();
    };
    std::vector<Seen> found;
    collect(director().runningScene(), 0, wanted, found);
    return found;
}

std::vector<Seen> see(const std::string& pattern, BallType half) {
    std::vector<Seen> found = see(pattern);
    // Keeps what lies below the centre from that player's side; a node exactly at the centre
    // height is dropped.
    std::erase_if(found, [half](const Seen& node) { return seenBy(half, node.at).y >= screenCentre().y; });
    return found;
}

std::optional<Seen> spot(const std::string& pattern) {
    return firstOf(see(pattern));
}

std::optional<Seen> spot(const std::string& pattern, BallType half) {
    return firstOf(see(pattern, half));
}

std::string sceneName() {
    return screenLayer() ? screenLayer()->name() : "";
}

bool resultIsShowing() {
    return gameHas<ResultLayer>();
}

bool roundIsOn() {
    // A pause layer alone does not prove that play is on, so the count-down and the result are
    // ruled out as well.
    return gameHas<PauseLayer>() && !gameHas<ReadyLayer>() && !resultIsShowing();
}

}  // namespace pelmora
