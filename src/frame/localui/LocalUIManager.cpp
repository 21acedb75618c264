#include "frame/localui/LocalUIManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/templates/TemplateLibrary.hpp"
#include "frame/localui/LocalBaseWindow.hpp"
#include "frame/localui/LocalUITypes.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"

namespace {

constexpr const char* kUIRoot = "UIRoot";
constexpr const char* kUIWindowCanvas = "UIWindowCanvas";
constexpr const char* kLoadingWindow = "LoadingWindow";
constexpr const char* kLoadingMask = "LoadingMask";

} // namespace

void LocalUIManager::Init()
{
    _localWindowDictionary.clear();
    LocalUITypes::Register();
    WindowCanvas();
    CreateLoadingMask();
    LoadingWindow = ShowLoadingWindow();
}

::LoadingWindow* LocalUIManager::ShowLoadingWindow()
{
    if (::LoadingWindow* window = LoadingWindow.Get()) {
        window->gameObject().SetActive(true);
        return window;
    }
    Engine::GameObject* object = CreateWindow(kLoadingWindow);
    ::LoadingWindow* window = object ? object->GetComponent<::LoadingWindow>() : nullptr;
    if (!window) {
        Engine::Debug::LogError(
            "LocalUIManager: the template \"UIPrefabs/LoadingWindow\" has no LoadingWindow");
        return nullptr;
    }
    LoadingWindow = window;
    window->Init();
    return window;
}

Engine::GameObject* LocalUIManager::CreateWindow(std::string_view windowName)
{
    return Engine::TemplateLibrary::Instance().Instantiate(
        std::string(kTemplateFolder) + std::string(windowName), WindowCanvas());
}

void LocalUIManager::HideLoadingWindow()
{
    LogManager::Log("加载结束 关闭loading窗口");
    if (::LoadingWindow* window = LoadingWindow.Get())
        window->LoadFinish();
}

void LocalUIManager::ShowLocalWindow(LocalUIWindows windowKey, std::any data)
{
    const char* name = WindowName(windowKey);
    Engine::GameObject* object = CreateWindow(name);
    if (!object)
        return;
    if (auto* window = object->GetComponent<LocalBaseWindow>())
        window->Show(data);
    else
        Engine::Debug::LogError(std::string("LocalUIManager: the template of ") + name + " has no window");
    if (_localWindowDictionary.contains(name))
        HideLocalWindow(windowKey);
    _localWindowDictionary[name] = object;
}

void LocalUIManager::HideLocalWindow(LocalUIWindows windowKey)
{
    auto entry = _localWindowDictionary.find(WindowName(windowKey));
    if (entry == _localWindowDictionary.end()) {
        LogManager::Log("Not Exit Window");
        return;
    }
    if (Engine::GameObject* object = entry->second.Get())
        Engine::GameObject::Destroy(object);
    _localWindowDictionary.erase(entry);
}

Engine::GameObject* LocalUIManager::GetLocalWindow(LocalUIWindows windowKey) const
{
    auto entry = _localWindowDictionary.find(WindowName(windowKey));
    return entry != _localWindowDictionary.end() ? entry->second.Get() : nullptr;
}

const char* LocalUIManager::WindowName(LocalUIWindows windowKey)
{
    switch (windowKey) {
    case LocalUIWindows::LocalEnforceWindow:
        return "LocalEnforceWindow";
    case LocalUIWindows::LocalEnforceNetReqErrorWindow:
        return "LocalEnforceNetReqErrorWindow";
    case LocalUIWindows::ChooseProgressWindow:
        return "ChooseProgressWindow";
    }
    return "LocalUIWindows?";
}

Engine::GameObject* LocalUIManager::WindowCanvas()
{
    if (Engine::GameObject* canvas = UIWindowCanvas.Get())
        return canvas;
    auto& scene = Engine::SceneGraph::Instance();
    Engine::GameObject* root = UIRoot.Get();
    if (!root)
        root = scene.Find(kUIRoot);
    if (!root) {
        root = scene.CreateGameObject(kUIRoot);
        scene.DontDestroyOnLoad(root);
    }
    UIRoot = root;
    Engine::Transform* found = TransformExt::FindTransform(root->transform(), kUIWindowCanvas);
    Engine::GameObject* canvas = found ? &found->gameObject() : scene.CreateGameObject(kUIWindowCanvas, root);
    UIWindowCanvas = canvas;
    return canvas;
}

void LocalUIManager::CreateLoadingMask()
{
    if (!loadingMask_)
        loadingMask_ = CreateWindow(kLoadingMask);
}
