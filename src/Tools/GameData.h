#pragma once

#include <map>
#include <string>
#include <vector>

#include "Tools/Types.h"
#include "engine/storage/Value.h"

namespace pelmora {

enum class GameType { Battle, Cooperative, Other };

/// A game as the catalogue lists it.
struct GameInfo {
    std::string ID;
    std::string SceneName;
    std::string CnName;
    std::string EnName;
    std::string JpName;
    pelmora::GameType GameType = GameType::Battle;
};

/// A finished round: who won it, and where its dot lies on the result board.
struct PerRoundScore {
    Winner name;
    Vec2 pos;
};

/// The catalogue of games, the match in progress, and the records that outlive the process.
class GameData {
public:
    static constexpr const char* kBonusUpdated = "USER_BONUS_UPDATED_NOTIFACATION";

    /// The first use reads the catalogue and the saved records, so the search paths must be set by then.
    static GameData& getInstance();

    // The catalogue. Whatever it does not know has an empty name or record.

    static std::string getSceneName(SceneType scene);
    /// SceneType::None for a name that no scene has.
    static SceneType getSceneType(std::string_view sceneName);
    GameInfo getGameInfo(SceneType scene) const;
    const std::vector<GameInfo>& getCatalogue() const { return catalogue_; }
    /// The records of the games, by SceneType.
    const std::vector<GameInfo>& getMatchGames() const { return matchGames_; }
    std::string getLocalizedGameName(SceneType scene) const;
    int getAvailableBattleMatchGameCount() const;
    std::string getGameOrderContent(int index) const;

    // The match.

    void setRound(int rounds);
    int getChooseRound() const { return chosenRounds_; }
    /// The scene that the factory builds next.
    void setLS(SceneType scene) { scene_ = scene; }
    SceneType getLs() const { return scene_; }
    bool random() const { return mRandomMode; }
    /// Every battle comes once before any comes again, and none twice in a row.
    SceneType getOneRandomGame();

    void setPerRoundScores(std::vector<PerRoundScore> rounds) { rounds_ = std::move(rounds); }
    const std::vector<PerRoundScore>& getPerRoundScores() const { return rounds_; }
    int getCurrentRoundCount() const { return static_cast<int>(rounds_.size()); }
    void clearPerRoundScore() { rounds_.clear(); }

    // Match scores, which count on from match to match and start over after 99.

    int score(BallType side) const;
    void addScore(BallType side) { scores_[side] = score(side) + 1; }
    void clearScore(BallType side) { scores_[side] = 0; }
    void writeScore(BallType side) const;
    static int readScore(BallType side);
    /// The score that the menu showed last.
    void setPrevScore(BallType side, int score) { previousScores_[side] = score; }
    int getPrevScore(BallType side) const { return previousScores_[side]; }

    // Best scores. Updating and writing throw for a game that is not cooperative.

    int readCooperateGameTopScore(SceneType scene);
    void updateCooperateGameTopScore(SceneType scene, int score);
    void writeCooperateGameTopScore(SceneType scene) const;

    // Coins, settings and missions.

    /// Saves, and posts kBonusUpdated.
    void setUserBonus(int coins);
    /// The same, stopping at the largest int.
    void addUserBonus(int coins);
    int getUserBonus() const { return coins_; }

    static void writeUserConfiguation();
    static void readUserConfiguation();

    void setMissionLayerTag(int page) { boardPage_ = page; }
    int getMissionLayerTag() const { return boardPage_; }

    static Value::Array getMissions();
    static void readMissionProgressFromFile();
    static void writeMissionProgressToFile();

    bool mRandomMode = false;

private:
    GameData();

    void readCatalogue();

    std::vector<GameInfo> catalogue_;
    std::vector<GameInfo> matchGames_;
    std::vector<std::string> gameOrder_;

    int chosenRounds_ = 3;
    std::optional<int> savedRounds_;
    SceneType scene_ = SceneType::PushOut;
    PerSide<int> scores_;
    PerSide<int> previousScores_;
    std::vector<PerRoundScore> rounds_;
    std::vector<bool> drawn_;
    std::optional<size_t> lastDrawn_;
    std::map<SceneType, int> topScores_;
    int coins_ = 0;
    int boardPage_ = 0;
};

}  // namespace pelmora
