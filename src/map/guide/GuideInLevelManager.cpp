/*
 * Runs the guide steps inside a level, one at a time. The manager looks up a row, picks the step
 * class from its slide range and starts it; the step shows its overlay and waits for a board event
 * or a tap, with the manager's timer as the other way out. Every ending goes through the step's
 * CompleteGuide, whose callback OnGuideComplete reports the result and either ends the chain or
 * schedules the next row. curGuide holds the running step, and finishedGuide keeps the last one
 * alive while its CompleteGuide is still on the stack.
 */
#include "map/guide/GuideInLevelManager.hpp"

#include "analytics/StatisticsManager.hpp"
#include "board/field/Field.hpp"
#include "board/input/GuideBoardView.hpp"
#include "board/input/GuideHelper.hpp"
#include "board/level/CoreManager.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/routine/RoutineWaits.hpp"
#include "engine/ui/Localization.hpp"
#include "frame/data/GameDataCache.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/Tools.hpp"
#include "map/guide/LevelMaskManager.hpp"

namespace HotfixModule {
namespace {

constexpr const char* kShield = "GuideInLevel";

std::vector<Engine::Vector2Int> SquaresOf(const std::vector<std::string>& texts)
{
    std::vector<Engine::Vector2Int> squares;
    // Placeholder entries are dropped, so a list holding just "null" comes out empty and the step
    // has no hand.
    for (const std::string& text : texts)
        if (text != "null")
            squares.push_back(Tools::StringToVecInt2(text));
    return squares;
}

} // namespace

GuideInLevelBase::GuideInLevelBase(const GameDataModule::GuideInLevelData& row)
    : _guideLevelData(row)
{
}

void GuideInLevelBase::StartGuide(std::function<void()> action)
{
    Engine::Debug::Log(std::to_string(_guideLevelData.id) + " start guide");
    finshAction = std::move(action);
    allLightSquareList = SquaresOf(_guideLevelData.lightSquareList);
    fingerMoveSquareList = SquaresOf(_guideLevelData.fingerSlideRange);
    dialogContent = Engine::UI::Localization::Instance().GetText(_guideLevelData.dialogContent, true);
    dialogPos = Tools::StringToVec2(_guideLevelData.dialogPosition);
    isLightLevelTarget = _guideLevelData.lightLevelTarget;
    isLightRemainStep = _guideLevelData.lightRemainStep;
    isHaveHand = !fingerMoveSquareList.empty();
    isHaveDialog = _guideLevelData.dialogContent != "null";
    // CompleteGuide clears the shield with the same key; a different text there would not match
    // this one.
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::SheildUIInput, std::string(kShield));
    LevelMaskManager::Instance().ShowGuideUI(isHaveDialog, dialogContent, dialogPos, allLightSquareList,
        fingerMoveSquareList, isLightLevelTarget, isLightRemainStep);
}

void GuideInLevelBase::CompleteGuide()
{
    Engine::Debug::Log(std::to_string(_guideLevelData.id) + "  guide completed");
    // Moving the callback into a local keeps it alive while it runs. It runs before the overlay
    // and the shield are removed, and a step without a callback goes straight to that cleanup.
    if (auto action = std::move(finshAction))
        action();
    LevelMaskManager::Instance().HideAllGuide();
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::ClearSheildUIInput, std::string(kShield));
}

void SwitchGuide::StartGuide(std::function<void()> action)
{
    GuideInLevelBase::StartGuide(std::move(action));
    // Listening starts after the base has stored the callback, so an event cannot complete a
    // half-prepared step.
    _listener.Listen(Native::GameEvent::CompletedSwitchGuide, [this](const std::any&) { CompleteGuide(); });
}

void SwitchGuide::CompleteGuide()
{
    // The time limit can also end the step, so the listener is stopped here and not in its own
    // callback; a later event then cannot complete the step again.
    _listener.Stop();
    GuideInLevelBase::CompleteGuide();
}

