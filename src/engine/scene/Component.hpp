#pragma once

namespace Engine {

class GameObject;
class Transform;

// The base of every behaviour attached to a scene object. A component is owned by its object
// (GameObject::AddComponent) and lives exactly as long as it; there is no removal of a single
// component. "Live" below means: enabled, on an object that is active in the hierarchy.
//
// Hook calls, all on the main thread; an exception escaping a hook is logged and goes no further:
// - Awake: once, when the component is added to an object active in the hierarchy, else when the
//   object first becomes active in the hierarchy. Runs whether or not the component is enabled.
// - OnEnable: each time the component becomes live (right after Awake the first time).
// - OnDisable: each time it stops being live (disabled, object or an ancestor deactivated, or
//   destroyed), only after a matching OnEnable.
// - Start: once, before the first FixedUpdate or Update the component gets: at the start of the
//   next frame for a component that became live during or between frames, or before Update when it
//   became live during this frame's fixed steps. A component that is not live waits.
// - FixedUpdate: once per fixed step (Time::FixedDeltaTime game seconds) while live and started.
// - Update, LateUpdate: once per frame while live and started; LateUpdate after every Update.
// - OnDestroy: once, in the end-of-frame flush that destroys the object (after OnDisable), only
//   when Awake ran.
// - OnApplicationQuit: once, when the main loop quits, on live components, before the scene goes.
// Components of one phase run in creation order.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The owning object and its transform. Not available in the constructor (asserts).
    GameObject& gameObject() const;
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    // Enables or disables the component; OnEnable / OnDisable follow at once when this changes
    // whether it is live.
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable.
    bool isActiveAndEnabled() const { return live_; }

protected:
    virtual void Awake() { }
    virtual void OnEnable() { }
    virtual void Start() { }
    virtual void FixedUpdate() { }
    virtual void Update() { }
    virtual void LateUpdate() { }
    virtual void OnDisable() { }
    virtual void OnDestroy() { }
    virtual void OnApplicationQuit() { }

private:
    friend class GameObject;
    friend class SceneGraph;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool started_ = false;
};

} // namespace Engine
