/*
 * Places the glass panes that part the two halves of the screen, and stores best scores.
 */
#include "games/common/Common.h"

#include "Tools/GameData.h"

namespace pelmora {
namespace {

constexpr float kGlassShift = 1.5f;

}  // namespace

void addGlassDivider(Node& layer, int z) {
    for (const BallType side : kSides) {
        const Picture glass = fmt::format("HighStack_Glass_{}.png", lowerNameOf(side));
        // Half the pane's height away from the middle, so that its edge lies on the centre line: a
        // pane 200 high goes 100 down for red and 100 up for blue.
        const float rise = (isRed(side) ? -glass.height() : glass.height()) / 2;
        layer.add(sprite(glass), {.at = screenCentre() + Vec2{kGlassShift, rise}, .z = z});
    }
}

void addGlassEdge(Node& area, BallType side, Picture glass, int z) {
    const Vec2 place = screenCentre() + Vec2{kGlassShift, -glass.height() / 2};
    area.add(sprite(std::move(glass)), {.at = place, .rotation = facing(side), .z = z});
}

void saveBestScore(SceneType game, int score) {
    GameData& data = GameData::getInstance();
    // A tie writes nothing.
    if (data.readCooperateGameTopScore(game) >= score) return;
    // The write below is given no score, so the new one has to be set first.
    data.updateCooperateGameTopScore(game, score);
    data.writeCooperateGameTopScore(game);
}

}  // namespace pelmora
