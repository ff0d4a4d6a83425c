#pragma once

#include "Tools/MokliHelper.h"
#include "engine/net/Http.h"
#include "engine/ui/Button.h"
#include "engine/ui/WebView.h"

namespace pelmora {

/// Shows a promotion page over the dimmed menu, with a button to close it. It can also show a downloaded picture once
/// in the life of the process, though no screen asks for that at present.
class PromotionAdsLayer final : public Layer {
public:
    PromotionAdsLayer();

    void showWeb(const std::string& url);

    void downloadImage();
    bool isBootImageDue() const { return bootImage_ && !sIsGameBootAdsShowed; }
    /// Holds the game until the picture is accepted or closed.
    void showGameBootAds();

private:
    void setWebVisible(bool visible);
    void onImageLoaded(const HttpResponse& response);
    void checkTouched() { closeBootImage(true); }
    void cancelTouched() { closeBootImage(false); }
    void closeBootImage(bool accepted);

    static inline bool sIsGameBootAdsShowed = false;

    SpriteSheets sheets_{"UIImages.plist"};
    Ref<ColorLayer> dim_;
    Ref<WebView> webView_;
    Ref<Button> closeButton_;
    Ref<Sprite> bootImage_;
    Listener bootTouches_;
};

}  // namespace pelmora
