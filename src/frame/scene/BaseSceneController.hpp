#pragma once

#include "engine/reflect/Object.hpp"
#include "frame/scene/SceneEnum.hpp"

#include <any>
#include <functional>
#include <memory>
#include <string>

// One logical scene (start, main map, level, test), made current by MacroSceneManager: switching
// calls Exit on the old controller, then Init on the new one. Controllers are made by type name
// (the scene name followed by "Controller") through the TypeRegistry and shared with the scene
// manager while current. Main thread only.
class BaseSceneController : public Engine::Object, public std::enable_shared_from_this<BaseSceneController> {
public:
    explicit BaseSceneController(std::string sceneName)
        : SceneName(std::move(sceneName))
    {
    }

    // The engine scene that belongs to the controller.
    const std::string SceneName;
    // Run by the controller when its initialisation is complete; set by whoever creates it.
    std::function<void()> InitSceneFinish;

    virtual SceneEnum GetSceneEnum() const = 0;
    // When the controller becomes current.
    virtual void Init() { }
    // The scene's data, before Init (for the level scene, the level to play).
    virtual void SetData(std::any /*data*/) { }
    virtual void InitFinish() { }
    // When the transition allows the scene to show itself.
    virtual void ShowScene() { }
    // Instead of Init, when a network-error restart makes a new start controller current.
    virtual void Reload() { }
    // When another controller replaces this one.
    virtual void Exit() { }
    virtual void PreLoadAssets() { }
    virtual void ReleaseAssets() { }

    // The controller of `sceneName` made by its type name (the scene name followed by
    // "Controller"); nullptr, logged, when no such controller is registered.
    static std::shared_ptr<BaseSceneController> CreateByName(const std::string& sceneName);
    // Sets InitSceneFinish to this controller's ShowScene.
    void ShowSceneWhenReady();

protected:
    // A callback that runs `call` on this controller while it still exists.
    template <class Self> std::function<void()> Later(void (Self::*call)())
    {
        std::weak_ptr<BaseSceneController> weak = weak_from_this();
        return [weak, call] {
            if (auto self = weak.lock())
                (static_cast<Self&>(*self).*call)();
        };
    }
};
