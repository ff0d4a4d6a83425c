// A callback may remove its own node, listener or scene.

#include "Tools/MokliHelper.h"
#include "engine/core/Notifications.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

namespace pelmora {
namespace {

using namespace testing;
using engine::Ref;
using Lifetime = EngineTest;

// The removal comes from an observer nested inside the node's own action, so the node has to
// outlive not just that inner callback but the action that posted it. Both the next step of the
// sequence and the separate action are dropped.
TEST_F(Lifetime, ANodeThatRemovesItselfLivesToTheEndOfTheOutermostCallbackAndDoesNoMore) {
    Node* node = scene().add(make<Mortal>(say("destroyed")));
    const Observer inner = observe("remove", [node] { node->removeFromParent(); });
    node->run(sequence(
        [this, node] {
            post("remove");
            // Uses the raw pointer after the removal; had the node died at once, this would touch
            // freed memory.
            node->setPosition({1, 1});
            said.emplace_back("still here");
        },
        say("next step")));
    node->run(say("other action"));
    engine.frames(2);
    EXPECT_THAT(said, ElementsAre("still here", "destroyed"));
}

TEST_F(Lifetime, ANodeTakenUpAgainWithinTheCallbackSurvives) {
    Node* node = scene().add(make<Mortal>(say("destroyed")));
    scene().run([node] {
        // For a moment no parent holds the node. It has to last until the next line takes a new
        // reference, and the pending removal must not destroy it afterwards.
        node->removeFromParent();
        scene().add(Ref(node));
    });
    engine.frame();
    EXPECT_THAT(said, IsEmpty());
    EXPECT_TRUE(node->isOnStage());
}

TEST_F(Lifetime, TheSceneChangesWhenTheCallbackReturnsAndTheOldOneHearsNoMore) {
    Scene* old = &scene();
    Node* below = old->add(make<Mortal>(say("destroyed")));
    // Sits on a node added earlier, hence drawn below the leaving one, so its turn would come
    // second. By then the scene has changed, and it stays silent although it is still subscribed.
    const Listener deaf = below->listen({.began = [this](const Touch&) { return say("below")(), true; }});
    below->run(say("action"));
    const Listener leaving = old->add(make<Node>())
                                 ->listen({
                                     .began =
                                         [&](const Touch&) {
                                             director().show(make<Scene>());
                                             // Inside the callback the old scene is still current;
                                             // the switch waits until the callback has returned.
                                             said.emplace_back(&scene() == old ? "not yet" : "too soon");
                                             return true;
                                         },
                                     .ended = [this](const Touch&) { said.emplace_back("ended"); },
                                 });
    engine.tap({10, 10});
    EXPECT_THAT(said, ElementsAre("not yet", "destroyed"));
}

TEST_F(Lifetime, WhatIsUnsubscribedIsNotCalledLaterInTheSameDispatch) {
    Observer first;
    Observer second;
    Observer late;
    first = observe("news", [&] {
        // Drops the subscription whose callback is running, yet the lines below still use its
        // captures, so the dispatch must keep the function alive until it returns. The late
        // observer, added during the first post, is heard from the second on.
        first.reset();
        second.reset();
        late = observe("news", say("late"));
        said.emplace_back("first");
    });
    second = observe("news", say("second"));
    post("news");
    post("news");
    EXPECT_THAT(said, ElementsAre("first", "late"));
}

TEST_F(Lifetime, ACallbackThatHoldsItsOwnNodeDoesNotLeakIt) {
    {
        const auto node = scene().add(make<Mortal>(say("destroyed")));
        // The node owns the action and the action holds the node, a cycle that counting alone
        // would never free. Leaving the stage has to break it, since the block's own reference is
        // gone by then.
        node->run(forever(sequence(delay(1), [node] { node->setX(1); })));
    }
    director().show(make<Scene>());
    engine.frame();
    EXPECT_THAT(said, ElementsAre("destroyed"));
}

TEST_F(Lifetime, SheetsAreCountedAndWhatDrawsATextureKeepsIt) {
    const int before = Texture::usage().count;
    Ref<Sprite> survivor;
    {
        // Two holders of the same sheet: when the inner one goes, the pictures must stay, or the
        // sprite could not be made.
        const SpriteSheets first{"MokliImages.plist"};
        { const SpriteSheets second{"MokliImages.plist"}; }
        survivor = sprite("Mokli_Red_0.png");
    }
    EXPECT_EQ(survivor->size(), (Size{112, 112}));
    EXPECT_FALSE(Picture("Mokli_Red_0.png"));
    EXPECT_THAT(engine.events, ElementsAre("missing Mokli_Red_0.png"));

    director().show(make<Scene>());
    // The sheet is gone by name, but the surviving sprite still keeps its one texture, which goes
    // after the sprite does.
    EXPECT_EQ(Texture::usage().count, before + 1);
    survivor = nullptr;
    director().show(make<Scene>());
    EXPECT_EQ(Texture::usage().count, before);
}

TEST_F(Lifetime, ALoadWhoseOwnerHasGoneDoesNotComplete) {
    TextureLoad dropped = textures().loadAsync("Welcome.png", say("dropped"));
    const TextureLoad kept = textures().loadAsync("intro_bg.jpg", say("kept"));
    // Both loads are still waiting for a frame to report, so dropping the handle here is early
    // enough to silence the first.
    dropped.reset();
    EXPECT_THAT(said, IsEmpty());
    engine.frame();
    EXPECT_THAT(said, ElementsAre("kept"));
    EXPECT_EQ(Picture("intro_bg.jpg").width(), 640);
    EXPECT_THAT(engine.filesRead, IsEmpty());
}

}  // namespace
}  // namespace pelmora
