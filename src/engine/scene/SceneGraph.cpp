#include "engine/scene/SceneGraph.hpp"

#include "engine/core/CallGuarded.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/TypeName.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <typeinfo>

namespace Engine {
namespace {

GameObject* FindInSubtree(const Transform& at, std::string_view name)
{
    GameObject& object = at.gameObject();
    if (!object.activeInHierarchy())
        return nullptr;
    if (object.name() == name)
        return &object;
    for (int i = 0; i < at.childCount(); ++i)
        if (GameObject* found = FindInSubtree(*at.GetChild(i), name))
            return found;
    return nullptr;
}
} // namespace

SceneGraph& SceneGraph::Instance()
{
    return Service<SceneGraph>();
}

SceneGraph* SceneGraph::current_ = nullptr;

SceneGraph::SceneGraph()
{
    current_ = this;
}

SceneGraph::~SceneGraph()
{
    if (current_ == this)
        current_ = nullptr;
    // Components may look at their object while they go: free components before objects.
    for (auto& slot : slots_)
        if (slot.object)
            slot.object->components_.clear();
}

GameObject* SceneGraph::CreateGameObject(std::string name, GameObject* parent)
{
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.object.reset(new GameObject(*this, index + 1, slot.generation, std::move(name)));
    ++objectCount_;
    GameObject* object = slot.object.get();
    roots_.push_back(&object->transform_);
    if (parent)
        object->transform_.SetParent(&parent->transform_, false);
    return object;
}

GameObject* SceneGraph::Find(std::string_view nameOrPath) const
{
    if (nameOrPath.starts_with('/'))
        nameOrPath.remove_prefix(1);
    const std::size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (const Transform* root : roots_)
            if (GameObject* found = FindInSubtree(*root, nameOrPath))
                return found;
        return nullptr;
    }
    const std::string_view first = nameOrPath.substr(0, slash);
    for (const Transform* root : roots_) {
        if (root->gameObject().name() != first || !root->gameObject().activeInHierarchy())
            continue;
        if (Transform* found = root->Find(nameOrPath.substr(slash + 1)))
            if (found->gameObject().activeInHierarchy())
                return &found->gameObject();
    }
    return nullptr;
}

void SceneGraph::Destroy(GameObject* object)
{
    if (!object || object->destroyRequested_ || object->dying_)
        return;
    object->destroyRequested_ = true;
    pendingDestroy_.push_back(object);
}

void SceneGraph::DontDestroyOnLoad(GameObject* object)
{
    if (object)
        object->dontDestroyOnLoad_ = true;
}

void SceneGraph::ReloadScene()
{
    for (Transform* root : std::vector<Transform*>(roots_))
        if (!root->gameObject().dontDestroyOnLoad_)
            Destroy(&root->gameObject());
}

std::vector<GameObject*> SceneGraph::Roots() const
{
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (Transform* root : roots_)
        roots.push_back(&root->gameObject());
    return roots;
}

void SceneGraph::CallHook(Component& component, void (Component::*hook)(), const char* hookName)
{
    CallGuarded([&] { (component.*hook)(); },
        [&] {
            return std::string(hookName) + " of " + TypeName(typeid(component)) + " on \""
                + component.gameObject().name() + "\"";
        });
}

void SceneGraph::RefreshActive(GameObject& object)
{
    const Transform* parent = object.transform_.parent_;
    Propagate(object, parent ? parent->gameObject().activeInHierarchy_ : true);
}

void SceneGraph::Propagate(GameObject& object, bool parentActive)
{
    const bool active = parentActive && object.activeSelf_;
    if (active == object.activeInHierarchy_)
        return;
    object.activeInHierarchy_ = active;
    // Hooks may add components or move children; walk by index and over a snapshot.
    for (std::size_t i = 0; i < object.components_.size(); ++i)
        SyncComponent(*object.components_[i]);
    const std::vector<Transform*> children = object.transform_.children_;
    for (Transform* child : children)
        if (child->parent_ == &object.transform_)
            Propagate(child->gameObject(), object.activeInHierarchy_);
}

void SceneGraph::SyncComponent(Component& c)
{
    GameObject& object = *c.gameObject_;
    if (object.dying_)
        return;
    if (object.activeInHierarchy_ && !c.awoken_) {
        c.awoken_ = true;
        CallHook(c, &Component::Awake, "Awake");
    }
    // Awake may have changed the state: read it again.
    const bool live = object.activeInHierarchy_ && c.enabled_ && !object.dying_;
    if (live && !c.live_) {
        c.live_ = true;
        UpdateLists(c);
        CallHook(c, &Component::OnEnable, "OnEnable");
    } else if (!live && c.live_) {
        c.live_ = false;
        UpdateLists(c);
        CallHook(c, &Component::OnDisable, "OnDisable");
    }
}

void SceneGraph::Register(Component& component)
{
    component.serial_ = nextSerial_++;
    components_.push_back(&component);
}

SceneGraph::OrderedList& SceneGraph::List(std::uint8_t bit)
{
    switch (bit) {
    case Component::kStartList:
        return startList_;
    case Component::kFixedUpdateList:
        return fixedUpdateList_;
    case Component::kUpdateList:
        return updateList_;
    default:
        return lateUpdateList_;
    }
}

void SceneGraph::OrderedList::Insert(Component& component)
{
    auto at = std::lower_bound(items.begin(), items.end(), component.serial_,
        [](const Component* c, std::uint64_t serial) { return c->serial_ < serial; });
    const auto index = static_cast<std::size_t>(at - items.begin());
    items.insert(at, &component);
    if (index < next)
        ++next;
}

