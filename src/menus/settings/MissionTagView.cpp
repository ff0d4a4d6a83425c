/*
 * Keeps a row of titles around the current one and moves it a step at a time on a swipe or a tap.
 * The touch handlers end in scroll, which moves the row and tells the delegate only if there was a
 * title to move to. While the titles are moving, swipes and taps have no effect.
 */
#include "menus/settings/MissionTagView.h"

#include <algorithm>

#include "Tools/MokliHelper.h"

namespace pelmora {
namespace {

constexpr float kMoveSeconds = 0.15f;

float swipeLength() {
    return 10 * sizeScale();
}

}  // namespace

MissionTagView::MissionTagView(std::vector<Ref<Label>> titles, MissionTagViewDelegate& delegate, int index, bool flip)
    : titles_(std::move(titles)), delegate_(delegate), index_(index), flip_(flip) {
    for (int page = 0; const Ref<Label>& title : titles_) {
        const auto [position, scale, opacity] = slotOf(page);
        add(title, {.at = position, .anchor = kBottomMiddle, .scale = scale, .opacity = opacity, .tag = page++});
    }
    listener_ = listen({.began = [this](const Touch& touch) { return touchBegan(touch); },
                        .moved = [this](const Touch& touch) { touchMoved(touch); },
                        .ended = [this](const Touch& touch) { touchEnded(touch); },
                        .released = [this](const Touch& touch) { std::erase(swipers_, touch.id); }});
}

// One title along, the scale is 0.8 and the opacity 127; two along, they are 0.6 and max(0, 255 -
// 256) = 0. The spacing is measured by the first title's width.
MissionTagView::Slot MissionTagView::slotOf(int title) const {
    const auto aside = static_cast<float>(title - index_);
    return {{aside * 1.2f * titles_.front()->width(), 0},
            1 - 0.2f * std::abs(aside),
            std::max(0, 255 - 128 * std::abs(title - index_))};
}

bool MissionTagView::touchBegan(const Touch& touch) {
    const auto [width, height] = screenSize();
    if (!Rect{{-0.4f * width, 0}, {0.8f * width, 0.1f * height}}.contains(toLocal(touch.location))) return false;
    swipers_.push_back(touch.id);
    return true;
}

void MissionTagView::touchMoved(const Touch& touch) {
    const float dx = touch.location.x - touch.start.x;
    if (std::abs(dx) <= swipeLength() || std::ranges::find(swipers_, touch.id) == swipers_.end() || moving_) return;
    swipers_.clear();
    // Unless flipped, a swipe to the left goes forward: dx > 0 is false, and so is flip_.
    scroll((dx > 0) == flip_);
}

void MissionTagView::touchEnded(const Touch& touch) {
    if (distance(touch.start, touch.location) >= swipeLength() || moving_) return;
    // On a screen 1000 wide, a tap left of 400 goes back, one right of 570 goes forward, and one
    // between them does nothing.
    const float across = touch.location.x / screenSize().width;
    if (across < 0.4f) scroll(false);
    if (across > 0.57f) scroll(true);
}

void MissionTagView::scroll(bool forward) {
    if (moveButtons(forward)) delegate_.willTagViewScroll(forward);
}

bool MissionTagView::moveButtons(bool forward) {
    const int next = index_ + (forward ? 1 : -1);
    if (next < 0 || next >= std::ssize(titles_)) return false;
    // slotOf measures from index_, so this comes before the new slots are worked out.
    index_ = next;
    moving_ = true;
    for (Label* title : titles_) {
        const auto [position, scale, opacity] = slotOf(title->tag());
        title->run(sequence(
            together(moveTo(kMoveSeconds, position), scaleTo(kMoveSeconds, scale), fadeTo(kMoveSeconds, opacity)),
            [this] { moving_ = false; }));
    }
    return true;
}

}  // namespace pelmora
