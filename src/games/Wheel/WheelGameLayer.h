#pragma once

#include "games/Wheel/WheelArea.h"

namespace pelmora {

/// Who is first to drop their glowing mokli through the hole in their wheel?
class WheelGameLayer final : public DragDuelLayer {
public:
    WheelGameLayer() { addGlassDivider(*this, 2); }

private:
    Ref<DragDuelArea> createArea(BallType side) override { return make<WheelArea>(side, *this, shapes_); }

    SpriteSheets sheets_{"MokliImages.plist", "WheelImages.plist", "HighStackImages.plist"};
    ShapeCache shapes_{"WheelShapes.plist"};
};

}  // namespace pelmora
