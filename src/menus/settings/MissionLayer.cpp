/*
 * Shows a board over the menu and restarts the game in another language on request. onEnter shows
 * the first page through switchToLayout, which the title row also reaches by way of
 * willTagViewScroll; dismiss stores the page in GameData, shrinks the board and removes the layer.
 * The chosen language waits in a static member while the host's dialog is open, and switchLanguage
 * picks it up whether or not a board is still on stage.
 */
#include "menus/settings/MissionLayer.h"

#include <fmt/core.h>

#include <algorithm>

#include "Tools/AnimationHelper.h"
#include "Tools/GameData.h"
#include "Tools/JavaHelper.h"
#include "Tools/SoundManager.h"
#include "engine/scene/Director.h"
#include "menus/settings/BoardText.h"
#include "menus/settings/MissionsPage.h"
#include "menus/settings/SettingsPage.h"
#include "shell/Widgets.h"

namespace pelmora {
namespace {

constexpr float kPageFadeSeconds = 0.15f;

// Also ends whatever else the children were running, so that an earlier fade cannot work against
// the new one.
void fadeChildren(const Node& page, const Action& fade) {
    for (Node* child : page.children()) {
        child->stopActions();
        child->run(fade);
    }
}

// The signature names four strings and an int, and must change together with the arguments.
void showAlertDialog(const std::string& title, const std::string& message, const std::string& ok,
                     const std::string& cancel) {
    JavaHelper::getInstance().invokeMethodWith4CStringParameter(
        kActivityClass, "showAlertDialog",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", title, message, ok, cancel, 0);
}

}  // namespace

MissionLayer::MissionLayer(int page, bool flip)
    : Layer(screenSize()), page_(page), languageConfirmed_(observe("SWITCH_LANGUAGE_NOTIFICATION", switchLanguage)) {
    add(make<ColorLayer>(Color::grey(20), 180));
    board_ = add(sprite("bg.png"), {.at = screenCentre(), .scale = 0.001f});
    board_->setCascadesOpacity(true);
    const Size board = board_->size();

    const auto holder = board_->add(sprite("gray_bg.png"), {.at = board.at(0.5f, 0.45f), .opacity = 0});
    pages_.push_back(holder->add(getLayoutByPageIndex(kSettingsPage, holder->size()), {.visible = false}));
    const std::vector titles{boardLabel(localized("Setting", "设置", "設定"), languageSuffix() == "en" ? 32 : 38)};
    board_->add(make<MissionTagView>(titles, *this, page, flip), {.at = board.at(0.48f, 0.78f)})
        ->setCascadesOpacity(true);
    board_->add(make<Button>(Looks{"x.png"}), {.at = board.at(0.83f, 0.8f)})->onClick([this] { dismiss(); });
    board_->run(popIn(0.3f));

    listener_ = listen({.swallows = true,
                        .began = [](const Touch&) { return true; },
                        .ended =
                            [this](const Touch& touch) {
                                if (!board_->covers(touch.location)) dismiss();
                            }});
}

Ref<Layout> MissionLayer::getLayoutByPageIndex(int index, Size size) {
    if (index == kMissionsPage) return make<MissionsPage>(size);
    return make<SettingsPage>(size, showSwitchLanguageDialog);
}

void MissionLayer::onEnter() {
    Layer::onEnter();
    current_ = this;
    switchToLayout(page_);
}

void MissionLayer::onExit() {
    // A newer board may have entered already, and its pointer must stay.
    if (current_ == this) current_ = nullptr;
    Layer::onExit();
}

void MissionLayer::switchToLayout(int index) {
    // pages_ must not be empty, as clamp needs an upper bound no less than 0. With one page, every
    // index comes to 0.
    page_ = std::clamp(index, 0, static_cast<int>(pages_.size()) - 1);
    for (int each = 0; Layout * page : pages_) {
        // A hide left over from the last switch would otherwise blank a page that is returned to
        // within kPageFadeSeconds.
        page->stopActions();
        if (each++ == page_) {
            page->setVisible(true);
            for (Node* child : page->children()) child->setOpacity(0);
            fadeChildren(*page, fadeIn(kPageFadeSeconds));
        } else {
            fadeChildren(*page, fadeOut(kPageFadeSeconds));
            page->run(sequence(delay(kPageFadeSeconds), hide()));
        }
    }
}

void MissionLayer::dismiss() {
    GameData::getInstance().setMissionLayerTag(page_);
    for (const Layout* page : pages_) fadeChildren(*page, fadeOut(0.05f));
    // Removal waits for the longer of the two, the 0.2 seconds of shrinking.
    board_->run(sequence(together(scaleTo(0.1f, 0.2f), fadeOut(0.05f)), [this] { removeFromParent(); }));
}

// switchLanguage takes no argument, so the choice is stored before the dialog opens. The language
// has to differ from the one in force: the Chinese text names anything but en as Japanese.
void MissionLayer::showSwitchLanguageDialog(const std::string& language) {
    pendingLanguage_ = language;
    if (languageSuffix() == "cn") {
        const char* name = language == "en" ? "英文" : "日文";
        showAlertDialog("语言变更", fmt::format("将语言设置为{}，游戏将会重启", name), "确定", "取消");
    } else {
        const char* name = language == "cn" ? "Chinese" : language == "en" ? "English" : "Japanese";
        showAlertDialog("Language Setting", fmt::format("Switch to {}, game will restart", name), "OK", "Cancel");
    }
}

void MissionLayer::switchLanguage() {
    if (pendingLanguage_.empty()) return;
    // Taking the language also clears it, so a second confirmation of the same dialog does
    // nothing.
    MokliHelper::getInstance().setLanguageSuffix(std::exchange(pendingLanguage_, {}));
    GameData::getInstance().setLS(SceneType::Intro);
    if (current_) {
        current_->board_->stopActions();  // were it closing, it would take the schedule with it
        current_->schedule(&MissionLayer::changeScene);
        return;
    }
    // The dialog has outlived its board, and by now a match may be on: paused, or hushed for its result.
    GameData::getInstance().clearPerRoundScore();
    SoundManager::getInstance().setBGVolume(SoundManager::kMusicVolume);
    director().resume();
    AnimationHelper::getInstance().changeScene(0);
}

void MissionLayer::changeScene() {
    AnimationHelper::getInstance().changeScene(0);
}

}  // namespace pelmora
