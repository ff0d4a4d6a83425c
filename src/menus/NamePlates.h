#pragma once

#include "Tools/Types.h"
#include "engine/text/Label.h"

namespace pelmora {

/// The name of the entry at the drum's centre, on a plate for each player.
class NamePlates final : public Node {
public:
    NamePlates();

    /// To be called every frame: for the random entry, the names of the battles flicker past.
    void setGameNameWithIndex(SceneType entry);
    void fade(float seconds, bool shown);

private:
    PerSide<Ref<Label>> names_;
    SceneType named_ = SceneType::None;
};

}  // namespace pelmora
