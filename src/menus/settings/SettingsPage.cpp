/*
 * Builds a page with two check boxes that drive SoundManager and three language columns that
 * report a choice through askForLanguage_. Sound changes are applied at once, while a language tap
 * only passes on the code and leaves the marked radio box as it was. languageSuffix() decides
 * which column is the current one.
 */
#include "menus/settings/SettingsPage.h"

#include <fmt/core.h>

#include "Tools/SoundManager.h"
#include "menus/settings/BoardText.h"

namespace pelmora {

SettingsPage::SettingsPage(Size size, std::function<void(const std::string&)> askForLanguage)
    : Layout(size), askForLanguage_(std::move(askForLanguage)) {
    SoundManager& sound = SoundManager::getInstance();
    // SoundManager keeps "off" flags and the boxes show "on", so the value is inverted both when
    // read and when written.
    addSoundRow(0, localized("Sound Effect", "游戏音效", "効果音"), !sound.isEffectOff(),
                [&sound](bool on) { sound.setEffectOff(!on); });
    addSoundRow(1, localized("Music", "游戏音乐", "BGM"), !sound.isMusicOff(),
                [&sound](bool on) { sound.setMusicOff(!on); });
    for (int column = 0; const char* code : {"cn", "en", "jp"}) addLanguageColumn(column++, code);
}

void SettingsPage::addSoundRow(int row, std::string_view name, bool on, std::function<void(bool on)> turn) {
    const float up = 0.55f + 0.22f * static_cast<float>(row);
    add(boardLabel(name, 36), {.at = size().at(0.35f, up)});
    add(make<CheckBox>("box.png", "check.png", on), {.at = size().at(0.8f, up), .tag = row})
        ->onChange([turn = std::move(turn)](bool checked) {
            playButtonEffect();
            turn(checked);
        });
}

void SettingsPage::addLanguageColumn(int column, const std::string& code) {
    const float across = 0.2f + 0.3f * static_cast<float>(column);
    const Sprite* flag = add(sprite(fmt::format("flag_{}.png", code)), {.at = size().at(across, 0.3f)});
    flagListeners_.push_back(listen({.began = [this, flag, code](const Touch& touch) {
        // A hidden page or a touch beside the flag leaves the touch unclaimed; a tap on the
        // current language's flag is claimed but asks nothing.
        if (!isShowing() || !flag->covers(touch.location)) return false;
        if (code != languageSuffix()) askForLanguage_(code);
        return true;
    }}));

    CheckBox* radio =
        add(make<CheckBox>("radio_0.png", "radio_1.png", code == languageSuffix()), {.at = size().at(across, 0.1f)});
    radio->onChange([this, radio, code](bool checked) {
        radio->setChecked(!checked);  // the boxes show the language in force until the restart
        // A tap on the current language's box gives false here, so it asks nothing.
        if (checked) askForLanguage_(code);
    });
}

}  // namespace pelmora
