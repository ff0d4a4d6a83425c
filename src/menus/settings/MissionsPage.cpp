/*
 * Lists the current missions, a row that offers coins for a video, and the coin count. buildRows
 * makes the whole menu anew, at the start and after each claim, so rows_ and videoButton_ are
 * replaced each time. Two notifications keep the rest up to date: one refreshes the count, the
 * other the video button.
 */
#include "menus/settings/MissionsPage.h"

#include <fmt/core.h>

#include "Tools/GameConfigManager.h"
#include "Tools/GameData.h"
#include "Tools/JavaHelper.h"
#include "Tools/MokliAlarmClock.h"
#include "menus/settings/BoardText.h"
#include "menus/settings/MissionLayer.h"

namespace pelmora {
namespace {

constexpr float kRowTextSize = 25;
constexpr float kButtonColumn = 0.83f;

}  // namespace

void MissionMenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    setColor(enabled ? kWhite : Color::grey(166));
}

MissionsPage::MissionsPage(Size size)
    : Layout(size),
      videoReady_(observe(GameConfigManager::kReEnableBonusAds, [this] { onReEnableBonusAds(); })),
      coinsChanged_(observe(GameData::kBonusUpdated, [this] { onCoinSumUpdated(); })) {
    add(sprite("coin.png"), {.at = size.at(0.3f, 0.12f)});
    constexpr float kCountWidth = 350;  // the count starts at the left of a box this wide
    coins_ = add(boardLabel("", 55, kCountWidth),
                 {.at = size.at(0.8f, 0.12f) - Vec2{kCountWidth / 2 * sizeScale(), 0}, .anchor = kMiddleLeft});
    // coins_ must exist by now, as the count is written into it.
    onCoinSumUpdated();
    buildRows();
}

void MissionsPage::buildRows() {
    MissionManager::getInstance().refreshCurrentMissionGroup();
    GameData::writeMissionProgressToFile();
    discard(rows_);
    rows_ = add(make<Menu>());

    int row = 0;
    for (const Mission& mission : MissionManager::getInstance().getCurrentMissions()) {
        addDescription(row, localized(mission.Description_en, mission.Description_cn, mission.Description_jp));
        // A goal just reached counts as done: 9 of 10 shows the count, 10 of 10 the button. The
        // button is disabled once the mission is claimed.
        if (mission.progress < mission.Goal) {
            rows_->add(boardLabel(fmt::format("{}/{}", mission.progress, mission.Goal), 32),
                       {.at = inRow(row, kButtonColumn)});
        } else {
            addButton(row, localized("Done", "完成", "Done"), !mission.claimed,
                      [this, id = mission.MissionID] { claim(id); });
        }
        ++row;
    }
    addDescription(row, localized("Earn 500 Coins", "赚取500金币", "Earn 500 Coins"));
    // The flag is static, so a rebuilt row or a new page shows the button as it was left.
    videoButton_ = addButton(row, "+500", MissionLayer::mEnableBonusAdsButton, [this] { watchVideo(); });
}

Vec2 MissionsPage::inRow(int row, float across) const {
    // Rows go up the page from 0.35: row 2 is at 0.79, and a row 3 would be at 1.01, past the top
    // edge.
    return size().at(across, 0.35f + 0.22f * static_cast<float>(row));
}

void MissionsPage::addDescription(int row, std::string_view text) {
    rows_->add(boardLabel(text, kRowTextSize, 260), {.at = inRow(row, 0.11f), .anchor = kMiddleLeft});
}

Ref<MenuItem> MissionsPage::addButton(int row, std::string_view text, bool enabled, std::function<void()> chosen) {
    const auto button =
        rows_->add(make<MissionMenuItemSprite>(Looks{.normal = "label_bg.png", .disabled = "label_bg_disabled.png"},
                                               std::move(chosen)),
                   {.at = inRow(row, kButtonColumn)});
    button->setEnabled(enabled);
    button->setCascadesOpacity(true);
    button->add(boardLabel(text, kRowTextSize), {.at = button->size().centre()});
    return button;
}

void MissionsPage::claim(const std::string& missionId) {
    MissionManager& missions = MissionManager::getInstance();
    missions.setMissionBounsWithID(missionId, 1);
    GameData::getInstance().addUserBonus(missions.bonusPerMission(missionId));
    // Comes last: missionId belongs to the closure of a button that buildRows discards, so it must
    // not be read afterwards.
    buildRows();
}

void MissionsPage::watchVideo() {
    // With no video to show, the button stays enabled, and the player may try again once the
    // message has gone.
    if (!JavaHelper::getInstance().invokeMethodWithBoolRet(kActivityClass, "isRewardAdsPlayable_CPP", "()Z")) {
        constexpr std::string_view kSorry = "Sorry, there is no video available to get coins now.";
        return showMessage(localized(kSorry, "抱歉，目前无法通过观看视频获取金币奖励。", kSorry));
    }
    tellHost("showRewardAds_CPP");
    MissionLayer::setEnableBonusAds(false);
    videoButton_->setEnabled(false);
    MokliAlarmClockManager::getInstance().startAlarmClock(GameConfigManager::kBonusAdsAlarm);
}

void MissionsPage::showMessage(std::string_view text) {
    const auto box = add(make<ColorLayer>(kWhite, 255, size()));
    box->add(boardLabel(text, 32, 380), {.at = size().centre()});
    box->run(sequence(delay(2.5f), removeSelf()));
    // The rows are out of use for the same 2.5 seconds that the box covers them, so the two delays
    // must agree.
    rows_->setEnabled(false);
    rows_->run(sequence(delay(2.5f), [this] { rows_->setEnabled(true); }));
}

void MissionsPage::onReEnableBonusAds() {
    // The flag is only read here, so it has to be true before the notification is posted for the
    // button to come back on.
    videoButton_->setEnabled(MissionLayer::mEnableBonusAdsButton);
    MokliAlarmClockManager::getInstance().stopAlarmClock(GameConfigManager::kBonusAdsAlarm);
}

void MissionsPage::onCoinSumUpdated() {
    coins_->setText(std::to_string(GameData::getInstance().getUserBonus()));
}

}  // namespace pelmora
