// pelmora-soak SEED MINUTES: throws chaos at the menu and at every game for so many minutes of game time, and, in the
// games whose drags keep a soft body to a top speed, the flicks that would otherwise turn one inside out.
// It fails on a number that is not finite, a missing resource, a screen that cannot be left, a frame over its
// budget of draw calls, a soft body that stays tangled, and memory that grows.
// Build it with PELMORA_SANITIZE for crashes and leaks to show as well.

#include <algorithm>
#include <iostream>

#include "Tools/GameData.h"
#include "app/Natives.h"
#include "engine/core/Chance.h"
#include "engine/core/Log.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"
#include "harness/Harness.h"
#include "players/Player.h"

namespace pelmora {
namespace {

constexpr int kFingers = 10;
constexpr TouchId kFlicker = kFingers;  // a finger of its own, for the flicks
constexpr int kFlickOdds = 30;          // one frame in so many of a round that has flicks starts one
constexpr int kMostDrawCalls = 32;
constexpr int kMostTangledFrames = 6;  // a tenth of a second
constexpr std::array kNotifications{"DidBecomeActive",
                                    "SWITCH_LANGUAGE_NOTIFICATION",
                                    "MESSAGE_BOX_SHOW_VIDEO_ADS_NOTIFICATION",
                                    "ANDROID_APPACTIVITY_OPEN_ADS_P0_NOTIFICATION",
                                    "ANDROID_APPACTIVITY_OPEN_ADS_P1_NOTIFICATION",
                                    "MESSAGE_BOX_GO_TO_SHARE_NOTIFICATION"};

void require(bool holds, std::string_view what) {
    if (!holds) throw std::runtime_error(fmt::format("{}, in {} at {:.0f} s", what, sceneName(), clockSeconds()));
}

bool isFinite(const Node& node) {
    const Vec2 corner = node.toParent()(node.extent().origin);
    return std::isfinite(corner.x + corner.y) &&
           std::ranges::all_of(node.children(), [](const Node* child) { return isFinite(*child); });
}

class Soak {
public:
    explicit Soak(uint64_t seed)
        : game_({.seed = seed, .language = static_cast<Language>(seed % 3), .ads = seed % 2 == 0}), chance_(seed) {
        game_.stepper = [this] { checkedStep(); };
    }

    /// The menu and then each game. Gives the objects and texture bytes that are left when all of it has gone.
    std::pair<int, size_t> tour() {
        game_.openMenu();
        visit(SceneType::ChooseGame);
        for (const SceneType scene : playableGames()) {
            game_.startMatch(scene, 3 + 2 * below(3));
            visit(scene);
        }
        game_.draw();
        director().show(make<Scene>());
        game_.frame();
        return {RefCounted::aliveCount(), Texture::usage().bytes};
    }

    int rounds() const { return rounds_; }
    int flicks() const { return flicks_; }

private:
    int below(int limit) { return static_cast<int>(chance_.next() % static_cast<uint32_t>(limit)); }
    bool oneIn(int odds) { return below(odds) == 0; }

    void checkedStep() {
        const bool wasOver = resultIsShowing();
        director().step();
        rounds_ += resultIsShowing() && !wasOver ? 1 : 0;
        require(isFinite(*director().runningScene()), "a position is not finite");
        tangles_.look();
        require(tangles_.longestRun() <= kMostTangledFrames,
                fmt::format("a ring of a {} has crossed itself for {} frames", tangles_.longestWasOf(),
                            tangles_.longestRun()));
        for (const std::string& event : game_.events) require(!event.starts_with("missing"), event);
        game_.events.clear();
        game_.filesRead.clear();
        game_.log.clear();
        if (oneIn(10)) {
            const auto batches = game_.runtime().buildFrame().batches();
            require(std::ranges::count_if(batches, &Renderer::Batch::indexCount) <= kMostDrawCalls,
                    "too many draw calls");
        }
        if (oneIn(2000)) game_.draw();
    }

