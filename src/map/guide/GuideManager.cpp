/*
 * Owns the tutorial guides and decides which one may run. Init builds the list from the guide
 * table; after that each hook goes through Dispatch, which offers it to the uncompleted guides in
 * list order and stops at the first that starts. CheckNextGuide starts a finished guide's
 * successor by id, at once outside a level or from a waiting routine inside one. While that
 * routine waits, a UI shield and the waiting flag shared with the board gate hold the player back,
 * so both are released before the successor starts.
 */
#include "map/guide/GuideManager.hpp"

#include "board/field/Field.hpp"
#include "board/input/GuideBoardView.hpp"
#include "board/input/GuideInLevelHelper.hpp"
#include "board/level/CoreManager.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/routine/RoutineWaits.hpp"
#include "frame/data/GameDataCache.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/scene/MacroSceneManager.hpp"
#include "map/guide/BaseGuide.hpp"
#include "map/guide/GuidecFactory.hpp"
#include "ui/UIManager.hpp"

namespace HotfixModule {
namespace {

constexpr const char* kWaitShield = "WaitNextGuide";
constexpr float kFirstWait = 0.1f;
constexpr float kRestWait = 0.5f;

} // namespace

GuideManager& GuideManager::Instance()
{
    return Engine::Service<GuideManager>();
}

void GuideManager::InitForHotFix()
{
    Instance().Init();
}

void GuideManager::Init()
{
    for (const auto& guide : _allGuideList)
        guide->Drop();
    _allGuideList.clear();
    const auto& table = GameDataModule::GameDataCache::GetDataSet<GameDataModule::GuideDataSet>();
    for (const GameDataModule::GuideData& row : table.GetAllGuideData()) {
        // A row of unknown kind is left out, so positions in the list need not match table rows,
        // and a chain that names such a row ends in StartChained.
        std::unique_ptr<BaseGuide> guide = GuidecFactory::GetGuideByType(row.guideType);
        if (!guide)
            continue;
        guide->Init(row);
        _allGuideList.push_back(std::move(guide));
    }
}

bool GuideManager::IsHaveAnyGuideExcuting() const
{
    for (const auto& guide : _allGuideList)
        if (guide->CurGuideState() == GuideState::Excuting)
            return true;
    return false;
}

// A guide declines a hook by not becoming Excuting. With A completed, B not interested and C
// starting, D is not offered this hook at all.
template <class Offer> void GuideManager::Dispatch(Offer offer)
{
    if (IsHaveAnyGuideExcuting())
        return;
    // A guide may chain into the list while it is offered a hook; the list itself never changes
    // outside Init.
    for (const auto& guide : _allGuideList) {
        if (guide->CurGuideState() == GuideState::Completed)
            continue;
        offer(*guide);
        if (guide->CurGuideState() == GuideState::Excuting)
            return;
    }
}

void GuideManager::CheckGuideWhenEnterLevel(int levelAssetId)
{
    Dispatch([levelAssetId](BaseGuide& guide) { guide.OnEnterLevel(levelAssetId); });
}

void GuideManager::CheckGuideWhenWindowOpen(UIWindow* window)
{
    Dispatch([window](BaseGuide& guide) { guide.OnOpenUIWindow(window); });
}

void GuideManager::CheckGuideWhenWindowOpenFinish(UIWindow* window)
{
    LogManager::Log(std::string(kGuideLog) + "CheckGuideWhenWindowOpenFinish");
    Dispatch([window](BaseGuide& guide) { guide.OnOpenUIWindowFinish(window); });
}

void GuideManager::CheckOnReturnMapAndCanOperation()
{
    LogManager::Log(std::string(kGuideLog) + "CheckOnReturnMapAndCanOperation");
    Dispatch([](BaseGuide& guide) { guide.OnReturnMapAndCanOperation(); });
}

void GuideManager::StartOneGuide(BaseGuide& /*guide*/)
{
    MatchCore::GuideBoardView::StopPossibleCombines();
}

void GuideManager::SkipOneGuide(BaseGuide& /*guide*/)
{
    MatchCore::GuideBoardView::StartPossibleCombines();
}

// Move hints stay off here because another guide may follow; in a level CheckNextGuide turns them
// back on when the chain ends.
void GuideManager::CompleteOneGuide(BaseGuide& /*guide*/) { }

void GuideManager::SetIsWaitingNextGuide(bool waiting)
{
    _isWaitingNextGuide = waiting;
    MatchCore::GuideInLevelHelper::Instance().SetWaitingNextGuideState(waiting);
}

BaseGuide* GuideManager::GetBaseGuideByID(int id) const
{
    for (const auto& guide : _allGuideList)
        if (guide->GuideData().id == id)
            return guide.get();
    return nullptr;
}

void GuideManager::CheckNextGuide(const GameDataModule::GuideData& finished)
{
    if (MacroSceneManager::Instance().IsInLevelScene()) {
        SetIsWaitingNextGuide(finished.nextGuideId > 0);
        if (finished.nextGuideId <= 0) {
            MatchCore::GuideBoardView::StartPossibleCombines();
            return;
        }
        // Only one wait may be pending, or an earlier one would start its own guide too. The new
        // routine raises the same shield key and lifts it at its end.
        CoroutineManager::StopCoroutineHandleSafe(_waitNextGuideCor);
        _waitNextGuideCor
            = CoroutineManager::StartCoroutineHandleSafe(CheckNextGuideInLevel(finished.nextGuideId));
        return;
    }
    CheckNextGuideInOutLevel(finished.nextGuideId);
}

void GuideManager::CheckNextGuideInOutLevel(int nextGuideId)
{
    if (nextGuideId > 0)
        StartChained(nextGuideId);
}

Engine::Routine GuideManager::CheckNextGuideInLevel(int nextGuideId)
{
    Engine::Debug::Log("start wait field static");
    UIManager::SetUIShieldInputState(kWaitShield, true);
    co_await Engine::WaitForSeconds(kFirstWait);
    // The swap that completed a guide only starts the board's fall check once its animation has
    // played, so the board can look at rest before its cascade: it must still rest after the wait.
    do {
        // If the board looks at rest at 0.1 s but a cascade is running at 0.6 s, the loop waits
        // for rest again and then another 0.5 s.
        co_await Engine::WaitUntil([] { return MatchCore::CoreManager::Instance().IsFieldStatic(); });
        Engine::Debug::Log("field is static");
        co_await Engine::WaitForSeconds(kRestWait);
    } while (!MatchCore::CoreManager::Instance().IsFieldStatic());
    UIManager::SetUIShieldInputState(kWaitShield, false);
    SetIsWaitingNextGuide(false);
    // The handle is cleared first because starting the next guide may lead back to CheckNextGuide,
    // which would otherwise stop the routine it is being called from.
    _waitNextGuideCor = {};
    StartChained(nextGuideId);
}

void GuideManager::StartChained(int nextGuideId)
{
    BaseGuide* next = GetBaseGuideByID(nextGuideId);
    if (!next)
        return;
    // Ends chains that loop back, such as 5 to 6 to 5. Unlike Dispatch it does not test for
    // Completed, so a guide done in an earlier run can still play as a link of a chain.
    if (next->IsFinishedThisRun() || next->CurGuideState() == GuideState::Excuting) {
        LogManager::Log(std::string(kGuideLog) + "the next guide " + std::to_string(nextGuideId)
            + " has already run and is not started again");
        return;
    }
    next->StartGuide();
}

} // namespace HotfixModule
