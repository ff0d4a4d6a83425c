/*
 * Checks how touches travel from the window to listeners, buttons and menus, and which addresses a
 * web view opens. The first tests inject fingers straight into the engine; the wide window tests
 * push SDL events and let the desktop loop turn them into touches and frames. What was heard
 * gathers in said, which some tests empty between steps by exchanging it.
 */
#include <SDL.h>

#include "engine/platform/DesktopLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/WebView.h"
#include "support/EngineTest.h"

namespace pelmora {
namespace {

using namespace testing;

class Touches : public EngineTest {
protected:
    // Keeps the handle in the fixture, as the subscription ends with it. The listener claims the
    // touch, but others still hear it unless it swallows.
    void hear(Node& node, const std::string& name, bool swallows = false) {
        listeners.push_back(
            node.listen({.swallows = swallows, .began = [this, name](const Touch&) { return say(name)(), true; }}));
    }

    static Looks square() { return {Picture(make<Texture>(Image(100, 100)))}; }

    std::vector<Listener> listeners;
};

TEST_F(Touches, GoInReverseDrawingOrderOneByOneFirstUntilSwallowed) {
    // Hidden, yet it hears first: a plain listener goes by drawing order and doesn't ask whether
    // its node is visible.
    const auto top = scene().add(make<Node>(), {.visible = false, .z = 1});
    // Comes last in spite of its topmost node, because listeners to all touches wait until those
    // to single touches are done.
    listeners.push_back(top->listenToAll({.began = [this](auto) { said.emplace_back("all"); }}));
    hear(*scene().add(make<Node>(), {.z = -1}), "behind");
    hear(scene(), "parent 1");
    hear(scene(), "parent 2");
    const auto middle = scene().add(make<Node>());
    hear(*middle, "middle");
    hear(*top, "hidden top");
    engine.tap({1, 1});
    // Listeners on the same node go in the order they were added, and a child at z -1 is drawn
    // before its parent, so it hears after it.
    EXPECT_THAT(std::exchange(said, {}), ElementsAre("hidden top", "middle", "parent 1", "parent 2", "behind", "all"));

    hear(*middle, "swallower", true);
    director().pause();
    engine.tap({1, 1});
    // The swallower stops the scene, the node behind and the listener to all, and the pause keeps
    // none of the touches back.
    EXPECT_THAT(said, ElementsAre("hidden top", "middle", "swallower"));
}

TEST_F(Touches, AButtonFollowsOneFingerAndChecksAgainOnRelease) {
    const auto holder = scene().add(make<Node>());
    const auto button = holder->add(make<Button>(square()), {.at = Vec2{100, 100}});
    button->onTouch([this](Button::Event event) {
        if (event == Button::Event::Ended) said.emplace_back("click");
    });
    // What happens between press and release, and whether the release still clicks. The second tap
    // falls on the held button and must not add a click of its own, while sliding off, disabling,
    // hiding the parent or cancelling each prevent it.
    const std::vector<std::pair<std::function<void()>, bool>> meanwhile{
        {[] {}, true},
        {[&] {
             engine.tap({100, 100});
         },
         true},
        {[&] {
             engine.move(1, {300, 100});
         },
         false},
        {[&] { button->setEnabled(false); }, false},
        {[&] { holder->setVisible(false); }, false},
        {[&] { engine.cancel(1); }, false},
    };
    for (const auto& [happening, clicks] : meanwhile) {
        button->setEnabled(true);
        holder->setVisible(true);
        engine.down(1, {100, 100});
        happening();
        engine.up(1);
        EXPECT_EQ(std::exchange(said, {}).size(), clicks ? 1U : 0U);
        EXPECT_FALSE(button->isPressed());
    }
}

TEST_F(Touches, AMenuFollowsOneFingerFromItemToItem) {
    const auto menu = scene().add(make<Menu>());
    menu->add(make<MenuItem>(square(), say("left")), {.at = Vec2{100, 100}});
    menu->add(make<MenuItem>(square(), say("right")), {.at = Vec2{300, 100}});
    engine.down(1, {100, 100});
    // A second finger on the left item while the first holds the menu: it chooses nothing and
    // doesn't take over.
    engine.tap({100, 100});
    engine.move(1, {300, 100});
    engine.up(1);
    EXPECT_THAT(said, ElementsAre("right"));

    engine.down(1, {100, 100});
    // Disabled while held, so the release chooses nothing and the list keeps its one entry from
    // before.
    menu->setEnabled(false);
    engine.up(1);
    EXPECT_THAT(said, SizeIs(1));
}

TEST_F(Touches, AWebViewOpensOnlyWebAddresses) {
    const auto view = make<WebView>(Size{600, 800});
    // Refused are other schemes, an option, an address without a host, one with a space and one
    // with a raw non-ASCII byte. The last is well formed and goes through unaltered, odd
    // characters included.
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:x()", "http://", "http://a b",
                            "http://a.example/\xff", "https://a.example/?;$(x)"}) {
        view->load(url);
    }
    EXPECT_THAT(engine.events, ElementsAre("web https://a.example/?;$(x)"));
}

class WideWindow : public EngineTest {
protected:
    WideWindow() : EngineTest({.frame = {1000, 568}}) {}

    // SDL copies the event into its queue, so passing the address of a parameter is enough.
    static void send(SDL_Event event) { SDL_PushEvent(&event); }
    static void sendWindowEvent(Uint8 kind) { send({.window = {.type = SDL_WINDOWEVENT, .event = kind}}); }

    DesktopLoop loop{engine.runtime()};
};

TEST_F(WideWindow, MergesMovesMapsThemPastTheBarsAndCancelsOnLosingFocus) {
    std::vector<Vec2> moves;
    const Listener listener = scene().listen({.began = [](const Touch&) { return true; },
                                              .moved = [&](const Touch& touch) { moves.push_back(touch.location); },
                                              .cancelled = [this](const Touch&) { said.emplace_back("cancelled"); }});
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 500, .y = 284}});
    send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 77, .x = 0.5f, .y = 0.5f}});
    // Only the last mouse position of a turn is reported. The scene shows at half size, 320 wide
    // in a window of 1000, with bars of 340 on both sides: x 660 becomes (660 - 340) * 2 = 640,
    // and y 68, counted from the top, becomes (568 - 68) * 2 = 1000.
    for (const int x : {510, 520, 660}) send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = 68}});
    send({.tfinger = {.type = SDL_FINGERMOTION, .fingerId = 77, .x = 0.5f, .y = 1}});
    loop.turn();
    EXPECT_THAT(moves, ElementsAre(Vec2{640, 1000}, Vec2{320, 0}));

    sendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    loop.turn();
    // Once for the mouse and once for the finger, as both were still down.
    EXPECT_THAT(said, ElementsAre("cancelled", "cancelled"));
}

TEST_F(WideWindow, RunsNoFramesWhileMinimisedAndSaysWhenItIsBack) {
    scene().run(say("frame"));
    sendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    loop.turn();
    loop.turn();
    // The action has been waiting since before the window was minimised, so a single frame would
    // have shown here.
    EXPECT_THAT(said, IsEmpty());
    sendWindowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(loop.turn(), DesktopLoop::Outcome::CameBack);
    send({.type = SDL_QUIT});
    EXPECT_EQ(loop.turn(), DesktopLoop::Outcome::Closed);
    EXPECT_THAT(said, ElementsAre("frame"));
}

}  // namespace
}  // namespace pelmora