    void visit(SceneType scene) {
        const int busyness = 2 + below(60);  // some visits are frantic, others calm
        for (const double end = clockSeconds() + 10 + below(70); clockSeconds() < end;) {
            for (TouchId finger = 0; finger < kFingers; ++finger) fidget(finger, busyness);
            if (oneIn(60)) interrupt();
            // Chaos alone seldom finishes a round, so the scripted player joins in now and then.
            if (oneIn(240) && roundIsOn() && !director().isPaused())
                playRound(game_, kSides[chance_.next() % 2], below(12));
            if (roundIsOn() && !director().isPaused()) flick(scene);
            if (scene != SceneType::ChooseGame && sceneName() == "ChooseGame" && oneIn(30)) game_.startMatch(scene);
            game_.frame();
        }
        leave();
    }

    /// Half of the time on something that is shown, since that is where the handlers are.
    Vec2 target() {
        const std::vector<Seen> nodes = oneIn(2) ? see("*.png") : std::vector<Seen>();
        if (nodes.empty()) return screenAt(chance_.between(-0.05f, 1.05f), chance_.between(-0.05f, 1.05f));
        const Seen& node = nodes[chance_.next() % nodes.size()];
        // The pause buttons would otherwise be pressed so often that little would ever be played.
        return node.picture.starts_with("UI_PauseButton") && !oneIn(8) ? screenCentre() : node.at;
    }

    void fidget(TouchId finger, int busyness) {
        Vec2& place = places_[static_cast<size_t>(finger)];
        if (!input().isDown(finger)) {
            if (oneIn(busyness * 4)) game_.down(finger, place = target());
        } else if (oneIn(finger % 2 == 0 ? 3 : 40)) {
            oneIn(6) ? game_.cancel(finger) : game_.up(finger);
        } else if (oneIn(2)) {
            const float reach = oneIn(20) ? 600 : 30;
            game_.move(finger, place += Vec2{chance_.between(-reach, reach), chance_.between(-reach, reach)});
        }
    }

    /// What chaos seldom times: the flicks that hurl a soft body as fast as a finger can, just when that turns it, or
    /// what it hits, inside out. The hand lifts its other fingers first, or they might hold the body still.
    void flick(SceneType scene) {
        if (scene == SceneType::PinBall && oneIn(kFlickOdds)) {
            input().cancelAll();
            sweepPaddle(kSides[chance_.next() % 2]);
        } else if (scene == SceneType::Curling && oneIn(kFlickOdds)) {
            input().cancelAll();
            slamStone();
        }
    }

    /// The paddle keeps just clear of the ball's path as it comes down, and is swept across the table into it as it
    /// passes.
    void sweepPaddle(BallType side) {
        const auto ball = [side] {
            const auto seen = spot("PinBall_Ball");
            return seen ? seenBy(side, seen->at) : Vec2{0, -1};
        };
        const auto paddle = spot(fmt::format("PinBall_Board_{}.png", numberOf(side)));
        if (!paddle || ball().y < screenCentre().y) return;
        ++flicks_;
        const float beside = (oneIn(2) ? 1 : -1) * chance_.between(165, 215);  // paddle and ball just apart
        const float when = chance_.between(30, 100);
        Vec2 finger{seenBy(side, paddle->at).x, 100};
        game_.down(kFlicker, seenBy(side, finger));
        for (int frame = 0; frame < 400 && roundIsOn() && ball().y > when; ++frame) {
            finger.x = std::clamp(ball().x + beside, 0.0f, screenSize().width);
            game_.move(kFlicker, seenBy(side, finger));
            game_.frame();
        }
        sweep(side, finger, {beside > 0 ? 0 : screenSize().width, finger.y}, 4);
        game_.frames(below(40));
        game_.up(kFlicker);
    }

