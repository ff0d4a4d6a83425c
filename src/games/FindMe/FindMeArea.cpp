/*
 * Builds one player's puzzle and judges the taps on it. The target goes in first, clear of the
 * portrait, and the decoys are heaped on afterwards; a tapped mokli comes back through
 * checkTouchedMokli(), which passes it on only if its face is the target's.
 */
#include "games/FindMe/FindMeArea.h"

#include "games/common/Deal.h"
#include "games/common/FreePlace.h"

namespace pelmora {
namespace {

constexpr int kDecoyDraws = 25;
constexpr float kDecoyScale = 2.5f;
constexpr float kTargetScale = 0.7f;

/// Anywhere on the lower half that is at least `margin` from its edges.
Vec2 placeOnHalf(Vec2 margin) {
    // On a half 300 wide and 200 high, a margin of 20 leaves x from 20 to 280 and y from 20 to
    // 180.
    const Vec2 end = screenAt(1, 0.5f) - margin;
    return {dealBetween(margin.x, end.x), dealBetween(margin.y, end.y)};
}

}  // namespace

FindMeArea::FindMeArea(BallType side, FindMeAreaDelegate& delegate)
    : Layer(screenSize()), side_(side), delegate_(delegate) {
    addTarget(addPortrait()->bounds());
    addDecoys();
}

Ref<Sprite> FindMeArea::addPortrait() {
    auto frame = add(sprite(fmt::format("frame_{}.png", lowerNameOf(side_))), {.anchor = kBottomLeft, .z = 2});
    frame->add(sprite("frame_back.png"), {.at = frame->size().centre(), .z = -1});
    frame->add(sprite(mokliPicture(side_, target_)), {.at = frame->size().at(0.52f, 0.6f), .scale = 1.4f});
    return frame;
}

void FindMeArea::addTarget(const Rect& portrait) {
    FindMeMokli& mokli = addMokli(target_, kTargetScale);
    // Slightly more than half its size as shown, which keeps the small target from being cut off
    // at the edge of the half.
    const Vec2 margin = mokli.size().at(0.51f, 0.51f) * kTargetScale;
    mokli.setPosition(
        drawFreePlace([margin] { return placeOnHalf(margin); }, [&](Vec2 place) { return portrait.contains(place); }));
}

void FindMeArea::addDecoys() {
    for (int draw = 0; draw < kDecoyDraws; ++draw) {
        const int face = randomBelow(kMokliFaces);
        // Taps are judged by face alone, so a decoy with the target's face would be a second right
        // answer. Such draws are skipped, which leaves 25 decoys or fewer. With no margin, they
        // may hang over the edges.
        if (face != target_) addMokli(face, kDecoyScale).setPosition(placeOnHalf({}));
    }
}

FindMeMokli& FindMeArea::addMokli(int face, float scale) {
    const auto rotation = static_cast<float>(randomBelow(360));
    return *moklies_.emplace_back(add(make<FindMeMokli>(face, side_, *this), {.rotation = rotation, .scale = scale}));
}

void FindMeArea::onGameStart() {
    for (const auto& mokli : moklies_) mokli->addTouchListener();
}

void FindMeArea::checkTouchedMokli(const FindMeMokli& mokli) {
    if (mokli.face() == target_) delegate_.didTapRightMokli(side_);
}

}  // namespace pelmora
