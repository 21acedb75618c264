#pragma once

#include "frame/scene/BaseSceneController.hpp"

// The start scene: runs the start-up chain and, when it ends, switches to the main map.
class StartSceneController final : public BaseSceneController {
public:
    StartSceneController()
        : BaseSceneController("StartScene")
    {
    }

    SceneEnum GetSceneEnum() const override { return SceneEnum::StartScene; }
    // GameManager.Init with GameInitFinish as the chain's callback.
    void Init() override;
    // GameManager.ReStart with the same callback.
    void Reload() override;
    // The chain's callback: PreLoadAssets, then InitFinish.
    void GameInitFinish();
    // Creates "MainSceneController" by name, lets it show itself when ready and switches to it.
    void InitFinish() override;
};
