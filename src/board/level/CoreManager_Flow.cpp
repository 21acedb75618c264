/*
 * Drives a level from its win or loss to the result windows, and also handles reshuffles, music
 * and boosters. A win waits for the goal icons, shows the words, runs the optional bonus in PreWin
 * and then moves to Win. FinishLevel sends the result, and either an acknowledgement or the hiding
 * of the loading mask settles what the player sees next. Many steps check the game state or a flag
 * first, because callbacks can arrive after the flow has moved on.
 */
#include "board/level/CoreManager.hpp"

#include "board/ai/AITool.hpp"
#include "board/data/CoreTool.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/goalfly/LevelTargetAnimTool.hpp"
#include "board/input/CoreTouchHandler.hpp"
#include "board/input/GuideInLevelHelper.hpp"
#include "board/level/BaseItem.hpp"
#include "board/level/IWinAfterAward.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/pool/ObjectPoolManager.hpp"
#include "board/replay/LevelLog.hpp"
#include "board/score/ScoreManager.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/routine/RoutineWaits.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/data/AudioDataSet.hpp"
#include "frame/data/GameDataCache.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/events/Native/LevelPrepareWindowArgs.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/render/RenderManager.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/runtime/LogManager.hpp"

#include <algorithm>
#include <string>
#include <utility>

