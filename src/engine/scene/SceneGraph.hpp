#pragma once

#include "engine/scene/ObjectRef.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class Runtime;
class Transform;

// A Runtime service that owns every scene object. Objects are created at once and destroyed only
// in FlushDestroyed, which the main loop runs at the very end of each frame; until then a
// destroyed object stays usable and found. Component hooks run in creation order. Main thread only.
//
// When the Runtime goes away the remaining objects are freed without hooks; MainLoop::Quit is
// what runs OnApplicationQuit, OnDisable and OnDestroy for a whole scene.
class SceneGraph final {
public:
    enum class Phase { FixedUpdate, Update, LateUpdate };

    SceneGraph();
    ~SceneGraph();
    SceneGraph(const SceneGraph&) = delete;
    SceneGraph& operator=(const SceneGraph&) = delete;

    static SceneGraph& Instance();

    // A new active object on layer 0 with identity local placement: a root, or the last child of
    // `parent`. Owned by the graph; never null.
    GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);

    // The first object active in the hierarchy with that name, depth first over the roots in
    // order. A name with "/" is a path: its first step names an active root, the rest is
    // Transform::Find below it, and the object found must be active in the hierarchy.
    // A leading "/" is allowed. nullptr when none.
    GameObject* Find(std::string_view nameOrPath) const;

    // Marks the object and its subtree for destruction in this frame's flush. nullptr and a
    // second call are ignored.
    void Destroy(GameObject* object);
    // Keeps `object` through ReloadScene (see GameObject::isDontDestroyOnLoad).
    void DontDestroyOnLoad(GameObject* object);
    // Marks every root that is not DontDestroyOnLoad for destruction in this frame's flush.
    // Objects created after the call are not affected.
    void ReloadScene();

    // A snapshot of the roots in sibling order.
    std::vector<GameObject*> Roots() const;
    // Live objects, those waiting for the flush included.
    std::size_t ObjectCount() const { return objectCount_; }

    // The object behind a handle's id and generation, or nullptr when it is gone.
    GameObject* Resolve(std::uint32_t id, std::uint32_t generation) const
    {
        if (id == 0 || id > slots_.size())
            return nullptr;
        const Slot& slot = slots_[id - 1];
        return slot.generation == generation ? slot.object.get() : nullptr;
    }
    // The graph of the current Runtime, or nullptr when it has none (yet); handles reach it here.
    static SceneGraph* Current() { return current_; }

    // --- main loop only
    // Start for every live component not yet started (those that exist at the call).
    void RunStart();
    // One phase's hook for every live, started component that exists at the call.
    void RunPhase(Phase phase);
    // OnApplicationQuit for every live component.
    void RunApplicationQuit();
    // Destroys what Destroy marked: OnDisable, then OnDestroy, for each object of each marked
    // subtree, parents before children; then frees them. Objects marked by those hooks go too.
    void FlushDestroyed();
    // Marks every root (DontDestroyOnLoad ones too) and flushes.
    void DestroyAll();

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    struct Slot {
        std::unique_ptr<GameObject> object;
        std::uint32_t generation = 1;
    };

    // Brings `object`'s subtree's activeInHierarchy up to date and runs the hooks that follow.
    void RefreshActive(GameObject& object);
    void Propagate(GameObject& object, bool parentActive);
    // Runs Awake / OnEnable / OnDisable as the component's state now asks.
    void SyncComponent(Component& component);
    // Runs one hook inside the exception boundary; `hookName` names it in the log line.
    static void CallHook(Component& component, void (Component::*hook)(), const char* hookName);
    void Register(Component& component);
    // Puts `component` into and takes it out of the start and phase lists as its state now asks:
    // the start list holds the live components not yet started, each phase list the live,
    // started ones whose hook for the phase is their own.
    void UpdateLists(Component& component);
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
    void Free(const std::vector<GameObject*>& dying);

    static SceneGraph* current_;

    // Components in creation order. A walk goes by `next`, which insertions and removals during
    // the walk keep pointing at the same component, so the walk sees each member once.
    struct OrderedList {
        std::vector<Component*> items;
        std::size_t next = 0;
        void Insert(Component& component);
        void Erase(const Component& component);
    };
    // The list for one of Component's list bits.
    OrderedList& List(std::uint8_t bit);

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Transform*> roots_;
    std::vector<Component*> components_;
    OrderedList startList_;
    OrderedList fixedUpdateList_;
    OrderedList updateList_;
    OrderedList lateUpdateList_;
    std::uint64_t nextSerial_ = 1;
    std::vector<GameObject*> pendingDestroy_;
    std::size_t objectCount_ = 0;
    bool flushing_ = false;
};

} // namespace Engine
