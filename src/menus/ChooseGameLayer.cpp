/*
 * Builds the game menu and passes on the game that is chosen in it. The constructor adds the view,
 * the music and the version, and a promotion layer if the host allows one. After that the view
 * calls back with a game, which is stored before the scene changes. Requests from the host arrive
 * as notifications, through observers that the menu holds as members.
 */
#include "menus/ChooseGameLayer.h"

#include "Tools/AnimationHelper.h"
#include "Tools/Facades.h"
#include "Tools/GameData.h"
#include "Tools/SoundManager.h"
#include "engine/platform/Platform.h"
#include "engine/render/TextureCache.h"
#include "shell/PrestrainLayer.h"

namespace pelmora {
namespace {

constexpr std::string_view kSheet = "UIImages.plist";
constexpr std::string_view kTubeSheet = "ChooseGameImages1.plist";
constexpr std::string_view kIconSheet = "ChooseGameImages2.plist";
constexpr int kPromotionZ = 100000;

/// Decoding these one after another would be most of the time that the menu takes to open.
void prefetchLargePictures() {
    for (const std::string_view sheet : {kIconSheet, kTubeSheet})
        prefetchSpriteSheet(MokliHelper::getSpriteFramesFileName(sheet));
    for (const char* file :
         {"ui_yxxzgzd.jpg", "ui_yxxzrbg.png", "ui_yxxzbbg.png", "ui_yxxzquan.png", "ChooseGame01.png",
          "ChooseGame02.png", "ChooseGame_ScoreRed.png", "ChooseGame_ScoreBlue.png"})
        textures().prefetch(file);
}

Ref<Label> versionLabel(const std::string& version) {
    const char* prefix = platform().language == Language::Chinese ? "版本号：" : "Version:";
    return make<Label>(systemFont("Arial", 30), prefix + version);
}

void startMusic() {
    constexpr std::string_view kResource = "ChooseGame";
    SoundManager& sound = SoundManager::getInstance();
    // Coming back to the menu while its music is still the current resource doesn't start the
    // music over.
    if (sound.getSoundResource() == kResource) return;
    sound.setSoundResource(kResource);
    sound.playMusic();
}

void showVideoAds() {
    AdsManager::getInstance().showInterstitial(SdkAdsVendor::Video);
}

}  // namespace

ChooseGameLayer::ChooseGameLayer() {
    setName("ChooseGame");
    // Must come before the view, whose constructor uses several of these pictures; any later, and
    // it would gain nothing.
    prefetchLargePictures();
    sheets_.emplace({kSheet});
    // Turned by half a circle about the opposite corner, the view still fills the screen.
    add(make<ChooseGameView>(*this), {.at = screenAt(1, 1), .rotation = 180});
    startMusic();
    addVersionLabel();
    if (JavaHelper::getInstance().invokeMethodWithBoolRet(kActivityClass, "isPlayAds_CPP", "()Z")) {
        promotion_ = add(make<PromotionAdsLayer>(), {.z = kPromotionZ});
        promotion_->setCascadesOpacity(true);
        // Scheduled only in this branch, because update uses the promotion layer without asking
        // whether there is one.
        scheduleUpdate();
    }
    registerNotificationsListener();
}

void ChooseGameLayer::warmUp(std::optional<SpriteSheets>& holder) {
    holder.emplace({kSheet, kTubeSheet, kIconSheet});
    // The label is dropped at once; making it is what starts the fonts.
    versionLabel("");
}

void ChooseGameLayer::addVersionLabel() {
    const std::string version = JavaHelper::getInstance().invokeMethodWithStringRetVal(kActivityClass, "getVersionName",
                                                                                       "()Ljava/lang/String;");
    const auto label = add(versionLabel(version), {.at = screenAt(0.85f, 0.02f), .opacity = 230});
    // Centred at 0.85 of the width, a label of 0.28 reaches to 0.85 + 0.14 = 0.99.
    const float room = 0.28f * width();  // any wider, and it would touch the edge of the screen
    if (label->width() > room) label->setScale(room / label->width());
}

void ChooseGameLayer::registerNotificationsListener() {
    observers_.push_back(observe("MESSAGE_BOX_SHOW_VIDEO_ADS_NOTIFICATION", showVideoAds));
    // The address is read when the notification comes, so one that is set after this registration
    // still counts.
    observers_.push_back(
        observe("ANDROID_APPACTIVITY_OPEN_ADS_P0_NOTIFICATION", [this] { openAds(ChooseGameView::s_p0_URL); }));
    observers_.push_back(
        observe("ANDROID_APPACTIVITY_OPEN_ADS_P1_NOTIFICATION", [this] { openAds(ChooseGameView::s_p1_URL); }));
}

void ChooseGameLayer::openAds(const std::string& url) {
    // The observers are registered whether or not the host allows advertising, so there may be no
    // layer here.
    if (promotion_) promotion_->showWeb(url);
}

void ChooseGameLayer::onEnter() {
    BaseLayer::onEnter();
    PushNotificationManager::getInstance().showEnablePushTip();
}

void ChooseGameLayer::update(float /*seconds*/) {
    // Asked in every frame, so the boot promotion can come up some time after the menu has opened.
    if (promotion_->isBootImageDue()) promotion_->showGameBootAds();
}

void ChooseGameLayer::chooseGame(SceneType game) {
    GameData::getInstance().setLS(game);
    AnimationHelper::getInstance().changeScene(PrestrainLayer::create(game), 0);
}

}  // namespace pelmora
