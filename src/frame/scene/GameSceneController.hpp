#pragma once

#include "frame/scene/BaseSceneController.hpp"

#include <any>

class ILevelFlow;

// The level scene: initialises the level controller, opens the in-level HUD and starts the level;
// leaving it stops everything the level left running.
class GameSceneController final : public BaseSceneController {
public:
    GameSceneController()
        : BaseSceneController("GameScene")
    {
    }

    SceneEnum GetSceneEnum() const override { return SceneEnum::GameScene; }
    // Keeps the level to play (the level subsystem's StartLevelData).
    void SetData(std::any data) override { _StartLevelData = std::move(data); }
    // Initialises the level controller with InitFinish as its callback, then plays "game_music_2".
    void Init() override;
    // Runs InitSceneFinish when set.
    void InitFinish() override;
    // Opens the HUD (UIWindows LevelWindow), starts the kept level, shows the banner of ads row
    // 5000 and sends GameSceneLoadFinish.
    void ShowScene() override;
    // In this order: every delayed action and scheduler routine, every tween, every pop-up, the
    // level, then the music with its fade.
    void Exit() override;

    // The level controller, or nullptr while the level subsystem has not registered it.
    static ILevelFlow* LevelMgr();

private:
    std::any _StartLevelData;
};
