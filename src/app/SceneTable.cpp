/*
 * Pairs scene types with functions that build their layers. Each row holds the type, a pointer to
 * an instance of construct, and a name that may be empty or shared with other rows. Making the
 * table builds no layer; that happens when a row's function is called.
 */
#include "app/SceneTable.h"

#include "games/AvoidBacteria/AvoidBacteria_GameLayer.h"
#include "games/Bombard/BombardGameLayer.h"
#include "games/Boxing/Boxing_GameLayer.h"
#include "games/Capsule/Capsule_GameLayer.h"
#include "games/Curling/Curling_GameLayer.h"
#include "games/FindMe/FindMeGameLayer.h"
#include "games/Flappy/Flappy_GameLayer.h"
#include "games/Formula/Formula_GameLayer.h"
#include "games/Grid/GridGameLayer.h"
#include "games/GuessCoin/GuessCoin_GameLayer.h"
#include "games/HighStack/HighStack_GameLayer.h"
#include "games/LightUp/LightUp_GameLayer.h"
#include "games/MusicalChairs/MusicalChairs_GameLayer.h"
#include "games/Order/OrderGameLayer.h"
#include "games/PinBall/PinBall_GameLayer.h"
#include "games/PushOut/PushOut_gameLayer.h"
#include "games/Race/Race_GameLayer.h"
#include "games/Reversi/ReversiGameLayer.h"
#include "games/Rope/RopeGameLayer.h"
#include "games/ShootBasket/ShootBasket_GameLayer.h"
#include "games/Space/Space_GameLayer.h"
#include "games/Syringe/SyringeGameLayer.h"
#include "games/TouchShrink/TouchShrinkGameLayer.h"
#include "games/Transfer/TransferGameLayer.h"
#include "games/Wheel/WheelGameLayer.h"
#include "menus/IntroLayer.h"

namespace pelmora {
namespace {

// Gives every layer class the same signature, so that pointers to the instances fit one field of
// SceneRecipe. The concrete reference that make returns is converted to Ref<Layer>.
template <class SceneLayer>
Ref<Layer> construct() {
    return make<SceneLayer>();
}

}  // namespace

// Random, ChooseGame and Prestrain have no row, so the table cannot build them; the menu comes
// from the factory that GameApplication sets. The rows follow the order of SceneType. The
// enumerator of a new game belongs before Random, because kGameCount is the value of Random:
// PushOut is 0 and Capsule is 24, which makes 25 games.
std::vector<SceneRecipe> sceneTable() {
    return {
        {SceneType::PushOut, construct<PushOut_gameLayer>, "PushOut"},
        {SceneType::PinBall, construct<PinBall_GameLayer>, "PinBall"},
        {SceneType::AvoidBacteria, construct<AvoidBacteria_GameLayer>, "AvoidBacteria"},
        {SceneType::HighStack, construct<HighStack_GameLayer>, "HighStack"},
        {SceneType::Boxing, construct<Boxing_GameLayer>, "Boxing"},
        {SceneType::MusicalChairs, construct<MusicalChairs_GameLayer>, "MusicalChairs"},
        {SceneType::ShootBasket, construct<ShootBasket_GameLayer>, "ShootBasket"},
        {SceneType::Curling, construct<Curling_GameLayer>, "Curling"},
        {SceneType::LightUp, construct<LightUp_GameLayer>, "LightUp"},
        {SceneType::Space, construct<Space_GameLayer>, "Space"},
        {SceneType::Rope, construct<RopeGameLayer>, ""},
        {SceneType::Transfer, construct<TransferGameLayer>, ""},
        {SceneType::FindMe, construct<FindMeGameLayer>, ""},
        {SceneType::TouchShrink, construct<TouchShrinkGameLayer>, ""},
        {SceneType::Wheel, construct<WheelGameLayer>, ""},
        {SceneType::GuessCoin, construct<GuessCoin_GameLayer>, "Space"},
        {SceneType::Bombard, construct<BombardGameLayer>, "Space"},
        {SceneType::Order, construct<OrderGameLayer>, "Space"},
        {SceneType::Reversi, construct<ReversiGameLayer>, "Space"},
        {SceneType::Flappy, construct<Flappy_GameLayer>, "Space"},
        {SceneType::Formula, construct<Formula_GameLayer>, "Space"},
        {SceneType::Grid, construct<GridGameLayer>, "Space"},
        {SceneType::Race, construct<Race_GameLayer>, "Space"},
        {SceneType::Syringe, construct<SyringeGameLayer>, ""},
        {SceneType::Capsule, construct<Capsule_GameLayer>, "Space"},
        {SceneType::Intro, construct<IntroLayer>, ""},
    };
}

}  // namespace pelmora
