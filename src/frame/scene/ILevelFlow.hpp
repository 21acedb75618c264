#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>

namespace Engine {
struct Sprite;
struct Vector3;
} // namespace Engine

// What the frame asks of the level flow: the level controller CoreManager and the level hand-over
// of CoreTool. The level subsystem registers its implementation at start-up
// (ServiceSlot<ILevelFlow>). Main thread only.
class ILevelFlow {
public:
    virtual ~ILevelFlow() = default;

    // CoreManager.Init: prepares the level controller; `initFinish` runs when it is ready, which
    // may be after this returns.
    virtual void Init(std::function<void()> initFinish) = 0;
    // CoreManager.InitLevel with the level scene's data (the level subsystem's StartLevelData).
    virtual void InitLevel(const std::any& startLevelData) = 0;
    // CoreManager.StartLevel and CoreManager.ClearLevel.
    virtual void StartLevel() = 0;
    virtual void ClearLevel() = 0;
    // CoreTool.EnterLevel: sends the start-level request; with `showLoadingImage` also the mask.
    virtual void EnterLevel(int level, bool showLoadingImage) = 0;
    // The level scene's data for `levelID` without pre-level boosters (a boxed StartLevelData).
    virtual std::any NewStartLevelData(int levelID) = 0;
    // The picture of a goal kind (a LevelTargetType number), or none.
    virtual std::shared_ptr<const Engine::Sprite> LevelTargetSprite(int levelTargetType) = 0;
    // The kind (an ItemEffectType number) of the booster armed on the board; 0 for none.
    virtual int ActivatedItemType() = 0;
    // An in-level guide holds the board (boosters and the options wait).
    virtual bool IsLevelGuideRunning() = 0;
    // A booster of `itemEffectType` (an ItemEffectType number) fired at once on the board in play,
    // free and uncounted; false when the kind has no booster or no board is in play.
    virtual bool UseFreeItem(int itemEffectType) = 0;
    // The goal kind (a LevelTargetType number) of a goal change, the payload of the game event
    // UpdateLevelTarget, when its icon is to fly to the goal display; none otherwise.
    virtual std::optional<int> FlyingLevelTarget(const std::any& change) = 0;
    // Flies that change's icon from where it was collected to `endPos` (scene units) on one of the
    // level's pooled flights; `onLanded` runs when it lands (not when the level is cleared first).
    virtual void FlyLevelTarget(
        const std::any& change, Engine::Vector3 endPos, std::function<void()> onLanded)
        = 0;
};
