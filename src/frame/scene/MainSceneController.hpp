#pragma once

#include "frame/scene/BaseSceneController.hpp"

// The main map: its music, and the main window once the scene may show.
class MainSceneController final : public BaseSceneController {
public:
    MainSceneController()
        : BaseSceneController("MainScene")
    {
    }

    SceneEnum GetSceneEnum() const override { return SceneEnum::MainScene; }
    // Plays "BGM1", sets the time scale to 1, then InitFinish.
    void Init() override;
    // Runs InitSceneFinish when set.
    void InitFinish() override;
    // Opens the main window (UIWindows MainWindow) through the bridge.
    void ShowScene() override;
    // Stops the music at once.
    void Exit() override;
};
