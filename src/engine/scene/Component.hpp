#pragma once

#include <cstdint>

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
// Components of one phase run in creation order. A component is called only for the phases it
// overrides: the base's FixedUpdate, Update and LateUpdate do nothing but tell the scene graph,
// on their first call, that the component need not be called for that phase again.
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
    virtual void FixedUpdate() { absentPhases_ |= kFixedUpdateList; }
    virtual void Update() { absentPhases_ |= kUpdateList; }
    virtual void LateUpdate() { absentPhases_ |= kLateUpdateList; }
    virtual void OnDisable() { }
    virtual void OnDestroy() { }
    virtual void OnApplicationQuit() { }

private:
    friend class GameObject;
    friend class SceneGraph;

    // The scene graph's ordered lists (SceneGraph::OrderedList) this component can be in.
    static constexpr std::uint8_t kStartList = 1;
    static constexpr std::uint8_t kFixedUpdateList = 2;
    static constexpr std::uint8_t kUpdateList = 4;
    static constexpr std::uint8_t kLateUpdateList = 8;

    GameObject* gameObject_ = nullptr;
    std::uint64_t serial_ = 0; // creation order in its scene graph
    std::uint8_t lists_ = 0; // the lists that hold it now
    std::uint8_t absentPhases_ = 0; // the phase lists it need not be in (base hook found)
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool started_ = false;
};

} // namespace Engine
