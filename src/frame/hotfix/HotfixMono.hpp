#pragma once

#include "engine/scene/ObjectRef.hpp"
#include "frame/hotfix/IMono.hpp"

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace HotfixModule {

// The base of every window and widget of the hot-update layer: a plain object that owns one scene
// object and is pumped once registered. Make it with std::make_shared: the pump shares ownership
// of every registered object until it destroys it. The scene object is held by a checked handle,
// so a scene object destroyed elsewhere reads as not loaded. Main thread only.
class HotfixMono : public IMono, public std::enable_shared_from_this<HotfixMono> {
public:
    using LoadCallback = std::function<void()>;

    HotfixMono() = default;
    HotfixMono(const HotfixMono&) = delete;
    HotfixMono& operator=(const HotfixMono&) = delete;
    ~HotfixMono() override = default;

    // The owned scene object, or nullptr when none is kept or it has gone.
    Engine::GameObject* sceneObject() const { return sceneObject_.Get(); }
    // The owned scene object's transform, or nullptr.
    Engine::Transform* transform() const;

    // Destruction was asked for; the pump destroys the object on its next frame pass.
    bool IsWillDestroy() const { return isWillDestroy_; }
    bool IsLoaded() const { return sceneObject() != nullptr; }
    // Loaded and active itself. Setting it (de)activates the scene object; without one it does nothing.
    bool IsVisible() const;
    void IsVisible(bool visible);

    // Keeps `go` (nothing more when it is nullptr), re-parents it under `parent` when given and,
    // with `uniformTrans`, resets its local position to zero, scale to one and rotation to none.
    void SetSceneObject(Engine::GameObject* go, bool uniformTrans, Engine::Transform* parent = nullptr);

    // Empty; a subclass that builds its scene object itself does it here.
    virtual void Load() { }
    // Init() with data that the base ignores.
    virtual void Init(std::any data);
    // Registers with the pump, then GetChild(). An object initialised twice is registered twice.
    void Init() override;
    // Empty; subclasses find their child elements here.
    virtual void GetChild() { }
    void Show(std::any data) override;
    void Hide() override;
    void FrameUpdate() override { }
    void LateFrameUpdate() override { }
    void PhysicsStepUpdate() override { }
    // Marks the object for destruction and hides it when it is visible.
    void Destroy() override;

    // Instantiates the template at `objPath` for this object and, when there is one, keeps it
    // (SetSceneObject), Init()s, then runs `callback` when given. A missing template creates
    // nothing and stops without a word from here. `permanent` asks the asset loader to keep the
    // template through a release of all assets.
    virtual void Load(Engine::Transform* parent, const std::string& objPath, bool uniformTrans,
        bool permanent, LoadCallback callback);
    // The same from the built-in resources of the package folder.
    virtual void LoadFromLocal(
        Engine::Transform* parent, const std::string& objPath, bool uniformTrans, LoadCallback callback);
    // Hands a loaded object to ProcessLoadResult.
    virtual void LoadCompleted(Engine::GameObject* obj) { ProcessLoadResult(obj); }
    // Empty in the base.
    virtual void ProcessLoadResult(Engine::GameObject* /*obj*/) { }

    // Destroy() unless already marked, then destroys the scene object (it is not pooled) and
    // forgets it. Called by the pump.
    void DestroyImmediately();
    // Show(data) when `isActive`, otherwise Hide().
    void SetActive(bool isActive, std::any data = {});

private:
    void Attach(
        Engine::GameObject* go, Engine::Transform* parent, bool uniformTrans, const LoadCallback& callback);

    Engine::ObjectRef sceneObject_;
    bool isWillDestroy_ = false;
};

} // namespace HotfixModule
