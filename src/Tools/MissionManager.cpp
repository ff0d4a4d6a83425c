/*
 * Picks the missions a player works on and counts progress towards their goals. The table of
 * missions is loaded once; what changes is the list of current IDs and a record for each ID, and
 * both pass to and from the progress file through progress and restore. Progress and claims are
 * only noted in the records, and a finished mission gives way to a new one when
 * refreshCurrentMissionGroup runs.
 */
#include "Tools/MissionManager.h"

#include <algorithm>
#include <climits>

#include "Tools/GameData.h"
#include "engine/core/Chance.h"

namespace pelmora {

MissionManager& MissionManager::getInstance() {
    static MissionManager instance;
    return instance;
}

bool MissionManager::init() {
    if (table_.empty()) table_ = GameData::getMissions();
    if (table_.empty()) return false;
    if (current_.empty()) refreshCurrentMissionGroup();
    return true;
}

void MissionManager::restore(const Value& saved) {
    current_.clear();
    records_.clear();
    const Value& current = saved["cmg"];
    const bool listsIds = current.is<Value::Array>() && std::ranges::all_of(current.asArray(), &Value::is<std::string>);
    // Both containers are empty by now, so a malformed file counts as a fresh start and init draws
    // anew.
    if (!listsIds && !current.isNull()) return;

    for (const Value& id : current.asArray()) current_.push_back(id.asString());
    for (const auto& [id, record] : saved["mgp"].asDictionary()) {
        records_[id] = {std::max(0, record["progress"].asInt()), record["bouns"].asInt()};
    }
}

Value MissionManager::progress() const {
    Value::Dictionary records;
    for (const auto& [id, record] : records_) {
        records[id] = Value::Dictionary{{"progress", record.progress}, {"bouns", record.bouns}};
    }
    return Value::Dictionary{{"cmg", Value::Array(current_.begin(), current_.end())}, {"mgp", records}};
}

void MissionManager::refreshCurrentMissionGroup() {
    Candidates pool = candidates();
    if (current_.empty() && records_.empty()) {
        // Each pick leaves the pool, so one mission cannot come twice. Both picks use the easiest
        // list, so if it holds a single mission, the second ID is empty.
        current_ = {pickUpSingleMissionIn(pool), pickUpSingleMissionIn(pool)};
        for (const std::string& id : current_) records_[id] = {};
        return;
    }
    const std::vector<Mission> missions = getCurrentMissions();
    for (std::string& id : current_) {
        // A reached goal alone keeps its place, so that the reward can still be claimed.
        const auto isSpent = [&id](const Mission& mission) {
            return mission.MissionID == id && mission.progress >= mission.Goal && mission.claimed;
        };
        if (std::ranges::none_of(missions, isSpent)) continue;
        // If the easiest list has run out, the spent mission keeps its place until a later
        // refresh, whose new pool starts at the next difficulty.
        if (const std::string next = pickUpSingleMissionIn(pool); !next.empty()) records_[id = next] = {};
    }
}

MissionManager::Candidates MissionManager::candidates() const {
    const std::vector<GameInfo>& games = GameData::getInstance().getMatchGames();
    Candidates pool;
    for (const Value& entry : table_) {
        const std::string& id = entry.at("MissionID").asString();
        // Open includes missions never started. The Game field is matched against the ID of a
        // GameInfo, not its scene name.
        if (getMissionStatusWithID(id) == MissionStatus::Open && std::ranges::count(current_, id) == 0 &&
            std::ranges::count(games, entry.at("Game").asString(), &GameInfo::ID) > 0) {
            pool[entry.at("Difficulty").asInt()].push_back(id);
        }
    }
    return pool;
}

std::string MissionManager::pickUpSingleMissionIn(Candidates& candidates) {
    // An emptied list stays in the map, so a pool with a at difficulty 1 and b at 2 gives a and
    // then an empty string, not b.
    if (candidates.empty() || candidates.begin()->second.empty()) return "";
    std::vector<std::string>& easiest = candidates.begin()->second;
    const auto picked = easiest.begin() + randomBelow(static_cast<int>(easiest.size()));
    std::string id = *picked;
    easiest.erase(picked);
    return id;
}

MissionStatus MissionManager::getMissionStatusWithID(const std::string& id) const {
    const Value* entry = entryOf(id);
    if (!entry) return MissionStatus::Unknown;
    // With a goal of 5, progress 4 is Open and 5 is Reached, or Claimed once bouns is 1.
    if (!records_.contains(id) || recordOf(id).progress < entry->at("Goal").asInt()) return MissionStatus::Open;
    return recordOf(id).bouns == 1 ? MissionStatus::Claimed : MissionStatus::Reached;
}

std::vector<Mission> MissionManager::getCurrentMissions() const {
    std::vector<Mission> missions;
    for (const std::string& id : current_) {
        const Value* entry = entryOf(id);
        // An ID that is not in the table is skipped, so positions here may differ from those in
        // current_.
        if (!entry) continue;
        const auto text = [entry](std::string_view key) { return entry->at(key).asString(); };
        missions.push_back({id, text("Description_cn"), text("Description_en"), text("Description_jp"), text("Game"),
                            entry->at("Goal").asInt(), recordOf(id).progress, recordOf(id).bouns != 0});
    }
    return missions;
}

void MissionManager::increaseMissionProgressWithID(const std::string& id) {
    // Counts on past the goal, and starts a record for an ID that has none.
    if (!id.empty() && records_[id].progress < INT_MAX) ++records_[id].progress;
}

bool MissionManager::hasUnclaimedBonus() const {
    return std::ranges::any_of(getCurrentMissions(),
                               [](const Mission& mission) { return mission.progress >= mission.Goal; });
}

int MissionManager::bonusPerMission(const std::string& id) const {
    const Value* entry = entryOf(id);
    // An unknown ID also gives 200.
    return entry && entry->at("Difficulty").asInt() >= 3 ? 300 : 200;
}

void MissionManager::setMissionBounsWithID(const std::string& id, int value) {
    if (!id.empty()) records_[id].bouns = value;
}

// The pointer leads into table_, which init assigns only while it is empty, so it stays valid
// afterwards.
const Value* MissionManager::entryOf(const std::string& id) const {
    const auto found =
        std::ranges::find(table_, id, [](const Value& entry) { return entry.at("MissionID").asString(); });
    return id.empty() || found == table_.end() ? nullptr : &*found;
}

MissionManager::Record MissionManager::recordOf(const std::string& id) const {
    const auto found = records_.find(id);
    // Gives zeros without adding a record, as operator[] would.
    return found == records_.end() ? Record{} : found->second;
}

}  // namespace pelmora
