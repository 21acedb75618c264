/*
 * Adapts the board code to the interface that the level scene works with: calls go on to
 * CoreManager, CoreTool and the other board services, and ints and std::any boxes are turned into
 * board types on the way. It keeps no state of its own. Init has to come first, since it equips
 * CoreManager.
 */
#include "board/level/LevelFlow.hpp"

#include "board/data/CoreTool.hpp"
#include "board/data/StartLevelData.hpp"
#include "board/effects/SpriteManager.hpp"
#include "board/field/Field.hpp"
#include "board/goalfly/LevelTargetAnim.hpp"
#include "board/goalfly/LevelTargetAnimTool.hpp"
#include "board/goals/DoLevelTargetArgs.hpp"
#include "board/input/GuideHelper.hpp"
#include "board/level/BaseItem.hpp"
#include "board/level/CoreManager.hpp"
#include "board/winafteraward/WinAfterAwardOperation.hpp"
#include "frame/startup/ServiceSlot.hpp"

#include <memory>
#include <utility>

namespace MatchCore {

void LevelFlow::Register()
{
    ServiceSlot<ILevelFlow>::Register(std::make_shared<LevelFlow>());
}

void LevelFlow::Init(std::function<void()> initFinish)
{
    // Set before Init, so it is already in place when initFinish runs.
    CoreManager::Instance().SetWinAfterAward(std::make_shared<WinAfterAward::WinAfterAwardOperation>());
    CoreManager::Instance().Init(std::move(initFinish));
}

void LevelFlow::InitLevel(const std::any& startLevelData)
{
    // The pointer form of any_cast gives null on a type mismatch instead of throwing.
    CoreManager::Instance().InitLevel(std::any_cast<StartLevelData>(&startLevelData));
}

void LevelFlow::StartLevel()
{
    CoreManager::Instance().StartLevel();
}

void LevelFlow::ClearLevel()
{
    CoreManager::Instance().ClearLevel();
}

void LevelFlow::EnterLevel(int level, bool showLoadingImage)
{
    CoreTool::EnterLevel(level, showLoadingImage);
}

std::any LevelFlow::NewStartLevelData(int levelID)
{
    StartLevelData data;
    data.LevelID = levelID;
    return data;
}

std::shared_ptr<const Engine::Sprite> LevelFlow::LevelTargetSprite(int levelTargetType)
{
    return SpriteManager::Instance().GetLevelTargetSprite(static_cast<LevelTargetType>(levelTargetType));
}

int LevelFlow::ActivatedItemType()
{
    const std::shared_ptr<BaseItem>& item = CoreManager::Instance().ActivatedItem();
    // 0 is the answer when no item is activated.
    return item ? static_cast<int>(item->ItemType()) : 0;
}

bool LevelFlow::IsLevelGuideRunning()
{
    return GuideHelper::Instance().CurLevelGuideState() != CurLevelGuideState::NoneGudie;
}

bool LevelFlow::UseFreeItem(int itemEffectType)
{
    Field* field = CoreManager::Instance().CurrentField();
    const std::shared_ptr<BaseItem> item = CoreTool::GetItem(static_cast<ItemEffectType>(itemEffectType), -1);
    // Nothing has been executed yet at this point, so false means the board is unchanged by the
    // item.
    if (!item || !field)
        return false;
    item->Execute(*field);
    return true;
}

std::optional<int> LevelFlow::FlyingLevelTarget(const std::any& change)
{
    const auto* args = std::any_cast<DoLevelTargetArgs>(&change);
    // A change that asks for no animation is answered like a box of another type. FlyLevelTarget
    // does not look at useAnim, so the caller learns it here.
    if (!args || !args->useAnim)
        return std::nullopt;
    return args->levelTargetType;
}

void LevelFlow::FlyLevelTarget(const std::any& change, Engine::Vector3 endPos, std::function<void()> onLanded)
{
    const auto* args = std::any_cast<DoLevelTargetArgs>(&change);
    LevelTargetAnim* flight = args ? LevelTargetAnimTool::Instance().Spwan() : nullptr;
    if (!flight) {
        // Without a flight the target counts as landed at once, so a caller waiting for onLanded
        // still goes on.
        if (onLanded)
            onLanded();
        return;
    }
    flight->Set(static_cast<LevelTargetType>(args->levelTargetType), *args, endPos, std::move(onLanded));
}

} // namespace MatchCore