namespace MatchCore {

namespace {
constexpr float kWinWordsDelay = 0.5f;
constexpr int kLevelMusicType = 1;
constexpr int kPropEffectOrder = 600;

int MaxLevelBonus()
{
    return GameDataModule::GameDataManager::GetNormalConstantDataSet().GetIntByKey("MaxLevelBonus");
}
} // namespace

// --- win and loss

Engine::Routine CoreManager::WinRoutine()
{
    // Hints stop before the first wait, so none is left running while the icons land and the words
    // appear.
    AITool::Instance().StopPossibleCombines();
    // The goal icons still flying land first.
    while (LevelTargetAnimTool::Instance().IsPlaying()) {
        auto frame = Engine::NextFrame();
        co_await frame;
    }
    auto wait = Engine::WaitForSeconds(kWinWordsDelay);
    co_await wait;
    AudioManager::Instance().StopBGM(false);
    AudioManager::Instance().PlayOneShot("LevelComplete_jingle");
    // Logs the moves used, not those left: a limit of 30 with 8 remaining is recorded as 22.
    Log::LevelLog::Instance().WinOrLose(true, _maxLimit - _limit);
    // Without the words pop-up nothing would report it hidden: the bonus starts at once.
    const bool shown
        = OpenEnforceWindow(NativeEnforceWindows::EnforcePopupWordsWindow, std::string("Completed"));
    CancelUseItem();
    if (!shown)
        ShowWinAfterAward();
}

void CoreManager::ShowWinAfterAward()
{
    // The words may report themselves hidden after SkipWinAnim has already moved the state to Win;
    // such a late call must not start the bonus.
    if (GameState() != MatchCore::GameState::PreWin)
        return;
    AudioManager::Instance().PlayOneShot("Cheers");
    SetAwardSpeed(0.5f);
    CancelUseItem();
    Field* field = CurrentField();
    // Without an installed bonus or a current board there is nothing to play, so the level goes
    // straight to Win.
    if (_winAfterAward && field)
        _winAfterAward->Start(*field);
    else
        ChangeGameState(MatchCore::GameState::Win);
}

// Called when the board has come to rest, and takes the bonus one pass further according to its
// stage. A bonus must be installed, since the pointer is used without a check.
void CoreManager::WinAfterAwardAtRest()
{
    using Stage = IWinAfterAward::WinAfterAwardState;
    Field* field = CurrentField();
    switch (_winAfterAward->State()) {
    case Stage::Prop:
        // Prop returns false while the bonus goes on, so the fall check is started again and its
        // end leads to the next pass. A true result, or a missing board, closes the bonus.
        if (field && !_winAfterAward->Prop(*field)) {
            StartCheckFallEndEvent(true, true);
            return;
        }
        _bonus = std::min(_bonus, MaxLevelBonus());
        ChangeGameState(MatchCore::GameState::Win);
        return;
    case Stage::Award:
        _winAfterAward->Award();
        return;
    case Stage::NoPlay:
        return;
    }
}

void CoreManager::SetWinAfterAward(std::shared_ptr<IWinAfterAward> winAfterAward)
{
    _winAfterAward = std::move(winAfterAward);
}

// Cuts the bonus short. The fall check and its flags are cleared before the state changes, so no
// pending check carries the bonus on after Win. Outside PreWin only the clearing takes effect.
void CoreManager::SkipWinAnim()
{
    StopCheckFallEndEvent();
    _isCheckingFallEndEvent = false;
    _executeEnforceFallEndEvent = false;
    // Drops every subscriber of the event, not just those added by the bonus.
    BoardContext::Instance().onFixedUpdateEvent.Clear();
    if (GameState() == MatchCore::GameState::PreWin)
        ChangeGameState(MatchCore::GameState::Win);
}

void CoreManager::HideFieldObjects()
{
    if (Field* field = CurrentField())
        field->HideFieldObject([] { ObjectPoolManager::Instance().HideAllObject(); });
    else
        ObjectPoolManager::Instance().HideAllObject();
    EffectManager::Instance().HideAllEffect();
}

void CoreManager::FinishLevel()
{
    const ScoreManager& score = ScoreManager::Instance();
    // Score and stars are read before the board is emptied and are then used unchanged for the
    // request.
    const int scoreValue = score.CurLevelTotalScore();
    const int stars = score.CalculateStarNumByScore(_currentLevelID, scoreValue);
    HideFieldObjects();
    // Set first: a reply may come inside the request.
    _awaitingFinishLevelAck = true;
    CoreTool::FinishLevel(_currentLevelID, _bonus, scoreValue, stars);
    ReportExitLevel(MatchCore::Statistics::LevelEndType::Success, _limitWhenWin);
}

void CoreManager::LevelFailed()
{
    StopCheckFallEndEvent();
    _isCheckingFallEndEvent = false;
    _executeEnforceFallEndEvent = false;
    AITool::Instance().StopPossibleCombines();
    HideFieldObjects();
    CoreTool::LevelFailed(_currentLevelID);
}

void CoreManager::OnFinishLevelAck(const std::any& payload)
{
    const bool* isWin = std::any_cast<bool>(&payload);
    // A false or non-bool reply leaves the waiting flag set, so OnLoadingMaskHidden can treat the
    // result as refused.
    if (!isWin || !*isWin)
        return;
    _awaitingFinishLevelAck = false;
    OpenEnforceWindow(NativeEnforceWindows::EnforceCompletedWindow, _currentLevelID);
}

void CoreManager::OnLoadingMaskHidden()
{
    // The mask also hides when no result is pending, or after an acknowledgement has cleared the
    // flag; neither may open the window.
    if (!_awaitingFinishLevelAck)
        return;
    // The mask hides after every reply; without an acknowledgement first the server refused the
    // result. The player gets a way off the emptied board: the level-prepare pop-up of this level.
    _awaitingFinishLevelAck = false;
    LogManager::LogWarning(
        "Level " + std::to_string(_currentLevelID) + ": the finish-level reply was refused");
    OpenEnforceWindow(NativeEnforceWindows::LevelPrepareWindow,
        Native::LevelPrepareWindowArgs(_currentLevelID, static_cast<int>(Native::LevelPrepareType::Play)));
}

#ifndef NDEBUG
void CoreManager::DebugLevelComplete()
{
    ChangeGameState(MatchCore::GameState::PreWin);
}

void CoreManager::DebugLevelFaild()
{
    ChangeGameState(MatchCore::GameState::PreLose);
}
#endif

// --- reshuffle and music

void CoreManager::ReGenField(bool showAnim)
{
    CoroutineManager::StartCoroutineHandleSafe(ReGenFieldRoutine(showAnim));
}

// Holds the state at RegenField for the whole reshuffle and returns it to Playing at the end, even
// if there is no board. With showAnim false the opening delay and the words are skipped, but the
// end delay still runs.
Engine::Routine CoreManager::ReGenFieldRoutine(bool showAnim)
{
    // A copy, so the timings stay the same across the waits below.
    const RegenFieldAnimData timing = GameAnimationData().regenFieldAnimData;
    ChangeGameState(MatchCore::GameState::RegenField);
    AITool::Instance().StopPossibleCombines();
    if (showAnim) {
        auto delay = Engine::WaitForSeconds(timing.regenDelay);
        co_await delay;
        OpenEnforceWindow(NativeEnforceWindows::EnforceNoMovesWindow);
        auto words = Engine::WaitForSeconds(timing.showNoMoveWordDuration);
        co_await words;
    }
    // Looked up after the waits, so the board that is current by then is reshuffled.
    if (Field* field = CurrentField())
        field->RealignItems();
    auto end = Engine::WaitForSeconds(timing.regenEndDelay);
    co_await end;
    ChangeGameState(MatchCore::GameState::Playing);
}

void CoreManager::PlayRandomBGM()
{
    const auto& audio = GameDataModule::GameDataCache::GetDataSet<GameDataModule::AudioDataSet>();
    std::vector<const GameDataModule::AudioData*> tracks;
    for (const GameDataModule::AudioData& row : audio.AudioDataList)
        if (row.Type == kLevelMusicType)
            tracks.push_back(&row);
    // Every row may be drawn; an empty table still takes its one draw (Range(0, 0)).
    const int index = RandomSeed::Range(0, static_cast<int>(tracks.size()));
    // Checked only after the draw, so an empty table uses up as much of the random sequence as a
    // filled one.
    if (tracks.empty()) {
        LogManager::LogWarning("CoreManager: the audio table has no level music");
        return;
    }
    AudioManager::Instance().PlayBGM(tracks[static_cast<std::size_t>(index)]->Key);
}

// --- boosters

void CoreManager::UseItem(ItemEffectType itemType, int itemID, Engine::Vector3 maskPos)
{
    if (!CanUseItem())
        return;
    // Replaces any item activated before; if none is found the member stays empty, and no mask or
    // lock is set.
    _activatedItem = CoreTool::GetItem(itemType, itemID);
    if (!_activatedItem)
        return;
    if (!GuideInLevelHelper::Instance().IsUseItemGuideExcuting())
        RenderManager::Instance().ShowMask(maskPos);
    CoreTouchHandler::Instance().ClearSelection();
    CoreTool::CallIfOffered("HotfixModule.ItemDataManager", "LockItems", [] { HotfixAdapter::LockItems(); });
    CoreTool::CallIfOffered("HotfixModule.LevelMaskManager", "ShowItemInfoOnMaskUI",
        [itemID] { HotfixAdapter::ShowItemInfoOnMaskUI(itemID); });
}

// Undoes UseItem: item, mask, selection, item lock and info text. The win flow calls it without
// knowing whether an item is active, so it has to work with none.
void CoreManager::CancelUseItem()
{
    _activatedItem.reset();
    RenderManager::Instance().HideMask();
    CoreTouchHandler::Instance().ClearSelection();
    CoreTool::CallIfOffered(
        "HotfixModule.ItemDataManager", "UnlockItems", [] { HotfixAdapter::UnlockItems(); });
    CoreTool::CallIfOffered("HotfixModule.LevelMaskManager", "HideItemInfoOnMaskUI",
        [] { HotfixAdapter::HideItemInfoOnMaskUI(); });
}

void CoreManager::SetPreItem()
{
    Field* field = CurrentField();
    if (!field)
        return;
    // Works on a copy, so the test entries never enter _preItemDict and the loop does not depend
    // on it while items run.
    std::vector<std::pair<int, ItemEffectType>> items(_preItemDict.begin(), _preItemDict.end());
    if (_debugSetting.TestPreItem) {
        items.emplace_back(-1, ItemEffectType::MultipleBomb);
        items.emplace_back(-1, ItemEffectType::MultipleStrip);
    }
    for (const auto& [itemID, kind] : items)
        if (std::shared_ptr<BaseItem> item = CoreTool::GetItem(kind, itemID))
            item->Execute(*field);
}

void CoreManager::SetProp(PropType propType)
{
    if (propType == PropType::None)
        return;
    Field* field = CurrentField();
    if (!field)
        return;
    // A request for either strip direction is only a request for a strip; the direction is drawn
    // anew.
    if (propType == PropType::HorStrip || propType == PropType::VerStrip)
        propType = CoreTool::RandomStrip();
    const std::vector<std::shared_ptr<BaseFairy>> fairies = field->GetRandomFairys(1);
    if (fairies.empty() || !fairies.front()->square())
        return;
    Square& square = *fairies.front()->square();
    const std::shared_ptr<BaseProp> prop = square.ChangeFairyType(propType, false);
    if (!prop)
        return;
    prop->PlayGeneratedAnim();
    // The effect is decoration: if none can be shown, the new prop stays on the board all the
    // same.
    if (BaseEffect* effect = EffectManager::Instance().ShowEffect(
            "daoju_jianglin", MatchGlobalData::LAYERMASK_ITEM, kPropEffectOrder)) {
        Engine::Transform& transform = effect->gameObject().transform();
        transform.SetPosition(square.GetPosition());
        transform.SetLocalScale({ 1.f, 1.f, 1.f });
    }
}

void CoreManager::AddPropBonus(int bonus)
{
    // Counts only during PreWin and caps the sum: with a maximum of 100, a bonus of 95 plus 10
    // gives 100. In other states the amount is dropped.
    if (GameState() == MatchCore::GameState::PreWin)
        _bonus = std::min(_bonus + bonus, MaxLevelBonus());
}

} // namespace MatchCore
