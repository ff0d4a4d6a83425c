/*
 * Lays a plate and a name label before each player and keeps both labels on the same game. For the
 * random entry the game comes from a counter that moves on with each call, so the pace of the
 * flicker follows the frame rate. The game named last is remembered, and the labels are touched
 * only when it changes.
 */
#include "menus/NamePlates.h"

#include <fmt/core.h>

#include "Tools/GameData.h"
#include "Tools/MokliHelper.h"
#include "engine/scene/Sprite.h"
#include "menus/ViewSpace.h"

namespace pelmora {
namespace {

struct Lettering {
    Vec2 anchor;
    float scale;
    float rotation;
};

// Anchor, size and tilt are tuned for each lettering and screen class; languages without a case of
// their own share the default.
Lettering lettering() {
    const ResolutionType screen = MokliHelper::getResolutionType();
    const bool pad = screen == ResolutionType::Pad || screen == ResolutionType::PadHD;
    switch (MokliHelper::getInstance().getLanguageType()) {
        case LanguageType::Chinese:
            return pad ? Lettering{{0.1f, 0.6f}, 1, -29.6f} : Lettering{{0.18f, 0.6f}, 0.68f, -29.15f};
        case LanguageType::Japanese:
            return pad ? Lettering{{0.1f, 0.6f}, 0.92f, -29.3f} : Lettering{{0.15f, 0.6f}, 0.6f, -28.8f};
        default: return pad ? Lettering{{-0.05f, 0.55f}, 0.92f, -29.8f} : Lettering{{0.1f, 0.55f}, 0.65f, -29.15f};
    }
}

Vec2 plateOf(BallType side) {
    return inViewOf(side, screenCentre() + Vec2{211, -29} * layoutUnit());
}

// Each battle holds for seven calls: calls 0 to 6 give game 0, and 7 to 13 game 1. With three
// battles the counter wraps at 21. The quotient is cast straight to SceneType, so the battles must
// have its lowest values, from 0.
SceneType nextFlickeringGame() {
    constexpr int kFramesEach = 7;
    static int frames = 0;  // runs on from one visit to the next
    if (frames == kFramesEach * GameData::getInstance().getAvailableBattleMatchGameCount()) frames = 0;
    return static_cast<SceneType>(frames++ / kFramesEach);
}

}  // namespace

NamePlates::NamePlates() {
    add(sprite("ui_yxxzhtt.png"), {.at = plateOf(BallType::Red), .rotation = kLandscape, .tag = 16});
    add(sprite("ui_yxxzltt.png"), {.at = plateOf(BallType::Blue), .rotation = kLandscape, .tag = 18});

    const Ref<Font> font = bitmapFont(fmt::format("bmfont_{}.fnt", languageSuffix()));
    const Lettering style = lettering();
    for (const BallType side : kSides) {
        names_[side] = add(make<Label>(font, " "), {.at = plateOf(side),
                                                    .anchor = style.anchor,
                                                    .rotation = style.rotation + facingInView(side),
                                                    .scale = style.scale});
    }
}

void NamePlates::setGameNameWithIndex(SceneType entry) {
    const SceneType game = entry == SceneType::Random ? nextFlickeringGame() : entry;
    // The exchange records the new game even as it compares the old one.
    if (std::exchange(named_, game) == game) return;
    for (Label* name : names_) name->setText(GameData::getInstance().getLocalizedGameName(game));
}

void NamePlates::fade(float seconds, bool shown) {
    for (Node* child : children()) child->run(fadeTo(seconds, shown ? 255 : 0));
}

}  // namespace pelmora
