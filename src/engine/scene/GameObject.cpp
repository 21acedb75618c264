#include "engine/scene/GameObject.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Layers.hpp"
#include "engine/scene/SceneGraph.hpp"

namespace Engine {

GameObject::GameObject(SceneGraph& scene, std::uint32_t id, std::uint32_t generation, std::string name)
    : scene_(scene)
    , id_(id)
    , generation_(generation)
    , name_(std::move(name))
    , transform_(*this)
{
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active)
{
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    scene_.RefreshActive(*this);
}

bool GameObject::isDestroyRequested() const
{
    for (const Transform* t = &transform_; t; t = t->parent())
        if (t->gameObject().destroyRequested_)
            return true;
    return false;
}

void GameObject::SetLayer(int layer)
{
    if (layer < 0 || layer >= Layers::kCount) {
        Debug::LogError("GameObject.SetLayer: \"" + name_ + "\": no layer " + std::to_string(layer));
        return;
    }
    layer_ = layer;
}

Component* GameObject::Attach(std::unique_ptr<Component> component)
{
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    scene_.Register(*c);
    scene_.SyncComponent(*c);
    return c;
}

GameObject* GameObject::Find(std::string_view nameOrPath)
{
    return SceneGraph::Instance().Find(nameOrPath);
}

void GameObject::Destroy(GameObject* object)
{
    SceneGraph::Instance().Destroy(object);
}

void GameObject::DontDestroyOnLoad(GameObject* object)
{
    SceneGraph::Instance().DontDestroyOnLoad(object);
}

} // namespace Engine
