/*
 * Runs the guides that play on the board of a level. Init parses the row's squares and level,
 * OnEnterLevel compares the level and calls StartGuide, and StartGuide runs the base start, then
 * sets up the overlay of LevelMaskManager and, where moves are restricted, the board gate. A guide
 * ends on a tap of the guide button or on a game event it listens for. Whatever StartGuide
 * switched on is shared state, so the matching BeforeGuideFinish or GuideFinish has to switch all
 * of it off again.
 */
#include "map/guide/LevelGuides.hpp"

#include "board/field/Field.hpp"
#include "board/input/GuideInLevelHelper.hpp"
#include "board/level/CoreManager.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/tools/Tools.hpp"
#include "map/guide/LevelMaskManager.hpp"
#include "ui/ItemInGameIcon.hpp"
#include "ui/LevelWindow.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"
#include "ui/UIWindow.hpp"

#include <algorithm>

namespace HotfixModule {
namespace {

// A row whose level cannot be read gives an empty optional and so matches no level.
bool ForLevel(const GameDataModule::GuideData& row, int levelAssetId)
{
    const std::optional<int> level = BaseGuide::Level(row.params1, false);
    return level && *level == levelAssetId;
}

// True for an empty list as well, so callers test the size themselves first.
bool AllOnBoard(const std::vector<Engine::Vector2Int>& squares)
{
    return std::all_of(squares.begin(), squares.end(),
        [](Engine::Vector2Int square) { return LevelMaskManager::SquareToOverlay(square).has_value(); });
}

// The button of the HUD's first booster slot, or null.
Engine::Transform* FirstBoosterSlot()
{
    // The cast yields null both when the HUD is not there and when the window is of another class,
    // so one test covers both.
    auto* hud = dynamic_cast<LevelWindow*>(UIManager::GetUIWindow(UIWindows::LevelWindow));
    if (!hud || hud->ItemList().empty())
        return nullptr;
    UIButton* button = hud->ItemList().front()->Button();
    return button ? &button->transform() : nullptr;
}

} // namespace

// --- 101

void LightSquareGuide::Init(const GameDataModule::GuideData& data)
{
    BaseGuide::Init(data);
    if (!data.params2.empty())
        _lightSquareList = Squares(data.params2);
}

void LightSquareGuide::OnEnterLevel(int levelAssetId)
{
    if (ForLevel(guideData, levelAssetId))
        StartGuide();
}

void LightSquareGuide::StartGuide()
{
    BaseGuide::StartGuide();
    LevelMaskManager& mask = LevelMaskManager::Instance();
    // Without squares the full-screen button is still set, so the guide can be ended by a tap.
    if (!_lightSquareList.empty())
        mask.ShowLightSquare(_lightSquareList);
    // The action holds a plain pointer to this guide; hiding the button in BeforeGuideFinish
    // removes it again.
    mask.SetGuideButtonFullScreen([this] { CompleteGuide(); });
}

void LightSquareGuide::BeforeGuideFinish()
{
    LevelMaskManager& mask = LevelMaskManager::Instance();
    mask.HideGuideButton();
    mask.HideAllLightSquare();
}

// --- 102 and 103

void LightRemainStepGuide::OnEnterLevel(int levelAssetId)
{
    if (ForLevel(guideData, levelAssetId))
        StartGuide();
}

void LightRemainStepGuide::StartGuide()
{
    BaseGuide::StartGuide();
    LevelMaskManager& mask = LevelMaskManager::Instance();
    mask.ShowRemainStepMask();
    // The spotlight only draws attention; it is this screen-wide button that receives the tap and
    // ends the guide.
    mask.SetGuideButtonFullScreen([this] { CompleteGuide(); });
}

void LightRemainStepGuide::BeforeGuideFinish()
{
    LevelMaskManager& mask = LevelMaskManager::Instance();
    mask.HideRemainStepMask();
    mask.HideGuideButton();
}

void LightLevelTargetGuide::OnEnterLevel(int levelAssetId)
{
    if (ForLevel(guideData, levelAssetId))
        StartGuide();
}

void LightLevelTargetGuide::StartGuide()
{
    BaseGuide::StartGuide();
    LevelMaskManager& mask = LevelMaskManager::Instance();
    mask.ShowLevelTargetMask();
    mask.SetGuideButtonFullScreen([this] { CompleteGuide(); });
}

void LightLevelTargetGuide::BeforeGuideFinish()
{
    LevelMaskManager& mask = LevelMaskManager::Instance();
    mask.HideGuideButton();
    mask.HideLevelTargetMask();
}

// --- 104

void SwitchSquareGuide::Init(const GameDataModule::GuideData& data)
{
    BaseGuide::Init(data);
    if (!data.params2.empty())
        _allLightSquareList = Squares(data.params2);
    if (!data.params3.empty())
        _handMoveSquare = Squares(data.params3);
}

void SwitchSquareGuide::OnEnterLevel(int levelAssetId)
{
    if (ForLevel(guideData, levelAssetId))
        StartGuide();
}

void SwitchSquareGuide::StartGuide()
{
    // The base start comes before the check, so EndUnreachable is called on a started guide, while
    // the listener, the gate and the overlay are still untouched.
    BaseGuide::StartGuide();
    // Without two squares of the board to swap, the gate would refuse every swap for good.
    if (_handMoveSquare.size() < 2 || !AllOnBoard(_handMoveSquare)) {
        EndUnreachable("its two squares to swap are not on the board");
        return;
    }
    // Listening begins before the gate lets the guided swap through, so its completion event
    // cannot be missed.
    _completeListener.Listen(
        Native::GameEvent::CompletedSwitchGuide, [this](const std::any&) { CompleteGuide(); });
    MatchCore::GuideInLevelHelper::Instance().SetMovableSquare(_handMoveSquare);
    LevelMaskManager& mask = LevelMaskManager::Instance();
    mask.ShowLightSquare(_allLightSquareList);
    mask.ShowHand(_handMoveSquare);
}

void SwitchSquareGuide::BeforeGuideFinish()
{
    // Stopped first, so that a further swap event cannot complete the guide a second time during
    // the cleanup.
    _completeListener.Stop();
    MatchCore::GuideInLevelHelper::Instance().ClearMoveableSquare();
    LevelMaskManager& mask = LevelMaskManager::Instance();
    mask.HideAllLightSquare();
    mask.HideHand();
}

// --- 105

void ClickSquareGuide::Init(const GameDataModule::GuideData& data)
{
    BaseGuide::Init(data);
    if (!data.params2.empty()) {
        // Only the first entry of params2 counts; the same square is lit, pointed at and allowed
        // by the gate.
        _clickSquare = Tools::StringToVecInt2(data.params2.front());
        _allLightSquareList.push_back(_clickSquare);
    }
}

void ClickSquareGuide::OnEnterLevel(int levelAssetId)
{
    if (ForLevel(guideData, levelAssetId))
        StartGuide();
}

void ClickSquareGuide::StartGuide()
{
    BaseGuide::StartGuide();
    if (!LevelMaskManager::SquareToOverlay(_clickSquare)) {
        EndUnreachable("its square is not on the board");
        return;
    }
    _completeListener.Listen(
        Native::GameEvent::CompletedUseItemPropGuide, [this](const std::any&) { CompleteGuide(); });
    // One square is enough for a power-up tap, but a swap needs two, so swaps stay refused while
    // this is set.
    MatchCore::GuideInLevelHelper::Instance().SetMovableSquare({ _clickSquare });
    LevelMaskManager& mask = LevelMaskManager::Instance();
    mask.ShowLightSquare(_allLightSquareList);
    mask.ShowHand({ _clickSquare });
}

void ClickSquareGuide::BeforeGuideFinish()
{
    _completeListener.Stop();
    MatchCore::GuideInLevelHelper::Instance().ClearMoveableSquare();
    LevelMaskManager& mask = LevelMaskManager::Instance();
    mask.HideAllLightSquare();
    mask.HideHand();
}

// --- 401

void ClickItemInBattleGuide::Init(const GameDataModule::GuideData& data)
{
    BaseGuide::Init(data);
    // An unreadable level becomes -1, which then serves as "no level" in the comparison of
    // OnEnterLevel.
    _targetLevelId = Level(data.params1, true).value_or(-1);
}

void ClickItemInBattleGuide::OnEnterLevel(int levelAssetId)
{
    if (levelAssetId == _targetLevelId)
        StartGuide();
}

void ClickItemInBattleGuide::StartGuide()
{
    // Looked up before the base start: without a slot the guide does not become Excuting, so
    // Dispatch goes on to the guides behind it and a later level start can try again.
    Engine::Transform* slot = FirstBoosterSlot();
    if (!slot)
        return; // no HUD or no booster slot: the guide keeps waiting
    BaseGuide::StartGuide();
    MatchCore::GuideInLevelHelper::Instance().SetUseItemGuideState(true);
    PointAt(*slot, false);
}

void ClickItemInBattleGuide::GuideFinish()
{
    // Should the base call chain the next guide, in a level that guide starts only after the wait
    // in CheckNextGuideInLevel, so the resets below cannot undo what it sets.
    BaseGuide::GuideFinish();
    MatchCore::GuideInLevelHelper::Instance().SetUseItemGuideState(false);
    HidePointer();
}

// --- 402

void UseLittleHammerInBattleGuide::Init(const GameDataModule::GuideData& data)
{
    BaseGuide::Init(data);
    // The word "null" counts as a missing parameter. The lit list then stays empty, and StartGuide
    // ends the guide as unreachable instead of closing the gate.
    if (data.params2.empty() || data.params2.front() == "null" || data.params1.empty()
        || data.params1.front() == "null")
        return;
    const std::vector<Engine::Vector2Int> squares = Squares(data.params2);
    if (!squares.empty())
        _allLightSquareList.push_back(squares.front());
    _targetItemType = Level(data.params1, true).value_or(-1);
}

void UseLittleHammerInBattleGuide::StartGuide()
{
    BaseGuide::StartGuide();
    // The gate below refuses every move but the booster on the lit square: that square must exist.
    if (_allLightSquareList.empty() || !AllOnBoard(_allLightSquareList)) {
        EndUnreachable("its square is not on the board");
        return;
    }
    // Without an armed booster (the slot opened the shop instead) nothing could end the guide.
    if (!MatchCore::CoreManager::Instance().ActivatedItem()) {
        EndUnreachable("no booster is armed");
        return;
    }
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    // With a target kind of 3, an event carrying 5 is ignored and the guide keeps running.
    _useListener.Listen(Native::GameEvent::UseItemInLevelFinish, [this](const std::any& payload) {
        const int* kind = std::any_cast<int>(&payload);
        if (kind && *kind == _targetItemType)
            CompleteGuide();
    });
    LevelMaskManager& mask = LevelMaskManager::Instance();
    mask.ShowHand(_allLightSquareList);
    mask.ShowLightSquare(_allLightSquareList);
    auto& gate = MatchCore::GuideInLevelHelper::Instance();
    gate.SetUseItemGuideState(true);
    // The two lists work together: this one blocks swaps and power-up taps, the next one names the
    // single square on which the booster may be used.
    gate.SetMovableSquare({ kNoSquare });
    gate.SetSingleExplodOnlyClickPos(_allLightSquareList);
}

void UseLittleHammerInBattleGuide::GuideFinish()
{
    BaseGuide::GuideFinish();
    _useListener.Stop();
    auto& gate = MatchCore::GuideInLevelHelper::Instance();
    // Both square lists have to go, or the board would keep refusing ordinary moves after the
    // guide.
    gate.ClearMoveableSquare();
    gate.ClearSingleExplodOnlyClickPosList();
    LevelMaskManager& mask = LevelMaskManager::Instance();
    mask.HideHand();
    mask.HideAllLightSquare();
    gate.SetUseItemGuideState(false);
}

} // namespace HotfixModule
