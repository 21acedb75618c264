#pragma once

#include "engine/invoke/Invoker.hpp"
#include "frame/runtime/MonoSingleton.hpp"
#include "frame/scene/BaseSceneController.hpp"

#include <memory>
#include <optional>

// Switches the logical scenes. When it wakes it makes a new StartSceneController current and
// launches the game 0.2 s of game time later. Main thread only.
class MacroSceneManager final : public MonoSingleton<MacroSceneManager> {
public:
    static constexpr float kLaunchDelay = 0.2f;

    // The current logical scene; shared with whoever else holds it.
    const std::shared_ptr<BaseSceneController>& CurrentSceneCtrl() const { return CurrentSceneCtrl_; }

    // Initialises the analytics, then Init of the current controller.
    void LaunchGame();
    // The logical switch: logs "LoadScene", Exit of the current controller, makes `sceneController`
    // current and Inits it.
    void Load(std::shared_ptr<BaseSceneController> sceneController);
    // The switch with an engine-scene reload (an account switch): logs "LoadScene", Exit of the
    // current controller and reloads the scene; in the next frame logs the scene's name, makes
    // `sceneController` current and Inits it. Persistent managers survive the reload.
    void LoadScene(std::shared_ptr<BaseSceneController> sceneController);
    // After a network error: Exit of the current controller, so nothing of it keeps running, then
    // a new StartSceneController is made current and Reloaded (the restart chain).
    void Restart();

    // The current controller's scene; none before the first controller exists.
    std::optional<SceneEnum> GetCurSceneEnum() const;
    // A level is being played: the current controller reports GameScene.
    bool IsInLevelScene() const;

protected:
    void InitByAwake() override;
    void OnDestroy() override;

private:
    void MakeCurrent(std::shared_ptr<BaseSceneController> sceneController);
    void ExitCurrent();

    std::shared_ptr<BaseSceneController> CurrentSceneCtrl_;
    Engine::Invoker::InvokeId pending_ = 0;
};
