/*
 * Draws a still background and keeps sending batches of drifting sprites over it. The layer picks
 * one direction for its lifetime; a batch shares one Drift, and each part works out its own start
 * and target from that and a cell number. A part that arrives calls removePart through its
 * delegate, which takes it off the layer and out of parts_. beginFall is the timer that sends a
 * batch and then sets itself again.
 */
#include "shell/CommonBGLayer.h"

#include "engine/core/Chance.h"
#include "engine/core/Log.h"

namespace pelmora {
namespace {

constexpr int kPartOpacity = 150;
constexpr int kColumns = 24;
constexpr int kRows = 32;
constexpr int kStep = 32;  // points along the drift between one column or row of cells and the next

int screenWidth() {
    return static_cast<int>(screenSize().width);
}

Vec2 point(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

CommonPart::CommonPart(Picture picture, const Drift& drift, int cell, CommonPartDelegate& delegate)
    : Sprite(std::move(picture)), delegate_(delegate), speed_(static_cast<float>(drift.speed)) {
    setOpacity(kPartOpacity);
    initPos(drift, cell);
}

void CommonPart::initPos(const Drift& drift, int cell) {
    const bool vertical = drift.type == COType::Down || drift.type == COType::Up;
    const bool forward = drift.type == COType::Up || drift.type == COType::Right;
    const int lanes = vertical ? kColumns : kRows;
    const auto length = static_cast<int>(vertical ? height() : width());
    const auto breadth = static_cast<int>(vertical ? width() : height());
    const auto span = static_cast<int>(vertical ? screenSize().height : screenSize().width);

    // For a vertical drift, cell 50 gives column 50 % 24 = 2 and row 50 / 24 = 2, so the part
    // starts 64 points along, moved back against the drift by half its length.
    const int lane = cell % lanes * breadth;
    const int lead = length / 2 + (drift.half ? span : 0);
    const int from = kStep * (cell / lanes) + (forward ? -lead : lead);
    const int to = forward ? span + length / 2 : -length / 2;
    setPosition(vertical ? point(lane, from) : point(from, lane));
    target_ = vertical ? point(lane + drift.offset, to) : point(to, lane + drift.offset);
}

void CommonPart::doAction() {
    stopActions();
    // The time comes from the distance left, so a part set off again halfway keeps its speed.
    run(sequence(moveTo(distance(position(), target_) / speed_, target_), [this] { delegate_.removePart(this); }));
}

CommonBGLayer::CommonBGLayer(FallType fallType) : Layer(screenSize()), fallType_(fallType), reversed_(randomBit()) {
    add(sprite("Common_BG.png"), {.at = screenCentre()});
    createParts(false, screenWidth());
    createParts(true, screenWidth() / 2);
    beginFall(0);
}

void CommonBGLayer::beginFall(float wait) {
    // Clears a timer that may still be pending, so that one chain runs at a time.
    stopActions();
    run(sequence(delay(wait), [this] {
        createParts(true, screenWidth());
        beginFall(static_cast<float>(randomBelow(3) + 2));
    }));
}

void CommonBGLayer::createParts(bool half, int fallBlock) {
    const float span = fallType_ == FallType::Horizontal ? screenSize().height : screenSize().width;
    const int shift = randomBelow(static_cast<int>(span * (half ? 0.5 : 0.1)));
    // Relies on each FallType value matching the first of a COType pair, with the opposite
    // direction one above it.
    const CommonPart::Drift drift{.type = static_cast<COType>(static_cast<int>(fallType_) + (reversed_ ? 1 : 0)),
                                  .half = half,
                                  .offset = randomBit() ? shift : -shift,
                                  .speed = randomBelow(16) + 25};
    int cell = 0;
    for (int left = half ? randomBelow(10) + 1 : randomBelow(30) + 20; left > 0; --left) {
        // Draws again until the cell differs from the last one, so fallBlock must be above 1 for
        // the loop to end.
        for (const int previous = cell; cell == previous;) cell = randomBelow(fallBlock) + 1;
        const Picture picture = fmt::format("Common_Part_{}.png", randomBelow(5) + 1);
        if (!picture) continue;
        parts_.emplace_back(add(make<CommonPart>(picture, drift, cell, *this)))->doAction();
    }
}

void CommonBGLayer::removePart(CommonPart* part) {
    // parts_ still holds a reference here; the erase may drop the last one, so it comes after.
    part->removeFromParent();
    std::erase(parts_, part);
}

void CommonBGLayer::pause() {
    Layer::pause();
    // A repeated pause ends here, and resume restarts the drift only if this flag was set.
    if (std::exchange(stopped_, true)) return;
    stopActions();
    for (const auto& part : parts_) part->stopActions();
}

void CommonBGLayer::resume() {
    Layer::resume();
    if (!std::exchange(stopped_, false)) return;
    beginFall(1);
    for (const auto& part : parts_) part->doAction();
}

}  // namespace pelmora
