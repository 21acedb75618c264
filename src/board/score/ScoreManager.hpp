#pragma once

#include "board/entity/DestroyType.hpp"
#include "board/score/ScoreCalculateRatioType.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/runtime/Singleton.hpp"

#include <any>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace MatchCore {

class CoreEntity;
class Square;
struct ChargeScoreArgs;
struct EliminateScoreArgs;
struct RemainStepScoreArgs;
struct SetGrassArgs;

// One saved level of the player profile, as the star and best-score queries read it.
struct LevelScoreRecord {
    int id = 0;
    int score = 0;
    int levelStar = 0;
};

// The score of the level being played and the current combo. Every input is a game event: the
// board's score events become points from the score table (ScoreDataSet) times the combo ratio of
// the constants table, and every change is announced with UPDATE_SCOREUI (and SHOW_SCORE for each
// gain, SHOW_COIN for each power-up scored in the end-of-level bonus, RESET_SCORE_UI on Reset).
// It holds no board state. A service of the current Runtime; its listeners are registered when
// it is made (first Instance) and removed when the Runtime ends. Main thread only.
class ScoreManager final : public Singleton<ScoreManager> {
public:
    // The ratio when no ratio list applies.
    static constexpr float DEFAULT_COMBO_RATIO = 1.f;

    ScoreManager();
    ~ScoreManager() override;

    // Points of the current level, from the last Reset on; still readable after the level ended.
    int CurLevelTotalScore() const { return _curScore; }
    // Combo steps since the player last acted.
    int CurComboCount() const { return _curComboCount; }

    // The constant "isShowUIAboutScore" (off when missing).
    static bool IsShowScoreUI();
    // The constant "isScoreCanConvertCoin" (off when missing).
    static bool IsScoreCanConvertCoin();

    // Score and combo back to 0, then RESET_SCORE_UI. The level controller calls it when it
    // enters InitLevel.
    void Reset();
    // How many of the level row's star scores (LevelDataSet, starNeedScoreList) `score` reaches,
    // each threshold on its own, so 0 to the list's length. A level without a row or thresholds is
    // logged and gets 0. The level controller asks it with the final score of a win.
    int CalculateStarNumByScore(int levelId, int score) const;
    // The ratio of `ratioType` at the current combo: combo 0 and 1 take the list's first entry,
    // combo k its entry k - 1, past the end its last; DEFAULT_COMBO_RATIO without a list.
    float GetCurGetScoreRatio(ScoreCalculateRatioType ratioType) const;

    // The saved records of the player profile are read through `source`, which the profile's
    // owner installs at start-up; without one every level reads as unplayed.
    void SetLevelRecordSource(std::function<std::vector<LevelScoreRecord>()> source)
    {
        levelRecordSource_ = std::move(source);
    }
    // Stars saved for the level; 0 without a record.
    int GetLevelStarNum(int levelId) const;
    // Best score saved for the level (the first record with that id); 0 without one.
    int GetScoreByLevelId(int levelId) const;
    // Stars saved over all levels.
    int GetCurTotalLevelStarNum() const;

private:
    void InterruptCombo();
    void TryAddOneCombo(DestroyType destroyType);
    void GetEliminateScore(const EliminateScoreArgs& args);
    void GetChargeScore(const ChargeScoreArgs& args);
    void SetGrassScore(const SetGrassArgs& args);
    void GetRemainStepConvertPropScore(const RemainStepScoreArgs& args);
    void GetCombineScoreAfterRewardState(const std::any& payload);
    // The entity's row points (charge or goal/normal score) times the ratio, at its square.
    void AddEntityScore(const CoreEntity* entity, bool charge, ScoreCalculateRatioType ratioType);
    // Adds a positive amount and announces it at `square` (which may be null).
    void AddScoreToTotalScore(int amount, Square* square);
    void ShowOneEntityScoreInUI(int amount, Square* square);
    std::vector<LevelScoreRecord> LevelRecords() const;

    int _curScore = 0;
    int _curComboCount = 0;
    int lastCastComboFrame = -1;
    std::function<std::vector<LevelScoreRecord>()> levelRecordSource_;
    std::vector<std::pair<std::string_view, Engine::MessageBus::ListenerId>> listeners_;
};

} // namespace MatchCore