void SceneGraph::OrderedList::Erase(const Component& component)
{
    auto at = std::lower_bound(items.begin(), items.end(), component.serial_,
        [](const Component* c, std::uint64_t serial) { return c->serial_ < serial; });
    assert(at != items.end() && *at == &component);
    const auto index = static_cast<std::size_t>(at - items.begin());
    items.erase(at);
    if (index < next)
        --next;
}

void SceneGraph::UpdateLists(Component& c)
{
    std::uint8_t wanted = 0;
    if (c.live_)
        wanted = c.started_ ? static_cast<std::uint8_t>(
                     (Component::kFixedUpdateList | Component::kUpdateList | Component::kLateUpdateList)
                     & ~c.absentPhases_)
                            : Component::kStartList;
    const std::uint8_t changed = wanted ^ c.lists_;
    if (changed == 0)
        return;
    for (std::uint8_t bit : { Component::kStartList, Component::kFixedUpdateList, Component::kUpdateList,
             Component::kLateUpdateList }) {
        if (!(changed & bit))
            continue;
        if (wanted & bit)
            List(bit).Insert(c);
        else
            List(bit).Erase(c);
    }
    c.lists_ = wanted;
}

void SceneGraph::RunStart()
{
    // Components made meanwhile wait for the next call; those that become live meanwhile start in
    // this one when they come later in creation order.
    const std::uint64_t end = nextSerial_;
    OrderedList& list = startList_;
    for (list.next = 0; list.next < list.items.size();) {
        Component& c = *list.items[list.next++];
        if (c.serial_ >= end)
            break;
        c.started_ = true;
        UpdateLists(c);
        CallHook(c, &Component::Start, "Start");
    }
    list.next = 0;
}

void SceneGraph::RunPhase(Phase phase)
{
    void (Component::*hook)() = nullptr;
    const char* name = "";
    std::uint8_t bit = 0;
    switch (phase) {
    case Phase::FixedUpdate:
        hook = &Component::FixedUpdate;
        name = "FixedUpdate";
        bit = Component::kFixedUpdateList;
        break;
    case Phase::Update:
        hook = &Component::Update;
        name = "Update";
        bit = Component::kUpdateList;
        break;
    case Phase::LateUpdate:
        hook = &Component::LateUpdate;
        name = "LateUpdate";
        bit = Component::kLateUpdateList;
        break;
    }
    // Only started components are in the list, and none starts during the pass.
    OrderedList& list = List(bit);
    for (list.next = 0; list.next < list.items.size();) {
        Component& c = *list.items[list.next++];
        CallHook(c, hook, name);
        if (c.absentPhases_ & bit)
            UpdateLists(c);
    }
    list.next = 0;
}

void SceneGraph::RunApplicationQuit()
{
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (components_[i]->live_)
            CallHook(*components_[i], &Component::OnApplicationQuit, "OnApplicationQuit");
}

void SceneGraph::CollectSubtree(GameObject& object, std::vector<GameObject*>& out)
{
    if (object.dying_)
        return;
    object.dying_ = true;
    object.destroyRequested_ = true;
    out.push_back(&object);
    for (Transform* child : object.transform_.children_)
        CollectSubtree(child->gameObject(), out);
}

void SceneGraph::FlushDestroyed()
{
    assert(!flushing_ && "FlushDestroyed is not reentrant");
    flushing_ = true;
    while (!pendingDestroy_.empty()) {
        std::vector<GameObject*> marked;
        marked.swap(pendingDestroy_);
        std::vector<GameObject*> dying;
        for (GameObject* object : marked)
            CollectSubtree(*object, dying);
        for (GameObject* object : dying) {
            for (std::size_t i = 0; i < object->components_.size(); ++i) {
                Component& c = *object->components_[i];
                if (c.live_) {
                    c.live_ = false;
                    UpdateLists(c);
                    CallHook(c, &Component::OnDisable, "OnDisable");
                }
            }
            for (std::size_t i = 0; i < object->components_.size(); ++i)
                if (object->components_[i]->awoken_)
                    CallHook(*object->components_[i], &Component::OnDestroy, "OnDestroy");
        }
        Free(dying);
    }
    flushing_ = false;
}

void SceneGraph::Free(const std::vector<GameObject*>& dying)
{
    for (GameObject* object : dying) {
        Transform& t = object->transform_;
        // A child that a hook moved under a dying object after collection goes in the next pass;
        // until then it is a root, so nothing points at freed memory.
        for (Transform* child : std::vector<Transform*>(t.children_)) {
            if (child->gameObject().dying_)
                continue;
            child->parent_ = nullptr;
            child->MarkWorldDirty();
            roots_.push_back(child);
            Destroy(&child->gameObject());
        }
        if (!t.parent_ || !t.parent_->gameObject().dying_) {
            auto& siblings = t.Siblings();
            siblings.erase(std::find(siblings.begin(), siblings.end(), &t));
        }
    }
    std::erase_if(components_, [](const Component* c) { return c->gameObject_->dying_; });
    for (GameObject* object : dying) {
        const std::uint32_t index = object->id_ - 1;
        object->components_.clear();
        slots_[index].object.reset();
        ++slots_[index].generation;
        freeSlots_.push_back(index);
        --objectCount_;
    }
}

void SceneGraph::DestroyAll()
{
    for (Transform* root : std::vector<Transform*>(roots_))
        Destroy(&root->gameObject());
    FlushDestroyed();
}

} // namespace Engine
