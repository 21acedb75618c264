#pragma once

#include "frame/scene/ILevelFlow.hpp"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace SceneTestSupport {

// A level flow that writes what it is asked to a trace; Init's callback is kept for the test.
class RecordingLevelFlow final : public ILevelFlow {
public:
    explicit RecordingLevelFlow(std::vector<std::string>& trace)
        : trace_(trace)
    {
    }

    void Init(std::function<void()> initFinish) override
    {
        trace_.push_back("level.Init");
        pendingInitFinish = std::move(initFinish);
    }
    void InitLevel(const std::any& startLevelData) override
    {
        const int* level = std::any_cast<int>(&startLevelData);
        trace_.push_back("level.InitLevel " + std::to_string(level ? *level : -1));
    }
    void StartLevel() override { trace_.push_back("level.StartLevel"); }
    void ClearLevel() override { trace_.push_back("level.ClearLevel"); }
    void EnterLevel(int level, bool showLoadingImage) override
    {
        trace_.push_back("level.EnterLevel " + std::to_string(level) + (showLoadingImage ? " mask" : ""));
    }
    // The level's data in these tests is the level number itself.
    std::any NewStartLevelData(int levelID) override { return levelID; }
    std::shared_ptr<const Engine::Sprite> LevelTargetSprite(int) override { return nullptr; }
    int ActivatedItemType() override { return 0; }
    bool IsLevelGuideRunning() override { return false; }
    bool UseFreeItem(int) override { return false; }
    std::optional<int> FlyingLevelTarget(const std::any&) override { return std::nullopt; }
    void FlyLevelTarget(const std::any&, Engine::Vector3, std::function<void()> onLanded) override
    {
        if (onLanded)
            onLanded();
    }

    std::function<void()> pendingInitFinish;

private:
    std::vector<std::string>& trace_;
};

} // namespace SceneTestSupport
