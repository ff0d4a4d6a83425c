#pragma once

#include <vector>

#include "Tools/Types.h"

namespace pelmora {

/// How the factory builds the layer of a scene type.
struct SceneRecipe {
    SceneType type;
    Ref<Layer> (*construct)();
    std::string_view soundResource;
};

/// Every change of screen goes through here.
class AnimationHelper {
public:
    static AnimationHelper& getInstance();

    /// The application hands this down at launch, since only it knows every game.
    void setSceneTable(std::vector<SceneRecipe> table) { table_ = std::move(table); }

    /// Shows the layer in a scene of its own, after a fade through black if that has a duration.
    void changeScene(const Ref<Layer>& layer, float duration) const;
    /// The scene factory: builds and shows GameData's current scene type, if the table has it.
    void changeScene(float duration) const;

    /// Shows the frames from prefix + "0.png" on, once.
    static Action animateWithFrame(std::string_view prefix, int count, float delay);

private:
    std::vector<SceneRecipe> table_;
};

}  // namespace pelmora
