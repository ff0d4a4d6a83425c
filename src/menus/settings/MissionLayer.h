#pragma once

#include "Tools/MokliHelper.h"
#include "engine/core/Notifications.h"
#include "engine/ui/Button.h"
#include "menus/settings/MissionTagView.h"

namespace pelmora {

/// The board that pops up over the menu, with one page at a time under a row of titles. It takes every touch, and
/// closes on its button or a tap beside it. A change of language goes by way of a dialog of the host.
class MissionLayer final : public Layer, public MissionTagViewDelegate {
public:
    static constexpr int kSettingsPage = 0;
    static constexpr int kMissionsPage = 100;

    static Ref<MissionLayer> create(int page, bool flip) { return make<MissionLayer>(page, flip); }
    MissionLayer(int page, bool flip);

    static bool isOpen() { return current_ != nullptr; }
    static Ref<Layout> getLayoutByPageIndex(int index, Size size);

    /// Applies the language that the dialog asked about, if any, and restarts at the intro.
    static void switchLanguage();

    /// Whether the missions page offers a video.
    static inline bool mEnableBonusAdsButton = true;
    static void setEnableBonusAds(bool enabled) { mEnableBonusAdsButton = enabled; }

    void onEnter() override;
    void onExit() override;

private:
    static void showSwitchLanguageDialog(const std::string& language);
    void changeScene();

    void willTagViewScroll(bool forward) override { switchToLayout(page_ + (forward ? 1 : -1)); }
    void switchToLayout(int index);
    void dismiss();

    static inline MissionLayer* current_ = nullptr;  // the one on stage
    static inline std::string pendingLanguage_;

    SpriteSheets sheets_{"MissionImages.plist"};
    int page_;
    Ref<Sprite> board_;
    std::vector<Ref<Layout>> pages_;
    Observer languageConfirmed_;
    Listener listener_;
};

}  // namespace pelmora
