/*
 * Builds the layer for GameData's current scene type from the table, wraps it in a new scene and
 * hands that to the director. The table has to be set first, since a type it lacks changes
 * nothing.
 */
#include "Tools/AnimationHelper.h"

#include <algorithm>

#include "Tools/GameData.h"
#include "Tools/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace pelmora {

AnimationHelper& AnimationHelper::getInstance() {
    static AnimationHelper instance;
    return instance;
}

void AnimationHelper::changeScene(const Ref<Layer>& layer, float duration) const {
    const auto scene = make<Scene>();
    scene->add(layer);
    director().show(scene, duration);
}

void AnimationHelper::changeScene(float duration) const {
    const auto recipe = std::ranges::find(table_, GameData::getInstance().getLs(), &SceneRecipe::type);
    if (recipe == table_.end()) return;
    const Ref<Layer> layer = recipe->construct();
    SoundManager::getInstance().setSoundResource(recipe->soundResource);  // before init(), which starts its music
    // The name is set before init(), so init() can already rely on it.
    layer->setName(GameData::getSceneName(recipe->type));
    layer->init();
    changeScene(layer, duration);
}

Action AnimationHelper::animateWithFrame(std::string_view prefix, int count, float delay) {
    std::vector<Picture> frames;
    for (int i = 0; i < count; ++i) {
        // A picture that cannot be had is skipped, so the animation gets shorter instead of
        // showing a gap.
        if (const Picture frame = fmt::format("{}{}.png", prefix, i)) frames.push_back(frame);
    }
    return animate(std::move(frames), delay);
}

}  // namespace pelmora
