#include "frame/hotfix/HotfixMono.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/templates/TemplateLibrary.hpp"
#include "frame/assets/ResourceManager.hpp"
#include "frame/hotfix/HotfixLaunch.hpp"

#include <cassert>

namespace HotfixModule {

Engine::Transform* HotfixMono::transform() const
{
    Engine::GameObject* go = sceneObject();
    return go ? &go->transform() : nullptr;
}

bool HotfixMono::IsVisible() const
{
    Engine::GameObject* go = sceneObject();
    return go && go->activeSelf();
}

void HotfixMono::IsVisible(bool visible)
{
    if (Engine::GameObject* go = sceneObject())
        go->SetActive(visible);
}

void HotfixMono::SetSceneObject(Engine::GameObject* go, bool uniformTrans, Engine::Transform* parent)
{
    sceneObject_ = go;
    if (!go)
        return;
    Engine::Transform& trans = go->transform();
    if (parent)
        trans.SetParent(parent);
    if (uniformTrans) {
        trans.SetLocalPosition({});
        trans.SetLocalScale({ 1.f, 1.f, 1.f });
        trans.SetLocalRotation(0.f);
    }
}

void HotfixMono::Init(std::any /*data*/)
{
    Init();
}

void HotfixMono::Init()
{
    std::shared_ptr<HotfixMono> self = weak_from_this().lock();
    assert(self && "a HotfixMono is made with std::make_shared before it is initialised");
    HotfixLaunch::AddHotfixMonoInst(std::move(self));
    GetChild();
}

void HotfixMono::Show(std::any /*data*/)
{
    IsVisible(true);
}

void HotfixMono::Hide()
{
    IsVisible(false);
}

void HotfixMono::Destroy()
{
    isWillDestroy_ = true;
    if (IsVisible())
        Hide();
}

void HotfixMono::Load(Engine::Transform* parent, const std::string& objPath, bool uniformTrans,
    bool permanent, LoadCallback callback)
{
    Attach(ResourceManager::AssetLoader().LoadObj(objPath, permanent), parent, uniformTrans, callback);
}

void HotfixMono::LoadFromLocal(
    Engine::Transform* parent, const std::string& objPath, bool uniformTrans, LoadCallback callback)
{
    Attach(Engine::TemplateLibrary::Instance().Instantiate(objPath), parent, uniformTrans, callback);
}

void HotfixMono::Attach(
    Engine::GameObject* go, Engine::Transform* parent, bool uniformTrans, const LoadCallback& callback)
{
    if (!go)
        return;
    SetSceneObject(go, uniformTrans, parent);
    Init();
    if (callback)
        callback();
}

void HotfixMono::DestroyImmediately()
{
    if (!isWillDestroy_)
        Destroy();
    if (Engine::GameObject* go = sceneObject())
        Engine::SceneGraph::Instance().Destroy(go);
    sceneObject_ = Engine::ObjectRef();
}

void HotfixMono::SetActive(bool isActive, std::any data)
{
    if (isActive)
        Show(std::move(data));
    else
        Hide();
}

} // namespace HotfixModule