    /// The newest stone is slammed from corner to corner of its zone, and thrown out at full speed.
    void slamStone() {
        const std::vector<Seen> stones = see("Curling_Ball");
        if (stones.empty()) return;
        const BallType side = stones.back().picture.starts_with("Curling_Ball_1") ? BallType::Red : BallType::Blue;
        const auto zone = spot(fmt::format("Curling_Touch{}.png", isRed(side) ? "Red" : "Blue"));
        if (!zone) return;
        const Rect area = Rect::around(seenBy(side, zone->at), zone->size);
        Vec2 finger = seenBy(side, stones.back().at);
        if (!area.contains(finger)) return;
        ++flicks_;
        game_.down(kFlicker, seenBy(side, finger));
        for (int slam = 0; slam < 8; ++slam) {
            const Vec2 corner{oneIn(2) ? area.left() + 1 : area.right() - 1,
                              oneIn(2) ? area.bottom() + 1 : area.top() - 1};
            sweep(side, finger, corner, 3);
            game_.frames(below(6));
        }
        const float aim = chance_.between(-1.45f, 1.45f);
        sweep(side, finger, finger + Vec2{std::sin(aim), std::cos(aim)} * 600, 3);
        game_.up(kFlicker);
    }

    /// Moves the flicking finger in a line to a point as one side sees it, in one to `most` frames.
    void sweep(BallType side, Vec2& finger, Vec2 to, int most) {
        const Vec2 from = finger;
        const int frames = 1 + below(most);
        for (int frame = 1; frame <= frames; ++frame) {
            finger = mix(from, to, static_cast<float>(frame) / static_cast<float>(frames));
            game_.move(kFlicker, seenBy(side, finger));
            game_.frame();
        }
    }

    void interrupt() {
        switch (below(8)) {
            case 0: game_.back(); break;
            case 1: postNotification(kNotifications[chance_.next() % kNotifications.size()]); break;
            case 2: oneIn(4) ? nativeSwitchLanguage() : nativeObtainRewardAdsBonus(); break;
            case 3:
                game_.background();
                game_.frames(3);
                game_.foreground();
                break;
            default: press("UI_ResumeButton_0.png");
        }
    }

    void press(const std::string& picture) {
        if (const auto button = spot(picture)) game_.tap(button->at);
    }

    /// By the buttons alone.
    void leave() {
        input().cancelAll();
        for (int tries = 0; sceneName() != "ChooseGame"; ++tries) {
            require(tries < 40, "the screen cannot be left");
            for (const Seen& toggle : see("Prestrain_ReadyButton_?_0_*")) game_.tap(toggle.at);
            press("UI_PauseButton_0.png");
            press("UI_MainButton_0.png");
            game_.wait(0.5);
        }
        require(!director().isPaused(), "the menu is paused");
    }

    Harness game_;
    RandomGenerator chance_;
    std::array<Vec2, kFingers> places_;
    TangleWatch tangles_;
    int rounds_ = 0;
    int flicks_ = 0;
};

void soak(uint64_t seed, double minutes) {
    Soak run(seed);
    const auto first = run.tour();
    int tours = 1;
    for (; tours < 2 || clockSeconds() < minutes * 60; ++tours) {
        const auto [objects, textureBytes] = run.tour();
        require(objects <= first.first && textureBytes <= first.second,
                fmt::format("memory grew from {} objects and {} texture bytes to {} and {}", first.first, first.second,
                            objects, textureBytes));
    }
    std::cout << fmt::format(
        "seed {}: {:.1f} minutes, {} tours, {} rounds, {} flicks; {} objects and {} texture bytes left after each\n",
        seed, clockSeconds() / 60, tours, run.rounds(), run.flicks(), first.first, first.second);
}

}  // namespace
}  // namespace pelmora

int main(int count, char** arguments) {
    try {
        if (count != 3) throw std::invalid_argument("usage: pelmora-soak SEED MINUTES");
        pelmora::soak(std::stoull(arguments[1]), std::stod(arguments[2]));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "pelmora-soak: " << error.what() << '\n';
        return 1;
    }
}
