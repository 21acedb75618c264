#pragma once

#include "board/data/DebugSettingData.hpp"
#include "board/data/GameAnimationData.hpp"
#include "board/data/ItemEffectType.hpp"
#include "board/data/LevelAssetData.hpp"
#include "board/data/LevelTargetType.hpp"
#include "board/data/PropType.hpp"
#include "board/entity/GameState.hpp"
#include "board/level/NativeEnforceWindows.hpp"
#include "engine/core/Math.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "frame/runtime/MonoSingleton.hpp"
#include "frame/startup/IAnalyticsServices.hpp"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace MatchCore {

class BaseItem;
class Field;
class IWinAfterAward;
class SetBackground;
class Square;
struct StartLevelData;

// The level controller: loads a level for each attempt, builds its boards, walks the game states,
// counts the moves, drives the per-step event of every board motion and runs the board-at-rest
// check that closes every turn. Lives on "MonoSingletons" for the whole run; the shared level
// state the board reads (state, board in play, listeners, goals, the per-step event) is kept in
// BoardContext, which this controller writes. Main thread only.
class CoreManager final : public MonoSingleton<CoreManager> {
public:
    // Called each time the level scene opens; only the first call of the run reads the debug
    // switches and animation timings, fills the object pools, binds the board input to the touch
    // handling and starts the win test on every goal change (UpdateLevelTarget). `InitFinish`
    // (may be empty) runs
    // 2 game seconds after the pools are ready; on a later call at once.
    void Init(std::function<void()> InitFinish);
    // Takes the level and pre-level boosters of an attempt, enters InitLevel (clears the old
    // level, loads and checks the level file, seeds the random source) and reports the start to
    // the statistics. Null: logs "没有关卡信息" and changes nothing.
    void InitLevel(const StartLevelData* data);
    // Enters PreLevel: builds the boards and walks on towards the goal pop-up. A level that did not
    // load (missing or faulty file) is refused with an error and the state stays as it is.
    void StartLevel();
    // A new attempt after InitLevel (the failed-level pop-up, once the backend took it): sends
    // PlayLevelWindowAppearAni, plays "FlightFlightCombo" and enters PreLevel.
    void RestartLevel();
    // Forgets the level: every board is cleared, every pooled object hidden, the per-step event,
    // the field listeners, the goals and the bonus emptied, the armed booster dropped, every
    // scheduler routine (delayed calls included) and every tween killed: no routine of the level
    // outlives it, so none reaches a square of a cleared board.
    void ClearLevel();
    // The attempt is lost (Lose, or the player gives up in the leave-level pop-up): stops the
    // board-at-rest check, hides the board and sends the lost finish-level request.
    void LevelFailed();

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
    // The picture behind the board; null when its template is missing.
    SetBackground* BgController() const { return _bgController.Get(); }
    const std::vector<std::unique_ptr<Field>>& FieldList() const { return _fieldList; }
    // The squares of the board in play (Field's queries); none or empty without a board.
    Square* GetSquare(int col, int row) const;
    Square* GetSquare(Engine::Vector2 position) const;
    Square* GetSquare(int id) const;
    std::vector<Square*> GetSquaresByCol(int col) const;
    std::vector<Square*> GetSquaresByRow(int row) const;
    std::vector<Square*> GetAllSquare(bool includeNull) const;

    // The goals of the board in play: what is left of `kind` (0 without such a goal), whether
    // its goal list holds `kind`, whether that goal is complete (true without one) or still open,
    // and its open kinds.
    int GetCurrentFieldTargetCount(LevelTargetType kind) const;
    bool IsLevelTargetContain(LevelTargetType kind) const;
    bool IsCompletedOfTargetType(LevelTargetType kind) const;
    bool IsUncompletedOfTargetType(LevelTargetType kind) const;
    std::vector<LevelTargetType> GetCurrentUncompleteType() const;
    // Every goal of every board, in board order, with what is left to collect.
    std::vector<MatchCore::Statistics::LevelTargetInfo> GetAllFieldTargetCount() const;
    // The player's failed attempts at this level (the saved level record); 0 without a record or
    // without the backend.
    int GetFailedCount() const;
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

    // --- camera
    // Sizes the main and effect cameras to the board in play and places them (PrePlay).
    void SetCameraAttribute();
    // The orthographic size that fits the board in play on the screen; 5 without a board.
    float GetCameraSiza() const;
    // The size for a board spanning `fieldRect` (scene units) on a screen `screenSize` pixels
    // large: max(height / 2 + 1, width x aspect / 2 + (10 - width) x 0.7 + 0.3), at least 3,
    // with aspect = height / width of the screen rounded to 2 decimals (half to even).
    static float CameraSizeFor(Engine::Rect fieldRect, Engine::Vector2 screenSize);
    // One unit lower when the constant "IsNeedBannerAdapte" is on.
    Engine::Vector3 GetCameraOffsetForBanner(Engine::Vector3 position) const;
    // Flies the main camera (the effect and interface cameras with it) to the board in play,
    // linear, over as many game seconds as the level has boards; then Playing on a later board,
    // ShowLevelTarget on the first.
    void MoveCamera();
    // The scene position (x, y) of the HUD's moves counter, from its viewport point.
    Engine::Vector2 GetLimitUIPos() const;

