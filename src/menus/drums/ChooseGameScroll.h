#pragma once

#include "engine/scene/Sprite.h"
#include "menus/drums/Drum.h"

namespace pelmora {

class ChooseGameScrollDelegate {
public:
    /// The entry at the centre was tapped.
    virtual void selectedRow(SceneType entry) = 0;
    /// Every frame, with the entry at the centre.
    virtual void scrolledToIndex(SceneType entry) = 0;

    // The drum's touches, before it acts on them.
    virtual void cgsTouchBegan(const Touch& touch) = 0;
    virtual void cgsTouchMoved(const Touch& touch) = 0;
    virtual void cgsTouchEnded(const Touch& touch) = 0;
    virtual void cgsTouchCancelled(const Touch& touch) = 0;

    virtual void triangleIsBeingTouched(BallType side) = 0;
    virtual void trianglesWillBeUntouched() = 0;

protected:
    ~ChooseGameScrollDelegate() = default;
};

/// The icon of one entry.
class ChooseGameCell final : public Sprite {};

/// The drum of the games and the random entry: dragged, or stepped and run by its two arrows. The menu has two in the
/// same place. The one with a delegate is faint and takes the touches; its mirror, without one, is handed the same
/// touches and swells the icon that passes the lens.
class ChooseGameScroll final : public Drum {
public:
    explicit ChooseGameScroll(ChooseGameScrollDelegate* delegate);

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void update(float seconds) override;

private:
    Ref<Node> createCell() override;
    void dress(Node& icon) override;
    float scaleBeyond(float scale) const override;
    void moveCell(float dy) override;

    SceneType centreEntry() const { return static_cast<SceneType>(centreCell().tag()); }
    /// What a lift and a cancel share: the arrows and the colour let go, and the drum with them.
    void release(const Touch& touch, bool lifted);
    bool isOnArrow(Vec2 point) const;
    void runWhileHeld();
    void dimCenter();
    void recoverColour();

    ChooseGameScrollDelegate* delegate_;
    std::vector<Picture> icons_;  // by entry
    int framesHeld_ = 0;          // 0 unless a finger is on an arrow
    float holdSpeed_ = 0;
    bool colourRecovers_ = false;
};

}  // namespace pelmora
