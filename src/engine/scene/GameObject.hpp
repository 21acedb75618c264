#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Transform.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class SceneGraph;

// A scene object: a name, an active flag, a render layer, a transform and components. Objects
// are made and owned by the SceneGraph (CreateGameObject, or a template's Instantiate) and go
// away only in the end-of-frame flush after Destroy. Keep an ObjectRef, not a pointer, across
// frames. Main thread only.
class GameObject final {
public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The object's own flag, and whether it and every ancestor are active. SetActive runs the
    // Awake / OnEnable / OnDisable hooks of every object whose activeInHierarchy changes, at once.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Render layer 0..31 (see Layers); other values are refused and logged. Not inherited.
    int layer() const { return layer_; }
    void SetLayer(int layer);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    SceneGraph& scene() const { return scene_; }

    // Whether the object survives SceneGraph::ReloadScene; only a root's flag counts (a child
    // goes with its root).
    bool isDontDestroyOnLoad() const { return dontDestroyOnLoad_; }
    // True from Destroy of this object or an ancestor until the flush removes it.
    bool isDestroyRequested() const;

    // Adds a new T (constructed from `args`) and returns it, owned by this object; never null.
    // On an object active in the hierarchy, Awake and OnEnable run before this returns.
    template <class T, class... Args> T* AddComponent(Args&&... args);

    // The first component that is a T, in the order they were added; nullptr when none.
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // The first T on this object or a descendant, depth first in sibling order. Objects that are
    // not active in the hierarchy (and their subtrees) are skipped unless `includeInactive`.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Shorthands for the current Runtime's SceneGraph (see there).
    static GameObject* Find(std::string_view nameOrPath);
    static void Destroy(GameObject* object);
    static void DontDestroyOnLoad(GameObject* object);

private:
    friend class SceneGraph;
    friend class Transform;
    friend class ObjectRef;
    GameObject(SceneGraph& scene, std::uint32_t id, std::uint32_t generation, std::string name);

    Component* Attach(std::unique_ptr<Component> component);
    // Calls visit(component) for each component of this subtree as GetComponentInChildren walks
    // it, until visit returns true.
    template <class Visit> bool VisitComponentsInChildren(bool includeInactive, Visit&& visit) const;

    SceneGraph& scene_;
    std::uint32_t id_;
    std::uint32_t generation_;
    std::string name_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dontDestroyOnLoad_ = false;
    bool destroyRequested_ = false;
    bool dying_ = false;
};

template <class T, class... Args> T* GameObject::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T> T* GameObject::GetComponent() const
{
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()))
            return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> found;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()))
            found.push_back(t);
    return found;
}

template <class Visit> bool GameObject::VisitComponentsInChildren(bool includeInactive, Visit&& visit) const
{
    if (!includeInactive && !activeInHierarchy_)
        return false;
    for (const auto& c : components_)
        if (visit(c.get()))
            return true;
    for (const Transform* child : transform_.children_)
        if (child->owner_.VisitComponentsInChildren(includeInactive, visit))
            return true;
    return false;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    T* found = nullptr;
    VisitComponentsInChildren(
        includeInactive, [&](Component* c) { return (found = dynamic_cast<T*>(c)) != nullptr; });
    return found;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    VisitComponentsInChildren(includeInactive, [&](Component* c) {
        if (auto* t = dynamic_cast<T*>(c))
            found.push_back(t);
        return false;
    });
    return found;
}

} // namespace Engine