void UsePropGuide::StartGuide(std::function<void()> action)
{
    GuideInLevelBase::StartGuide(std::move(action));
    _listener.Listen(
        Native::GameEvent::CompletedUseItemPropGuide, [this](const std::any&) { CompleteGuide(); });
}

void UsePropGuide::CompleteGuide()
{
    _listener.Stop();
    GuideInLevelBase::CompleteGuide();
}

void ShowSomeOtherGuide::StartGuide(std::function<void()> action)
{
    GuideInLevelBase::StartGuide(std::move(action));
    // The handle is kept so that CompleteGuide can stop the watch when the time limit ends the
    // step first.
    checkTapCoroutine = CoroutineManager::StartCoroutineHandleSafe(WatchTap());
}

Engine::Routine ShowSomeOtherGuide::WatchTap()
{
    while (true) {
        // Waiting before the first test means that a tap in the frame of the start does not close
        // the guide at once.
        co_await Engine::NextFrame();
        if (Tools::IsTapScreen()) {
            Engine::Debug::Log("tap screen");
            // Cleared before CompleteGuide, which stops whatever this handle names and would
            // otherwise stop the routine it is running in.
            checkTapCoroutine = {};
            CompleteGuide();
            co_return;
        }
    }
}

void ShowSomeOtherGuide::CompleteGuide()
{
    CoroutineManager::StopCoroutineHandleSafe(checkTapCoroutine);
    checkTapCoroutine = {};
    GuideInLevelBase::CompleteGuide();
}

GuideInLevelManager& GuideInLevelManager::Instance()
{
    GuideInLevelManager& self = Engine::Service<GuideInLevelManager>();
    // The tables are read on first use, so callers need no separate setup.
    if (!self._inited)
        self.Init();
    return self;
}

void GuideInLevelManager::Init()
{
    _inited = true;
    guideDic = GameDataModule::GameDataCache::GetDataSet<GameDataModule::GuideInLevelDataSet>()
                   .AllLevelStartGuideDataDict;
}

void GuideInLevelManager::SetCurGuideState(MatchCore::CurLevelGuideState state)
{
    _curGuideState = state;
    // The helper gets the same value, so state changes should go through here to keep the two
    // equal.
    MatchCore::GuideHelper::Instance().SetGuideState(state);
}

void GuideInLevelManager::StartGuideCheck(int levelId)
{
    const auto found = guideDic.find(levelId);
    // A level without a starting guide is a normal case: it is logged and nothing starts.
    if (found == guideDic.end()) {
        Engine::Debug::Log("not find levelId：" + std::to_string(levelId) + "' guide data");
        return;
    }
    StartOneGuideInLevel(&found->second);
}

std::unique_ptr<GuideInLevelBase> GuideInLevelManager::GuideCreator(
    const GameDataModule::GuideInLevelData* row)
{
    if (!row) {
        LogManager::LogError("levelGuideData is null please check it");
        return nullptr;
    }
    const auto& range = row->fingerSlideRange;
    // The number of entries picks the class: two give a SwitchGuide, one real square a
    // UsePropGuide. An empty list, a single "null" or three and more entries give a
    // ShowSomeOtherGuide, which ends on a tap.
    if (range.size() == 2)
        return std::make_unique<SwitchGuide>(*row);
    if (range.size() == 1 && range.front() != "null")
        return std::make_unique<UsePropGuide>(*row);
    return std::make_unique<ShowSomeOtherGuide>(*row);
}

void GuideInLevelManager::StartOneGuideInLevel(const GameDataModule::GuideInLevelData* row)
{
    if (!row) {
        Engine::Debug::Log("guideData is null！");
        return;
    }
    const GameDataModule::GuideInLevelData data = *row;
    MatchCore::GuideBoardView::StopPossibleCombines();
    MatchCore::GuideHelper::Instance().SetCurExcuteGuideId(data.id);
    // Completing the old step empties curGuide through OnGuideComplete, so its result is reported
    // before the new step takes its place.
    if (curGuide)
        curGuide->CompleteGuide();
    // Set after the old step's completion, because OnGuideComplete puts the state back to
    // NoneGudie.
    SetCurGuideState(MatchCore::CurLevelGuideState::Guiding);
    // The row is not null here, so the creator returns a step and the next line can use it
    // unchecked.
    curGuide = GuideCreator(&data);
    curGuide->StartGuide([this] { OnGuideComplete(); });
    MatchCore::Statistics::StatisticsManager::Instance().StartGuide(data.id);
    StartGuideTimeLimitCor();
}

