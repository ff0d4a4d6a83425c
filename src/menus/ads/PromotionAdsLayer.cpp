/*
 * Runs two overlays on one dimming layer: a web page and a boot picture. showWeb() opens the page,
 * and its button hides it. The picture takes longer: downloadImage() asks the Java side for the
 * address, onImageLoaded() adds the result unseen, showGameBootAds() fades it in and pauses the
 * game, and closeBootImage() undoes all that and posts a notification.
 */
#include "menus/ads/PromotionAdsLayer.h"

#include "Tools/JavaHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"

namespace pelmora {
namespace {

constexpr size_t kLargestImage = size_t{4} * 1024 * 1024;

}  // namespace

PromotionAdsLayer::PromotionAdsLayer() : Layer(screenSize()) {
    dim_ = add(make<ColorLayer>(kBlack, 200));
    webView_ = add(make<WebView>(Size{0.95f * width(), 0.9f * height()}),
                   {.at = screenAt(0.5f, 0.08f), .anchor = kBottomMiddle});
    closeButton_ =
        add(make<Button>(Looks{"btn_X.png"}), {.at = Vec2{width() / 2, 2.5f}, .anchor = kBottomMiddle, .scale = 1.5f});
    closeButton_->onTouch([this](Button::Event) { setWebVisible(false); });
    setWebVisible(false);
}

void PromotionAdsLayer::showWeb(const std::string& url) {
    setWebVisible(true);
    webView_->load(url);
}

void PromotionAdsLayer::setWebVisible(bool visible) {
    dim_->setVisible(visible);
    webView_->setVisible(visible);
    closeButton_->setVisible(visible);
}

void PromotionAdsLayer::downloadImage() {
    // Only a picture that has arrived stops a new request; one still under way does not.
    if (bootImage_) return logLine("mGameBootAdsSprite != nullptr, downloadImage() returned");
    const std::string url = JavaHelper::getInstance().invokeMethodWithStringParameter(
        kActivityClass, "getParameterWithKey", "(Ljava/lang/String;)Ljava/lang/String;", "internalPromotionImageUrl");
    // The reference held by the callback keeps this layer alive until the answer comes.
    http().get({.url = url, .sizeLimit = kLargestImage},
               [self = Ref(this)](const HttpResponse& response) { self->onImageLoaded(response); });
}

void PromotionAdsLayer::onImageLoaded(const HttpResponse& response) {
    // A failed request and a body that cannot be decoded both end as an empty image.
    const Image image = response.succeeded ? Image::decode(response.body) : Image();
    if (image.empty()) return logLine("No Response or response failed! ");
    const Picture picture(make<Texture>(image));
    // When two requests overlap, the later answer replaces the earlier picture.
    discard(bootImage_);
    // Fits the picture to nine tenths of the layer: one 500 wide on a layer of 1000 is scaled by
    // 1.8 to 900.
    bootImage_ = add(sprite(picture),
                     {.at = screenCentre(), .scale = 0.9f * width() / picture.width(), .opacity = 0, .visible = false});
    // Lets the two buttons fade in with the picture.
    bootImage_->setCascadesOpacity(true);

    const auto menu = bootImage_->add(make<Menu>(), {.z = 2});
    menu->add(make<MenuItem>(Looks{"btn_check.png"}, [this] { checkTouched(); }),
              {.at = Vec2{picture.width(), 0}, .anchor = Vec2{1, 0}});
    menu->add(make<MenuItem>(Looks{"btn_X.png"}, [this] { cancelTouched(); }), {.anchor = kBottomLeft});
    logLine("[PromotionAdsLayer log] :Crosspromotion ads layer image downloaded!");
}

void PromotionAdsLayer::showGameBootAds() {
    // Static, so the picture is no longer due on any other layer either.
    sIsGameBootAdsShowed = true;
    dim_->setVisible(true);
    bootImage_->setVisible(true);
    bootImage_->run(sequence(fadeIn(0.3f), [this] {
        // Listens only once the fade is over; from then on a touch that reaches this listener
        // counts as acceptance.
        bootTouches_ = listen({.swallows = true,
                               .began = [](const Touch&) { return true; },
                               .ended = [this](const Touch&) { checkTouched(); }});
        director().pause();
    }));
}

void PromotionAdsLayer::closeBootImage(bool accepted) {
    dim_->setVisible(false);
    bootImage_->setVisible(false);
    bootImage_->stopActions();  // closed while fading in, it must not pause the game afterwards
    bootTouches_.reset();
    director().resume();
    if (accepted) {
        JavaHelper::getInstance().invokeMethodWithStringParameter(kActivityClass, "openUrlWithKey",
                                                                  "(Ljava/lang/String;)V", "internalPromotionLink");
    }
    // Posted whether the picture was accepted or closed.
    post("ANDROID_APPACTIVITY_OPEN_ADS_GDT_NOTIFICATION");
}

}  // namespace pelmora
