#pragma once

#include "games/common/Common.h"
#include "games/common/Physics.h"

namespace pelmora {

/// The three perforation boxes across the middle of the screen. A mokli can only get out between them.
class VesselWall {
public:
    VesselWall(const World& world, Node& layer);

    /// The bodies jump to another layout at once, and the pictures fade over after them.
    void rearrangePerfos();
    const Body& anchor() const { return boxes_.front().body; }

private:
    struct Perforation {
        Body body;
        Ref<Sprite> picture;
    };

    void placeBodies();

    std::array<Perforation, 3> boxes_;
    size_t layout_ = 0;
};

}  // namespace pelmora
