/*
 * Leads from a game to its number of rounds, and then starts it. A choice on the main drum comes
 * in through selectedRow: a cooperative game starts at once, while for another the panels close
 * and the round picker takes over, until it reports a count or a tap outside the lens leads back.
 * changeTo makes the passage in both directions, and listenFor matches the touch listeners to it,
 * with the drum, the picker and the way back all deaf while the panels slide.
 */
#include "menus/ChooseGameView.h"

#include "Tools/GameData.h"
#include "Tools/MissionManager.h"
#include "Tools/SoundManager.h"
#include "engine/scene/Clipping.h"
#include "menus/ViewSpace.h"
#include "menus/settings/MissionLayer.h"

namespace pelmora {
namespace {

constexpr float kAlongTube = -120.8f;  // the rotation of the drums
constexpr float kDrumScale = 0.85f;
constexpr int kScoreZ = 2;
constexpr int kBoardZ = 3;

// Rotates 3, 5, 7 so that the stored count comes first, twice over. A value other than 5 or 7
// begins at 3.
std::vector<int> roundCountsFrom(int first) {
    if (first == 5) return {5, 7, 3, 5, 7, 3};
    if (first == 7) return {7, 3, 5, 7, 3, 5};
    return {3, 5, 7, 3, 5, 7};
}

}  // namespace

// The mirror drum has no delegate and so reports nothing. It follows the touches that the main
// drum passes on through the cgsTouch methods, which keeps the two in step.
ChooseGameView::ChooseGameView(ChooseGameViewDelegate& delegate)
    : delegate_(delegate), mirrorDrum_(make<ChooseGameScroll>(nullptr)) {
    createTube();
    createPanels();
    add(make<MenuCorners>(*this));
    downloadConfigFile();
    createLens();
    for (const BallType side : kSides) scores_[side] = add(make<MatchScore>(side), {.z = kScoreZ});
    prompt_ = add(make<StartPrompt>());
    showMissionIndicationFinger();

    wayBack_ = listen(
        {.began = [](const Touch&) { return true; }, .ended = [this](const Touch& touch) { touchEnded(touch); }});
    listenFor(Choice::Game);
    scheduleUpdate();
}

void ChooseGameView::createTube() {
    if (const Picture back = "ui_yxxzgzd.jpg") add(sprite(back), {.at = screenCentre(), .rotation = kLandscape});
    mainDrum_ = add(make<ChooseGameScroll>(this), {.rotation = kAlongTube, .scale = kDrumScale, .tag = 21});
    const auto glass = add(sprite("ui_gz.png"), {.at = screenCentre(), .rotation = kLandscape});

    // Measured on a glass 768 wide, where it is 205 across; a wider glass moves the arrows out in
    // proportion.
    const Vec2 toArrow{205 * glass->width() / 768, 109 * layoutUnit()};
    arrows_.blue() = add(sprite("ui_yxxzljt.png"), {.at = screenCentre() + toArrow, .rotation = kLandscape, .tag = 20});
    arrows_.red() = add(sprite("ui_yxxzhjt.png"), {.at = screenCentre() - toArrow, .rotation = kLandscape, .tag = 19});
}

void ChooseGameView::createPanels() {
    const Vec2 toPanel{0, 229 * layoutUnit()};
    panels_.red() = add(sprite("ui_yxxzrbg.png"), {.at = screenCentre() + toPanel, .rotation = kLandscape, .tag = 12});
    panels_.blue() = add(sprite("ui_yxxzbbg.png"), {.at = screenCentre() - toPanel, .rotation = kLandscape, .tag = 14});
    names_ = add(make<NamePlates>());
}

void ChooseGameView::createLens() {
    add(sprite("ui_blqbg.png"), {.at = screenCentre() - Vec2{0, 4}});
    const auto allButLens = sprite("ui_yxxzquan.png");
    allButLens->setPosition(screenCentre());
    // Inverted, the stencil lets the mirror drum through where the picture is transparent, which
    // is the hole of the lens.
    add(make<ClippingNode>(allButLens, ClippingNode::Options{.alphaThreshold = 0.5f, .inverted = true}))
        ->add(mirrorDrum_, {.rotation = kAlongTube, .scale = kDrumScale});

    // Starts invisible, as the menu opens on the choice of a game; changeTo fades it in.
    roundTitle_ =
        add(make<Label>(bitmapFont("bmfont_round_title.fnt"), languageSuffix() == "cn" ? "回合数" : "Round"),
            {.at = screenCentre() + Vec2{60, -96} * layoutUnit(), .rotation = 149.2f, .opacity = 0, .tag = 22});
    roundTitle_->setColor(ChooseRoundScroll::kInk);
    roundPicker_ = add(make<ChooseRoundScroll>(roundCountsFrom(GameData::getInstance().getChooseRound()), *this),
                       {.rotation = kAlongTube});
    add(sprite("ui_blqtop.png"), {.at = screenCentre(), .rotation = kLandscape});
}

void ChooseGameView::showMissionIndicationFinger() {
    if (!MissionManager::getInstance().hasUnclaimedBonus()) return;
    finger_ = add(sprite("finger.png"), {.at = screenAt(0.3f, 0.7f), .rotation = 180, .opacity = 204});
    finger_->run(beckon(Vec2{20, -20} * sizeScale()));
}

void ChooseGameView::update(float seconds) {
    // The share of 255 that falls to this frame, so a whole fade lasts as long as the panels'
    // slide at any frame rate.
    const float step = 255 * seconds / kChangeOverSeconds;
    mirrorDrum_->fadeCells(choice_ == Choice::Game ? step : -step);
}

void ChooseGameView::scrolledToIndex(SceneType entry) {
    // Set by the first report ever, which therefore makes no sound. After that, a sound marks each
    // change of entry.
    static SceneType lastEntry = entry;  // over all visits to the menu
    names_->setGameNameWithIndex(entry);
    if (std::exchange(lastEntry, entry) != entry) playEffect("fx1.mp3");
}

void ChooseGameView::cgsTouchMoved(const Touch& touch) {
    mirrorDrum_->touchMoved(touch);
    if (std::abs(touch.delta().x) > 10 * sizeScale()) prompt_->putOff();
}

void ChooseGameView::triangleIsBeingTouched(BallType side) {
    arrows_[side]->setScale(0.8f);
    playButtonEffect();
}

void ChooseGameView::trianglesWillBeUntouched() {
    for (Sprite* arrow : arrows_) arrow->setScale(1);
}

void ChooseGameView::selectedRow(SceneType entry) {
    playEffect("fx2.mp3");
    // A cooperative game has no rounds to choose, so the panels stay open.
    if (MokliHelper::isCooperateGame(entry)) return start(entry);
    names_->setGameNameWithIndex(entry);
    // The plate goes on naming the random entry, while the game drawn for it is kept here for
    // start.
    chosenGame_ = entry == SceneType::Random ? GameData::getInstance().getOneRandomGame() : entry;
    closeRedBlueBG();
}

void ChooseGameView::selectedNumber(int /*rounds*/) {
    start(chosenGame_);  // the picker has stored the count
}

void ChooseGameView::start(SceneType game) {
    delegate_.chooseGame(game);
    playEffect("fx3.mp3");
    // Keeps a further touch from starting a second game while the scene changes.
    listenFor(std::nullopt);
}

void ChooseGameView::changeTo(Choice choice) {
    choice_ = choice;
    const bool open = choice == Choice::Game;
    // Nothing may begin another change until the slide is over; the end of blue's, which lasts as
    // long as red's, lets the new choice listen.
    listenFor(std::nullopt);
    // At a scale of 1, closing moves red by -100 and blue by 100, each towards the centre, and
    // opening takes them back.
    const Vec2 redSlide{0, (open ? 100 : -100) * sizeScale()};
    panels_.red()->run(moveBy(kChangeOverSeconds, redSlide));
    panels_.blue()->run(sequence(moveBy(kChangeOverSeconds, -redSlide), [this] { listenFor(choice_); }));

    names_->fade(kChangeOverSeconds, open);
    for (Sprite* arrow : arrows_) arrow->run(fadeTo(kChangeOverSeconds, open ? 255 : 0));
    for (MatchScore* score : scores_) score->fade(kChangeOverSeconds, open);
    roundTitle_->run(fadeTo(kChangeOverSeconds, open ? 0 : 255));
    roundPicker_->setShown(!open);
}

void ChooseGameView::listenFor(std::optional<Choice> choice) {
    // An empty choice equals neither value, so it turns all three listeners off.
    mainDrum_->setListenerEnabled(choice == Choice::Game);
    roundPicker_->setListenerEnabled(choice == Choice::Rounds);
    wayBack_->setEnabled(choice == Choice::Rounds);
}

void ChooseGameView::touchEnded(const Touch& touch) {
    // A finger that lifts 10 scaled points or more from where it landed was dragging, and doesn't
    // lead back.
    const bool isTap = distance(touch.location, touch.start) < 10 * sizeScale();
    // Nearer the centre than 170 the touch belongs to the picker: a tap at 169 changes nothing
    // here, one at 170 opens the panels.
    if (isTap && distance(touch.location, screenCentre()) >= 170 * sizeScale()) openRedBlueBG();
}

void ChooseGameView::missionDialogWillShowUp(BallType side) {
    // Blue's corner opens no dialog, and red's opens none on top of another.
    if (!isRed(side) || MissionLayer::isOpen()) return;
    discard(finger_);
    // The half turn undoes the one that ChooseGameLayer gives this view, and the z puts the dialog
    // over the scores.
    add(MissionLayer::create(GameData::getInstance().getMissionLayerTag(), false), {.rotation = 180, .z = kBoardZ});
}

}  // namespace pelmora
