#pragma once

#include "board/input/CurLevelGuideState.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Vector2Int.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "frame/data/GuideInLevelDataSet.hpp"
#include "ui/BusListener.hpp"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The second tutorial path of a level: a chain of light-and-hand steps read from the in-level
// guide table, each ending on a guided swap, a guided power-up tap or any tap. The typed guides of
// GuideManager do this job in the game; this path is complete but nothing starts it.
namespace HotfixModule {

// One step: its lit squares, hand, dialog and spotlights from its row; the completion action
// runs when the player has done what it asks.
class GuideInLevelBase {
public:
    explicit GuideInLevelBase(const GameDataModule::GuideInLevelData& row);
    virtual ~GuideInLevelBase() = default;
    GuideInLevelBase(const GuideInLevelBase&) = delete;
    GuideInLevelBase& operator=(const GuideInLevelBase&) = delete;

    // Shields the windows ("GuideInLevel") and shows the step; `finshAction` runs on completion.
    virtual void StartGuide(std::function<void()> finshAction);
    // Runs the action, hides the step and lifts the shield.
    virtual void CompleteGuide();
    const GameDataModule::GuideInLevelData& Row() const { return _guideLevelData; }

protected:
    GameDataModule::GuideInLevelData _guideLevelData;
    std::function<void()> finshAction;
    std::vector<Engine::Vector2Int> allLightSquareList;
    std::vector<Engine::Vector2Int> fingerMoveSquareList;
    std::string dialogContent;
    Engine::Vector2 dialogPos;
    bool isLightLevelTarget = false;
    bool isLightRemainStep = false;
    bool isHaveHand = false;
    bool isHaveDialog = false;
};

// Ends on the guided swap ("CompleteSwitchGuide").
class SwitchGuide final : public GuideInLevelBase {
public:
    using GuideInLevelBase::GuideInLevelBase;
    void StartGuide(std::function<void()> finshAction) override;
    void CompleteGuide() override;

private:
    BusListener _listener;
};

// Ends on the guided power-up tap ("CompletedUseItemPropGuide").
class UsePropGuide final : public GuideInLevelBase {
public:
    using GuideInLevelBase::GuideInLevelBase;
    void StartGuide(std::function<void()> finshAction) override;
    void CompleteGuide() override;

private:
    BusListener _listener;
};

// Ends on any tap of the screen.
class ShowSomeOtherGuide final : public GuideInLevelBase {
public:
    using GuideInLevelBase::GuideInLevelBase;
    void StartGuide(std::function<void()> finshAction) override;
    void CompleteGuide() override;

private:
    Engine::Routine WatchTap();
    Engine::RoutineHandle checkTapCoroutine;
};

// Runs the in-level steps: the first step of a level, its time limit, and the next step once the
// board rests. State of the current Runtime; main thread only.
class GuideInLevelManager final {
public:
    static GuideInLevelManager& Instance();

    // Reads the table's first step of each level.
    void Init();
    // Starts the first step of `levelId`, or logs that it has none.
    void StartGuideCheck(int levelId);
    void StartOneGuideInLevel(const GameDataModule::GuideInLevelData* row);
    // The step kind for a row: two finger squares swap, one taps a power-up, else any tap.
    static std::unique_ptr<GuideInLevelBase> GuideCreator(const GameDataModule::GuideInLevelData* row);

    MatchCore::CurLevelGuideState CurGuideState() const { return _curGuideState; }
    // Also the board's level-guide state.
    void SetCurGuideState(MatchCore::CurLevelGuideState state);
    const GuideInLevelBase* CurGuide() const { return curGuide.get(); }

private:
    void StartGuideTimeLimitCor();
    Engine::Routine TimeLimit(int seconds);
    void OnGuideComplete();
    Engine::Routine CheckNextGuideCor(int nextId);

    std::unique_ptr<GuideInLevelBase> curGuide;
    // A completed step waits here until its completion has unwound.
    std::unique_ptr<GuideInLevelBase> finishedGuide;
    MatchCore::CurLevelGuideState _curGuideState = MatchCore::CurLevelGuideState::NoneGudie;
    std::unordered_map<int, GameDataModule::GuideInLevelData> guideDic;
    Engine::RoutineHandle curGuideSkipCor;
    bool _isBeyondTimeLimit = false;
    bool _inited = false;
};

} // namespace HotfixModule
