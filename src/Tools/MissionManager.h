#pragma once

#include <map>
#include <string>
#include <vector>

#include "Tools/Types.h"
#include "engine/storage/Value.h"

namespace pelmora {

/// A goal of the form: play so many rounds of that game.
struct Mission {
    std::string MissionID;
    std::string Description_cn;
    std::string Description_en;
    std::string Description_jp;
    std::string Game;
    int Goal = 0;
    int progress = 0;
    bool claimed = false;
};

enum class MissionStatus { Unknown = -1, Open, Reached, Claimed };

/// Holds the table of missions, the two that are current, and how far each has come.
class MissionManager {
public:
    /// Mission IDs by difficulty.
    using Candidates = std::map<int, std::vector<std::string>>;

    static MissionManager& getInstance();

    /// Loads the table and draws the first missions, if there are none. False when the table is empty.
    bool init();
    /// Takes up the content of the progress file, which may be anything; and gives what to put in it.
    void restore(const Value& saved);
    Value progress() const;

    /// Draws the first two missions, or new ones for those whose reward has been claimed.
    void refreshCurrentMissionGroup();
    /// Takes one out of the easiest list; "" when that list has run out.
    static std::string pickUpSingleMissionIn(Candidates& candidates);

    MissionStatus getMissionStatusWithID(const std::string& id) const;
    std::vector<Mission> getCurrentMissions() const;
    void increaseMissionProgressWithID(const std::string& id);
    /// Whether a current mission has reached its goal, claimed or not.
    bool hasUnclaimedBonus() const;

    int bonusPerMission(const std::string& id) const;
    void setMissionBounsWithID(const std::string& id, int value);

private:
    struct Record {
        int progress = 0;
        int bouns = 0;  ///< 1 once the reward is claimed; saved files spell it so
    };

    const Value* entryOf(const std::string& id) const;
    Record recordOf(const std::string& id) const;
    Candidates candidates() const;

    Value::Array table_;
    std::vector<std::string> current_;
    std::map<std::string, Record> records_;
};

}  // namespace pelmora
