/*
 * Runs one player's moklies from arrival to burst. A press adds a hold for each mokli under the
 * finger and starts the shrinking, letGo takes holds away and may stop it, and a shrink that runs
 * to its end calls burst, which scores and brings on the next. Whether a mokli has actions tells
 * if it is shrinking, and holds_ tells if a finger is on it, so the two are read together.
 */
#include "games/TouchShrink/TouchShrinkArea.h"

#include <algorithm>
#include <numeric>

#include "games/common/Deal.h"
#include "games/common/FreePlace.h"
#include "games/common/Splat.h"

namespace pelmora {
namespace {

constexpr float kTotalScale = 10;
constexpr float kSecondsPerScale = 1.5f;
constexpr float kNoReturnScale = 0.5f;  // from here on a mokli shrinks by itself
constexpr float kBurstScale = 0.1f;

/// The third and the eighth mokli each bring the next one along.
constexpr bool bringsCompany(size_t index) {
    return index == 2 || index == 7;
}

Vec2 placeOnField() {
    const float across = dealBetween(0.12f, 0.88f);
    return screenAt(across, dealBetween(0.16f, 0.42f));
}

}  // namespace

TouchShrinkArea::TouchShrinkArea(BallType side, TouchShrinkAreaDelegate& delegate)
    : Layer(screenSize()), side_(side), delegate_(delegate) {
    board_ = add(make<TSScoreboard>(side), {.at = screenAt(0.5f, 0.1f)});
    addTouchListener();
}

// The raw values run from 30 to 59 and are scaled to a sum of 10, so both players face the same
// total shrinking time. With ten moklies the smallest possible share is 30 / 561 * 10, about 0.53,
// which is still above kNoReturnScale.
TouchShrinkArea::Sizes TouchShrinkArea::generateRandomHPWithFixedSum() {
    Sizes sizes;
    for (float& size : sizes) size = static_cast<float>(30 + randomBelow(30));
    const float sum = std::accumulate(sizes.begin(), sizes.end(), 0.0f);
    for (float& size : sizes) size = size / sum * kTotalScale;
    return sizes;
}

void TouchShrinkArea::generateMokli() {
    if (next_ == sizes_.size()) return;
    addMokli(sizes_[next_]);
    // The old index decides, so the third mokli brings the fourth. As each burst calls for a
    // successor, the field grows from one mokli to two and later to three, until the sizes run
    // out.
    if (bringsCompany(next_++)) generateMokli();
}

void TouchShrinkArea::addMokli(float scale) {
    const Vec2 place = drawFreePlace(placeOnField, [&](Vec2 drawn) { return isTaken(drawn, scale); });
    const auto mokli = sprite(mokliPicture(rivalOf(side_), randomBelow(kMokliFaces)));
    moklies_.push_back(add(mokli, {.at = place, .rotation = dealBetween(-90, 90), .scale = scale}));
}

bool TouchShrinkArea::isTaken(Vec2 place, float scale) const {
    return std::ranges::any_of(moklies_, [=](const auto& other) {
        // The two half widths added up, taking both pictures to be equally wide unscaled: scales 1
        // and 0.6 need 0.8 of a width between centres. A shrinking mokli counts at its present
        // scale.
        return distance(other->position(), place) < other->width() / 2 * (scale + other->scale().x);
    });
}

void TouchShrinkArea::addTouchListener() {
    touches_ = listen({
        .began = [this](const Touch& touch) { return press(touch); },
        .moved = [this](const Touch& touch) { letGo(touch, false); },
        .released = [this](const Touch& touch) { letGo(touch, true); },
    });
}

/// A mokli that is shrinking already goes on as it is, but one that another finger holds is held by this one too.
bool TouchShrinkArea::press(const Touch& touch) {
    // One finger can take hold of several overlapping moklies. The touch is claimed if it gained
    // at least one hold.
    const size_t heldBefore = holds_.size();
    for (const auto& mokli : moklies_) {
        if (!mokli->bounds().contains(toLocal(touch.location))) continue;
        if (!mokli->hasActions()) {
            shrink(*mokli);
        } else if (!isHeld(*mokli)) {
            continue;
        }
        holds_.push_back({touch.id, mokli, mokli->bounds()});
    }
    return holds_.size() > heldBefore;
}

bool TouchShrinkArea::isHeld(const Sprite& mokli) const {
    return std::ranges::any_of(holds_, [&](const Hold& hold) { return hold.mokli.get() == &mokli; });
}

void TouchShrinkArea::shrink(Sprite& mokli) {
    const float scale = mokli.scale().x;
    // The inverse scale cancels the mokli's, so the indicator starts at its own size whatever the
    // mokli's is, and then shrinks along with it.
    mokli.add(sprite(fmt::format("indctr_{}.png", lowerNameOf(side_))),
              {.at = mokli.size().centre(), .scale = 1 / scale});
    // The time follows the present scale: 1.5 seconds from scale 1, but 0.9 for a mokli stopped at
    // 0.6 and pressed again.
    mokli.run(sequence(scaleTo(kSecondsPerScale * scale, kBurstScale), [this, &mokli] { burst(mokli); }));
}

bool TouchShrinkArea::hasSlidOff(const Hold& hold, const Touch& touch) const {
    // A finger that the mokli has shrunk away from is still holding it, as long as it stays where the mokli was.
    const Rect box = hold.mokli->bounds();
    // While the box still covers the point where the finger came down, the finger must stay in
    // that box. Once the box has shrunk past that point, the larger first box is the limit.
    return !(box.contains(toLocal(touch.start)) ? box : hold.boxAtFirst).contains(toLocal(touch.location));
}

/// A mokli stops only once no finger holds it any more.
void TouchShrinkArea::letGo(const Touch& touch, bool lifted) {
    const auto ends = [&](const Hold& hold) { return hold.finger == touch.id && (lifted || hasSlidOff(hold, touch)); };
    std::vector<Ref<Sprite>> released;
    for (const Hold& hold : holds_) {
        if (ends(hold)) released.push_back(hold.mokli);
    }
    // The holds go before the check below, or isHeld would still find those of this finger.
    std::erase_if(holds_, ends);
    for (const auto& mokli : released) {
        if (isHeld(*mokli)) continue;
        mokli->removeChildren();  // the indicator
        // At 0.6 the mokli stops and waits for another press. At 0.45 it keeps its action and
        // bursts without a finger.
        if (mokli->scale().x > kNoReturnScale) mokli->stopActions();
    }
}

void TouchShrinkArea::burst(Sprite& mokli) {
    board_->setScore(board_->getScore() + 1);
    if (board_->isAtTarget()) {
        // The winning mokli stays where it is, and no successor is brought on.
        delegate_.didKillAllMoklies(side_);
        return;
    }
    addParticleEffectAt(mokli);
    mokli.removeFromParent();
    // This may drop the last reference, so the mokli isn't used afterwards. A finger still on it
    // has its own reference in holds_, which letGo clears later.
    std::erase(moklies_, &mokli);
    generateMokli();
}

void TouchShrinkArea::addParticleEffectAt(const Sprite& mokli) {
    playEffect("fx6.mp3");
    addSplat(*this, rivalOf(side_), mokli.position(), mokli.rotation());
}

}  // namespace pelmora
