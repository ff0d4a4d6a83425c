#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Tools/Types.h"

namespace pelmora {

/// A node as it appears on the screen, in design points.
struct Seen {
    int depth = 0;
    std::string type;  ///< its class, without the namespace
    std::string picture;
    std::string text;
    int tag = -1;
    Vec2 at;    ///< the middle of its content
    Size size;  ///< with its own and its ancestors' scale
    float angle = 0;
    int opacity = 255;
    Color color;
    bool visible = true;     ///< false when it or an ancestor is hidden
    std::vector<Vec2> ring;  ///< for a soft body, the centres of its ring bodies in ring order
};

/// Whether a closed outline crosses itself anywhere, as a soft body's ring does when it has turned inside out.
bool crossesItself(const std::vector<Vec2>& outline);

/// Watches the rings of the running scene's soft bodies, frame by frame, for one that stays tangled.
class TangleWatch {
public:
    /// Looks at the present frame.
    void look();
    /// The longest run of frames in which one ring has crossed itself, and whose it was.
    int longestRun() const { return longest_; }
    const std::string& longestWasOf() const { return whose_; }

private:
    std::map<const void*, int> runs_;
    int longest_ = 0;
    std::string whose_;
};

/// Every node of the running scene: parents first, siblings in drawing order.
std::vector<Seen> sceneTree();

/// The nodes that can be seen (not hidden, not fully transparent) whose picture or class fits a pattern with
/// wildcards, such as "Mokli_Red_*" or "ScoreLabel". In the order of sceneTree.
std::vector<Seen> see(const std::string& pattern);
/// The same, in one player's half of the screen.
std::vector<Seen> see(const std::string& pattern, BallType half);
/// The first of those, if any.
std::optional<Seen> spot(const std::string& pattern);
std::optional<Seen> spot(const std::string& pattern, BallType half);

/// "Welcome", "Intro", "ChooseGame", "Prestrain" or a game's scene name.
std::string sceneName();
bool resultIsShowing();
/// A game is on, past its count-down and short of its result.
bool roundIsOn();

}  // namespace pelmora
