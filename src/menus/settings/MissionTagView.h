#pragma once

#include "Tools/Types.h"
#include "engine/text/Label.h"

namespace pelmora {

class MissionTagViewDelegate {
public:
    virtual void willTagViewScroll(bool forward) = 0;

protected:
    ~MissionTagViewDelegate() = default;
};

/// The titles of the board's pages in a row, the current one in the middle. A swipe, or a tap to one side, moves on.
class MissionTagView final : public Node {
public:
    /// There must be a title. `flip` reverses the meaning of the swipes.
    MissionTagView(std::vector<Ref<Label>> titles, MissionTagViewDelegate& delegate, int index, bool flip);

    /// False at the end of the row.
    bool moveButtons(bool forward);

private:
    /// How a title looks at so many places from the current one.
    struct Slot {
        Vec2 position;
        float scale;
        int opacity;
    };

    Slot slotOf(int title) const;
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void scroll(bool forward);

    std::vector<Ref<Label>> titles_;
    MissionTagViewDelegate& delegate_;
    int index_;
    bool flip_;
    bool moving_ = false;
    /// The fingers on the row that may still swipe. A swipe spends those of all the fingers then down, so that fingers
    /// that swipe together move the row once, and one that lands during a swipe adds nothing to it.
    std::vector<TouchId> swipers_;
    Listener listener_;
};

}  // namespace pelmora
