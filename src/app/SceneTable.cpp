#include "app/SceneTable.h"

#include "games/Bombard/BombardGameLayer.h"
#include "games/FindMe/FindMeGameLayer.h"
#include "games/GuessCoin/GuessCoin_GameLayer.h"
#include "games/HighStack/HighStack_GameLayer.h"
#include "games/Reversi/ReversiGameLayer.h"
#include "games/Rope/RopeGameLayer.h"
#include "games/TouchShrink/TouchShrinkGameLayer.h"
#include "games/Transfer/TransferGameLayer.h"
#include "games/Wheel/WheelGameLayer.h"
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
        {SceneType::Rope, construct<RopeGameLayer>, ""},
        {SceneType::Transfer, construct<TransferGameLayer>, ""},
        {SceneType::FindMe, construct<FindMeGameLayer>, ""},
        {SceneType::TouchShrink, construct<TouchShrinkGameLayer>, ""},
        {SceneType::Wheel, construct<WheelGameLayer>, ""},
        {SceneType::GuessCoin, construct<GuessCoin_GameLayer>, "Space"},
        {SceneType::Bombard, construct<BombardGameLayer>, "Space"},
        {SceneType::Reversi, construct<ReversiGameLayer>, "Space"},
        {SceneType::Intro, construct<IntroLayer>, ""},
    };
}

}  // namespace pelmora