    // --- boosters
    // Arms the booster `itemType` paid by `itemID` (-1 free), only when CanUseItem: shows the
    // mask at `maskPos` (scene position) unless a booster guide runs, clears the touch selection,
    // locks the booster bar and shows the booster's info.
    void UseItem(ItemEffectType itemType, int itemID, Engine::Vector3 maskPos);
    // Drops the armed booster, hides the mask, clears the touch selection, unlocks the bar and
    // hides the info.
    void CancelUseItem();
    // The armed booster waiting for its touch, or null.
    const std::shared_ptr<BaseItem>& ActivatedItem() const { return _activatedItem; }
    // Fires the pre-level boosters of this attempt on the board in play, in item-id order (with
    // the debug switch TestPreItem also a free MultipleBomb and MultipleStrip).
    void SetPreItem();
    // One random piece of the board in play becomes a `propType` power-up (either rocket for a
    // rocket); Normal does nothing.
    void SetProp(PropType propType);
    // Only in PreWin: Bonus grows by `bonus`, capped by the constant "MaxLevelBonus".
    void AddPropBonus(int bonus);
    // Counts one rewarded ad watched in this level; CanWatchAds while fewer than 5.
    void WatchAds() { ++_curWatchAdsCount; }
    bool CanWatchAds() const { return _curWatchAdsCount < _watchAdsMax; }

    // --- end of the level
    // The HUD's skip button: stops the check and every board motion, and in PreWin enters Win.
    void SkipWinAnim();
    // The reshuffle when no move is left (the hints call it): RegenField, with `showAnim` the
    // no-moves pop-up, the board realigned, back to Playing. A scheduler routine.
    void ReGenField(bool showAnim);
    // Plays one level track (audio rows of Type 1) drawn from the level random source; one draw
    // also when the table has none, so the draws after it stay the same.
    void PlayRandomBGM();
    // The bonus that runs between the "Completed" words and Win; without one the level waits
    // for the board to settle and wins.
    void SetWinAfterAward(std::shared_ptr<IWinAfterAward> winAfterAward);

    // The test restart (a replay plays a stored log on it): stops every delayed call and
    // scheduler routine, and one frame later clears the level and starts `levelID` again from
    // PreLevel with `levelSeed` (0: the level file's seed). `IsAssetID`: `levelID` names the
    // level file itself, else the level table's row. The pre-level boosters stay as they were.
    static void TestLevel(int levelID, int levelSeed, bool IsAssetID);

#ifndef NDEBUG
    // Developer commands (debug builds only): the level in play is won or lost at once.
    void DebugLevelComplete();
    void DebugLevelFaild();
    // Developer commands (debug builds only): TestLevel of a level table row, with its file's
    // seed or the given one; the player's user id on the engine log ("用户ID为:" + id).
    static void DebugTestLevel(int levelID);
    static void DebugTestLevel2(int levelID, int levelSeed);
    static void DebugShowUserID();
#endif

    ~CoreManager() override;

protected:
    // Invokes the per-step event when it has handlers, then counts the step.
    void FixedUpdate() override;
    // The run ends (window closed, replay done) while every service and scene object still
    // exists: the level is cleared as when it is left, so no board object outlives its board.
    void OnApplicationQuit() override;

private:
    // Leaving a level kills the level's routines: every tracked engine routine, every scheduler
    // routine (the level's match resolutions, power-up effects, landing checks and delayed calls,
    // and whatever else runs on the scheduler: CoroutineManager::KillAllDelayToDo) and every
    // tween. ClearLevel ends with it, so no routine of the level resumes on a cleared board.
    static void KillLevelRoutines();
    bool LoadData(int levelAssetId, int levelSeed);
    void GenLevel();
    void SetLimit(int limit);
    void InitSpeed();
    void EnterState(MatchCore::GameState state);
    void FinishLevel();
    // The end of the attempt for the statistics, with the level's goals and score.
    void ReportExitLevel(MatchCore::Statistics::LevelEndType endType, int remainStep) const;
    void ShowWinAfterAward();
    // The board-at-rest check reached rest in PreWin: the bonus goes on, or the level is won.
    void WinAfterAwardAtRest();
    // Every board object and effect hidden (the level is over).
    void HideFieldObjects();
    void PlaceCameraAtLastField();
    void ClearTouchSelection();
    void OnFinishLevelAck(const std::any& payload);
    void OnLoadingMaskHidden();
    // Opens the pop-up through the bridge; false (logged) when the layer has none.
    bool OpenEnforceWindow(NativeEnforceWindows window, std::any data = {});
    // The board in play becomes the one at CurrentSubLevelID.
    void SetCurrentSubLevel(int subLevelID);
    Engine::Routine WinRoutine();
    Engine::Routine TestLevelRoutine(int levelID, int levelSeed, bool IsAssetID);
    Engine::Routine ReGenFieldRoutine(bool showAnim);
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
    std::shared_ptr<BaseItem> _activatedItem;
    std::map<int, ItemEffectType> _preItemDict;
    int _bonus = 0;
    int _watchAdsMax = 5;
    int _curWatchAdsCount = 0;
    int _limitWhenWin = 0;
    Engine::Vector2 _limitUIViewport;
    std::shared_ptr<IWinAfterAward> _winAfterAward;
    // The background object (its SetBackground), made by the first Init, kept for the run.
    Engine::ObjectRef _background;
    Engine::ComponentRef<SetBackground> _bgController;
    // A won level's finish request went out and its reply has not come.
    bool _awaitingFinishLevelAck = false;
    Data::DebugSettingData _debugSetting;
    int _gameRunFrame = 0;
    bool isInited = false;
    bool _isCheckingFallEndEvent = false;
    bool _executeEnforceFallEndEvent = false;
    bool _useCheckFallEndEventInterval = false;
    bool _executeOnFallEndEvent = false;
    Engine::RoutineHandle _checkFallEndHandle;
    // The check routine is executing (between two of its waits).
    bool _checkFallEndRunning = false;
    float _gameSpeed = 0.f;
    float _awardSpeed = 0.f;
};

} // namespace MatchCore
