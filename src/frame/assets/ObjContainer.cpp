#include "frame/assets/ObjContainer.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/templates/ObjectTemplate.hpp"
#include "engine/templates/TemplateLibrary.hpp"
#include "frame/assets/AssetKinds.hpp"
#include "frame/runtime/LogManager.hpp"

#include <algorithm>

void ObjContainer::Release()
{
    ResourceContainer::Release();
    for (auto* list : { &useable_, &using_ }) {
        for (const Engine::ObjectRef& ref : *list)
            Engine::GameObject::Destroy(ref.Get());
        list->clear();
    }
}

Engine::GameObject* ObjContainer::Spawn()
{
    Engine::GameObject* obj = nullptr;
    while (!obj && !useable_.empty()) {
        Engine::GameObject* first = useable_.front().Get();
        useable_.erase(useable_.begin());
        if (first && !first->isDestroyRequested())
            obj = first;
    }
    if (!obj) {
        const std::shared_ptr<const Engine::ObjectTemplate> root = As<const Engine::ObjectTemplate>();
        if (!root) {
            LogManager::LogError("Asset Error: " + Key());
            return nullptr;
        }
        obj = Engine::TemplateLibrary::Instance().Instantiate(*root, Key());
    }
    using_.emplace_back(obj);
    return obj;
}

bool ObjContainer::Respawn(Engine::GameObject* obj)
{
    auto it = std::find(using_.begin(), using_.end(), Engine::ObjectRef(obj));
    if (!obj || it == using_.end())
        return false;
    using_.erase(it);
    useable_.emplace_back(obj);
    return true;
}
