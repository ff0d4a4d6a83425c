#include "app/SceneTable.h"

#include "games/Grid/GridGameLayer.h"
#include "games/HighStack/HighStack_GameLayer.h"
#include "menus/IntroLayer.h"

namespace pelmora {
namespace {

template <class SceneLayer>
Ref<Layer> construct() {
    return make<SceneLayer>();
}

}  // namespace

std::vector<SceneRecipe> sceneTable() {
    return {
        {SceneType::HighStack, construct<HighStack_GameLayer>, "HighStack"},
        {SceneType::Grid, construct<GridGameLayer>, "Space"},
        {SceneType::Intro, construct<IntroLayer>, ""},
    };
}

}  // namespace pelmora
