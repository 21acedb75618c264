#pragma once

#include "frame/scene/ILevelFlow.hpp"

namespace MatchCore {

// The level controller and CoreTool's level hand-over as the frame's level scene sees them.
// Main thread only.
class LevelFlow final : public ILevelFlow {
public:
    // Installs a LevelFlow in ServiceSlot<ILevelFlow> of the current Runtime. Called once at
    // start-up, before the level scene opens.
    static void Register();

    void Init(std::function<void()> initFinish) override;
    // `startLevelData` holds a StartLevelData; an empty or other box counts as no data.
    void InitLevel(const std::any& startLevelData) override;
    void StartLevel() override;
    void ClearLevel() override;
    void EnterLevel(int level, bool showLoadingImage) override;
    // A boxed StartLevelData.
    std::any NewStartLevelData(int levelID) override;
    std::shared_ptr<const Engine::Sprite> LevelTargetSprite(int levelTargetType) override;
    int ActivatedItemType() override;
    bool IsLevelGuideRunning() override;
    bool UseFreeItem(int itemEffectType) override;
    // `change` holds a DoLevelTargetArgs.
    std::optional<int> FlyingLevelTarget(const std::any& change) override;
    void FlyLevelTarget(
        const std::any& change, Engine::Vector3 endPos, std::function<void()> onLanded) override;
};

} // namespace MatchCore
