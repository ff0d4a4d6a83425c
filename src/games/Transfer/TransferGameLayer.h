#pragma once

#include "games/Transfer/TransferArea.h"

namespace pelmora {

/// Who is first to ferry five moklies across?
class TransferGameLayer final : public DragDuelLayer {
private:
    Ref<DragDuelArea> createArea(BallType side) override { return make<TransferArea>(side, *this); }

    SpriteSheets sheets_{"MokliImages.plist", "TransferImages.plist", "UIImages.plist"};
};

}  // namespace pelmora
