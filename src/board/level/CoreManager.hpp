#pragma once

#include "board/data/DebugSettingData.hpp"
#include "board/data/GameAnimationData.hpp"
#include "board/data/ItemEffectType.hpp"
#include "board/data/LevelAssetData.hpp"
#include "board/entity/GameState.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "frame/runtime/MonoSingleton.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace MatchCore {

class Field;
struct StartLevelData;

// The level controller: loads a level for each attempt, builds its boards, walks the game states,
// counts the moves, drives the per-step event of every board motion and runs the board-at-rest
// check that closes every turn. Lives on "MonoSingletons" for the whole run; the shared level
// state the board reads (state, board in play, listeners, goals, the per-step event) is kept in
// BoardContext, which this controller writes. Main thread only.
class CoreManager final : public MonoSingleton<CoreManager> {
public:
    // Called each time the level scene opens; only the first call of the run reads the debug
    // switches and animation timings, fills the object pools and starts the win test on every
    // goal change (UpdateLevelTarget). `InitFinish` (may be empty) runs
    // 2 game seconds after the pools are ready; on a later call at once.
    void Init(std::function<void()> InitFinish);
    // Takes the level and pre-level boosters of an attempt and enters InitLevel (clears the old
    // level, loads and checks the level file, seeds the random source). Null: logs "没有关卡信息"
    // and changes nothing.
    void InitLevel(const StartLevelData* data);
    // Enters PreLevel: builds the boards and walks on towards the goal pop-up. A level that did not
    // load (missing or faulty file) is refused with an error and the state stays as it is.
    void StartLevel();
    // Forgets the level: every board is cleared, every pooled object hidden, the per-step event,
    // the field listeners and the goals emptied, every scheduler routine (delayed calls included)
    // and every tween killed.
    void ClearLevel();

    // Stores `state` and runs its entry work (which may walk on to further states inside this
    // call). A change to the current state is ignored, except InitLevel, which reloads the level.
    // Every state but Pause logs "GameState." + its name first.
    void ChangeGameState(MatchCore::GameState state);
    MatchCore::GameState GameState() const;
    bool GameIsPlaying() const { return GameState() == MatchCore::GameState::Playing; }
    bool GameIsWinAfter() const { return GameState() == MatchCore::GameState::PreWin; }
    // Gravity runs only in FillEmpty, Playing, PreWin and PreLose.
    bool GameIsCanFall() const;
    // No board-at-rest check is running.
    bool IsFieldStatic() const { return !_isCheckingFallEndEvent; }
    // The level record has exactly one board.
    bool IsSingleLevel() const;

    // Moves left. Every change sends UpdateLevelLimit.
    int Limit() const { return _limit; }
    // One move used: above 0, one less and the board in play prepares its after-move spawns; at
    // 0 nothing happens.
    void ConsumeLimit();
    void AddLimit(int add);
    // Board input is taken: Playing and moves left, or the debug switch InfiniteLimit.
    bool CanMoveFairy() const;
    // A booster may be used: Playing and moves left (InfiniteLimit does not count).
    bool CanUseItem() const;

    int CurrentLevelID() const { return _currentLevelID; }
    int CurrentSubLevelID() const { return _currentSubLevelID; }
    // The record of this attempt with the seed actually used; none before a level loaded or
    // after a refused one.
    const std::optional<Data::LevelAssetData>& CurrentLevelData() const { return _currentLevelData; }
    // The board being played; null when no board is built.
    Field* CurrentField() const;
    const std::vector<std::unique_ptr<Field>>& FieldList() const { return _fieldList; }
    int Bonus() const { return _bonus; }
    void SetBonus(int bonus) { _bonus = bonus; }
    // Physics steps since the boards were built (counted also with nothing on the event).
    int GameRunFrame() const { return _gameRunFrame; }
    const Data::DebugSettingData& DebugSetting() const { return _debugSetting; }
    // The animation timings read by the first Init, kept in BoardContext where the board reads them.
    const MatchCore::GameAnimationData& GameAnimationData() const;

    // Speed-ups (0 or 0.5 each); setting one applies the time scale 1 + game + award speed.
    float GameSpeed() const { return _gameSpeed; }
    void SetGameSpeed(float speed);
    float AwardSpeed() const { return _awardSpeed; }
    void SetAwardSpeed(float speed);
    void ChangeGameSpeed();

    // The board-at-rest check: waits (1 s with `useInterval`, else 0.05 s, in game time, between
    // looks) until every field listener answers CheckMotionless, the board in play is motionless
    // and no new match forms, then ends the turn for the current state. One runs at a time:
    // starting one stops the running one (after running its pending fall-end work).
    void StartCheckFallEndEvent(bool useInterval, bool executeOnFallEndEvent);
    void StopCheckFallEndEvent();
    // Only while a check runs: starts it again with its parameters (a listener just left).
    void RestartCheckFallEndEvent();

protected:
    // Invokes the per-step event when it has handlers, then counts the step.
    void FixedUpdate() override;

private:
    bool LoadData(int levelAssetId, int levelSeed);
    void GenLevel();
    void SetLimit(int limit);
    void InitSpeed();
    void EnterState(MatchCore::GameState state);
    // Every goal of the board in play complete, in Playing: PreWin on the last board, else
    // ChangeSubLevel. Runs at once on each goal change, also while the board still moves.
    void CheckGameWin();
    void CheckGameLose();
    Engine::Routine CheckFallEndEvent(bool useInterval, bool executeOnFallEndEvent);

    int _currentLevelID = 0;
    int _currentSubLevelID = 0;
    std::optional<Data::LevelAssetData> _currentLevelData;
    std::vector<std::unique_ptr<Field>> _fieldList;
    int _limit = 0;
    int _maxLimit = 30;
    std::map<int, ItemEffectType> _preItemDict;
    int _bonus = 0;
    int _limitWhenWin = 0;
    Data::DebugSettingData _debugSetting;
    int _gameRunFrame = 0;
    bool isInited = false;
    bool _isCheckingFallEndEvent = false;
    bool _executeEnforceFallEndEvent = false;
    bool _useCheckFallEndEventInterval = false;
    bool _executeOnFallEndEvent = false;
    Engine::RoutineHandle _checkFallEndHandle;
    float _gameSpeed = 0.f;
    float _awardSpeed = 0.f;
};

} // namespace MatchCore
