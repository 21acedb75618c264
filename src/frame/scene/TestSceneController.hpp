#pragma once

#include "frame/scene/BaseSceneController.hpp"

// The level-testing scene, reached only by a caller that names it; it reports itself as the level
// scene.
class TestSceneController final : public BaseSceneController {
public:
    TestSceneController()
        : BaseSceneController("TestScene")
    {
    }

    SceneEnum GetSceneEnum() const override { return SceneEnum::GameScene; }
    // Only the level scene's cameras.
    void Init() override;
    // GameManager.ReStart with GameInitFinish as the chain's callback, then the level scene's cameras.
    void Reload() override;
    // PreLoadAssets, then the empty InitFinish.
    void GameInitFinish();
};
