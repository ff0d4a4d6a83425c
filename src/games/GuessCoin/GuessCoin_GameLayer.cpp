/*
 * Keeps a coin flipping by a chain of actions: each flip ends by choosing the length of the next
 * one and starting it, until the coin may stop. The outcome is drawn before the first flip, so
 * neither the call nor its timing can change it. The first call sets redsSide_, which shuts out
 * later calls and also tells the chain to slow down.
 */
#include "games/GuessCoin/GuessCoin_GameLayer.h"

namespace pelmora {
namespace {

// Seconds for a whole flip.
constexpr float kFirstFlip = 0.25f;
constexpr float kSpinningFlip = 0.1f;
constexpr float kCalledFlip = 0.15f;
constexpr float kSlowingPerFlip = 0.1f;
constexpr float kSlowestFlip = 1;

constexpr float kGlideSeconds = 0.5f;

}  // namespace

void GuessCoin_GameLayer::deleteLastGame() {
    discard(coin_);
    // calls_ has to end up empty, since refreshNewGame appends four new calls to it.
    for (Call& call : std::exchange(calls_, {})) discard(call.button);
}

void GuessCoin_GameLayer::refreshNewGame() {
    coin_ = add(sprite("guess_coin_face.png"), {.at = screenCentre()});
    for (const BallType player : kSides) {
        for (const CoinSide side : {CoinSide::Face, CoinSide::Back}) addCall(player, side);
    }
    enableAllBtns(false, true);
    showing_ = CoinSide::Face;
    redsSide_.reset();
    flipSeconds_ = kFirstFlip;
}

void GuessCoin_GameLayer::addCall(BallType player, CoinSide side) {
    const bool face = side == CoinSide::Face;
    // The width is not mirrored for Blue: both Face buttons stand at three quarters of the
    // screen's width.
    const Vec2 place = screenAt(face ? 0.75f : 0.25f, isRed(player) ? 0.125f : 0.875f);
    const auto button = add(make<Button>(Looks{face ? "guess_coin_face_btn.png" : "guess_coin_back_btn.png"}),
                            {.at = place, .rotation = facing(player)});
    button->onClick([this, player, side] { guess(player, side); });
    button->setTakenOver(true);  // a finger that slid off it keeps the call from no other finger
    calls_.push_back({player, side, button});
}

void GuessCoin_GameLayer::enableAllBtns(bool enable, bool grey) {
    for (const Call& call : calls_) {
        call.button->setEnabled(enable);
        call.button->setColor(!enable && grey ? Color::grey(192) : kWhite);
    }
}

void GuessCoin_GameLayer::startGame() {
    drawn_ = randomBit() ? CoinSide::Face : CoinSide::Back;
    rotateCoin();
}

void GuessCoin_GameLayer::guess(BallType player, CoinSide side) {
    if (redsSide_) return;
    playEffect("fx8.mp3");
    // Stored from Red's point of view whoever calls: if Blue calls Face, this becomes Back.
    redsSide_ = isRed(player) ? side : otherSide(side);
    flipSeconds_ = kCalledFlip;
    enableAllBtns(false, false);
    guessCoinEffect();
}

/// Whether this is one of the round's two calls: the one that was made, or the one that it left to the rival.
bool GuessCoin_GameLayer::stands(const Call& call) const {
    // With redsSide_ at Face, Red's Face and Blue's Back stand. It means something only after a
    // call.
    return isRed(call.player) == (call.side == redsSide_);
}

void GuessCoin_GameLayer::guessCoinEffect() {
    for (const Call& call : calls_) {
        const Action glide = moveTo(kGlideSeconds, {screenCentre().x, call.button->y()});
        call.button->run(stands(call) ? glide : sequence(glide, hide()));
    }
}

void GuessCoin_GameLayer::rotateCoin() {
    const float half = flipSeconds_ / 2;
    // The picture is swapped at zero width, where the change can't be seen. A flip keeps the
    // length it began with, even if a call comes in the middle.
    coin_->run(sequence(
        scaleTo(half, {0, 1}), [this] { turnCoin(); }, scaleTo(half, 1), [this] { changeRotationDuration(); }));
}

void GuessCoin_GameLayer::turnCoin() {
    showing_ = otherSide(showing_);
    coin_->setPicture(showing_ == CoinSide::Face ? "guess_coin_face.png" : "guess_coin_back.png");
}

// After a call the flips last 0.25, 0.35 and so on up to 0.95 seconds, as 0.15 grows before its
// first use. Another step would pass 1, so the coin stops there if it shows the drawn side; if
// not, one last flip of a second turns it over.
void GuessCoin_GameLayer::changeRotationDuration() {
    if (!redsSide_) {
        flipSeconds_ = kSpinningFlip;
    } else if (flipSeconds_ + kSlowingPerFlip <= kSlowestFlip) {
        flipSeconds_ += kSlowingPerFlip;
    } else if (showing_ != drawn_) {
        flipSeconds_ = kSlowestFlip;
    } else {
        coinRotateStop();
        return;
    }
    rotateCoin();
}

void GuessCoin_GameLayer::coinRotateStop() {
    for (const Call& call : calls_) {
        // The two calls that stand are for opposite sides, so exactly one gets through and
        // gameOver is called once.
        if (!stands(call) || call.side != drawn_) continue;
        call.button->run(sequence(blink(0.8f, 3), [this, winner = call.player] { gameOver(winner); }));
    }
}

}  // namespace pelmora
