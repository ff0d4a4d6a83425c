#pragma once

#include "engine/ui/Button.h"
#include "games/Order/Badge.h"

namespace pelmora {

/// One player's row of four numbered moklies, and how far they have come in it.
class OrderSet {
public:
    static constexpr size_t kSize = 4;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kFlightSeconds = 0.8f;
    using Numbers = std::array<int, kSize>;

    /// Adds its nodes to the layer. `tapped` hears the index of a mokli, from the left of the screen.
    void create(Node& layer, BallType side, std::function<void(size_t)> tapped);
    /// Ready for a round, with the badges yet to fade in.
    void reset();
    void deal(const Numbers& numbers, bool fadesIn);
    void showBadges(bool visible);

    /// Ticks a mokli off if it is the next in order.
    bool take(size_t index);
    void wobble(size_t index);
    bool isComplete() const { return next_ > static_cast<int>(kSize); }
    bool isGone() const { return pieces_.front().button->opacity() == 0; }

    /// A puff of bubbles on each mokli's place.
    void addParticleEffect() const;
    void vanish();
    /// To the rival's places; `land` then leaves it at home and unseen.
    void fly();
    void land();
    void appear();
    void switchOff();

private:
    struct Piece {
        Ref<Button> button;
        Ref<Badge> badge;
    };

    Vec2 home(size_t index) const;
    void selectedMokli(size_t index, Button::Event event);

    BallType side_ = BallType::Red;
    std::function<void(size_t)> tapped_;
    std::array<Piece, kSize> pieces_;
    int next_ = 1;
};

}  // namespace pelmora