void GuideInLevelManager::StartGuideTimeLimitCor()
{
    _isBeyondTimeLimit = false;
    if (!curGuide)
        return;
    // A timer left from the previous step would end the new one early. Here a limit of 0 means
    // none.
    CoroutineManager::StopCoroutineHandleSafe(curGuideSkipCor);
    curGuideSkipCor = {};
    if (curGuide->Row().timeLimit > 0)
        curGuideSkipCor = CoroutineManager::StartCoroutineSafe(TimeLimit(curGuide->Row().timeLimit));
}

Engine::Routine GuideInLevelManager::TimeLimit(int seconds)
{
    co_await Engine::WaitForSeconds(static_cast<float>(seconds));
    // The timer has run out, so its handle is dropped before any further step is handled.
    curGuideSkipCor = {};
    // Completion does not stop the timer, so the step may already be gone when the wait ends.
    if (curGuide) {
        // Must be set before CompleteGuide, because OnGuideComplete reads it in the same call to
        // report a skip.
        _isBeyondTimeLimit = true;
        curGuide->CompleteGuide();
    }
}

void GuideInLevelManager::OnGuideComplete()
{
    SetCurGuideState(MatchCore::CurLevelGuideState::NoneGudie);
    // Without a current step there is no row to report or to chain from.
    if (!curGuide)
        return;
    const GameDataModule::GuideInLevelData row = curGuide->Row();
    MatchCore::Statistics::StatisticsManager::Instance().FinishGuide(row.id,
        _isBeyondTimeLimit ? MatchCore::Statistics::GuideEndType::skip
                           : MatchCore::Statistics::GuideEndType::success);
    // With a next id of 12, a step done in time leads to guide 12, while one ended by its limit
    // ends the chain and sets the id to -1.
    if (row.nextLevelGuideId <= 0 || _isBeyondTimeLimit) {
        Engine::Debug::Log("all guide finish");
        MatchCore::GuideHelper::Instance().SetCurExcuteGuideId(-1);
    } else {
        Engine::Debug::Log("will start guide " + std::to_string(row.nextLevelGuideId));
        MatchCore::GuideHelper::Instance().SetCurExcuteGuideId(row.nextLevelGuideId);
        CoroutineManager::StartCoroutineHandleSafe(CheckNextGuideCor(row.nextLevelGuideId));
    }
    // The step is still finishing its CompleteGuide: it is kept until the next start.
    finishedGuide = std::move(curGuide);
}

Engine::Routine GuideInLevelManager::CheckNextGuideCor(int nextId)
{
    Engine::Debug::Log("start wait field static");
    SetCurGuideState(MatchCore::CurLevelGuideState::StartGuidAfterFieldStatic);
    // A field that has not begun to move yet would pass the static check at once, so a short wait
    // comes first.
    co_await Engine::WaitForSeconds(0.1f);
    co_await Engine::WaitUntil([] { return MatchCore::CoreManager::Instance().IsFieldStatic(); });
    Engine::Debug::Log("field is static");
    co_await Engine::WaitForSeconds(0.5f);
    // After these waits the finished step's CompleteGuide has returned, so the object can be
    // destroyed.
    finishedGuide.reset();
    // If the lookup gives null, StartOneGuideInLevel logs it and starts nothing.
    StartOneGuideInLevel(GameDataModule::GameDataCache::GetDataSet<GameDataModule::GuideInLevelDataSet>()
                             .GetGuideInLevelDataByID(nextId));
}

} // namespace HotfixModule
