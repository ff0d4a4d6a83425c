#pragma once

#include "Tools/MokliHelper.h"
#include "menus/ChooseGameBlob.h"

namespace pelmora {

/// The two corner blobs and their world, in which two unseen bars keep bumping into them from beyond the screen.
class MenuCorners final : public Node {
public:
    explicit MenuCorners(ChooseGameBlobDelegate& delegate);

private:
    struct Guard {
        Body body;
        float startY = 0;
        float heading = 0;  ///< 1 for up, −1 for down

        void launch() const;
    };

    Guard createInvisibleGuard(Vec2 start, Vec2 boxCentre, float heading) const;
    void tick(float seconds);

    World world_{{0, 0}, MokliHelper::getPTMRatio()};
    PerSide<Guard> guards_;
};

}  // namespace pelmora
