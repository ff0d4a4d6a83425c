#include "app/SceneTable.h"

#include "games/AvoidBacteria/AvoidBacteria_GameLayer.h"
#include "games/Boxing/Boxing_GameLayer.h"
#include "games/Capsule/Capsule_GameLayer.h"
#include "games/Formula/Formula_GameLayer.h"
#include "games/HighStack/HighStack_GameLayer.h"
#include "games/MusicalChairs/MusicalChairs_GameLayer.h"
#include "games/Order/OrderGameLayer.h"
#include "games/Race/Race_GameLayer.h"
#include "games/Space/Space_GameLayer.h"
#include "games/Syringe/SyringeGameLayer.h"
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
        {SceneType::AvoidBacteria, construct<AvoidBacteria_GameLayer>, "AvoidBacteria"},
        {SceneType::HighStack, construct<HighStack_GameLayer>, "HighStack"},
        {SceneType::Boxing, construct<Boxing_GameLayer>, "Boxing"},
        {SceneType::MusicalChairs, construct<MusicalChairs_GameLayer>, "MusicalChairs"},
        {SceneType::Space, construct<Space_GameLayer>, "Space"},
        {SceneType::Order, construct<OrderGameLayer>, "Space"},
        {SceneType::Formula, construct<Formula_GameLayer>, "Space"},
        {SceneType::Race, construct<Race_GameLayer>, "Space"},
        {SceneType::Syringe, construct<SyringeGameLayer>, ""},
        {SceneType::Capsule, construct<Capsule_GameLayer>, "Space"},
        {SceneType::Intro, construct<IntroLayer>, ""},
    };
}

}  // namespace pelmora
