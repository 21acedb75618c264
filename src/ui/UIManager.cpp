/*
 * Opens, hides and keeps the game's windows, pop-ups, toasts and widgets. The static methods work
 * on one service object fetched through State(). An enum key becomes a name, the name finds a kept
 * window in a map or a class in the type registry, and Load attaches its template to a canvas
 * before Show passes the data on. Full-screen windows also go through a stack of keys that decides
 * what reappears after a hide; pop-ups and toasts do not. The shield reasons are combined into one
 * yes or no that is pushed to windows, pop-ups and widgets. Init must run first, as it registers
 * the message listeners.
 */
#include "ui/UIManager.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/reflect/TypeRegistry.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/render/RenderManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "ui/EnforceWindow.hpp"
#include "ui/UIHelper.hpp"
#include "ui/UIWidget.hpp"
#include "ui/UIWindow.hpp"

#include <algorithm>

namespace HotfixModule {

namespace {

// Fetched anew by each method instead of being cached, so the state in use is that of the current
// Runtime.
UIManager& State()
{
    return Engine::Service<UIManager>();
}

// The toast is in neither window enum, so its class and template are found through this fixed
// name.
constexpr const char* kToastWindowName = "EnforceToastWindow";
constexpr std::size_t kMaxToast = 5;

// Destroys and forgets every window of `dic` that is not Permanent.
template <class Dic> void DestroyNotPermanent(Dic& dic)
{
    // The predicate does the destroying as well as the choosing: returning true drops the map's
    // shared pointer right after Destroy, and a Permanent window is left untouched. Destroy runs
    // while the map is being walked, so it must not erase entries from the same map.
    std::erase_if(dic, [](const auto& entry) {
        if (entry.second->Permanent)
            return false;
        entry.second->Destroy();
        return true;
    });
}

// With a null root the whole scene is searched and a new object is marked to survive scene loads.
// With a root the search stays below it and a new object becomes its child, so it needs no mark of
// its own.
Engine::GameObject* FindOrMake(Engine::GameObject* root, const char* name)
{
    auto& scene = Engine::SceneGraph::Instance();
    if (!root) {
        Engine::GameObject* found = scene.Find(name);
        if (found)
            return found;
        Engine::GameObject* made = scene.CreateGameObject(name);
        scene.DontDestroyOnLoad(made);
        return made;
    }
    Engine::Transform* found = TransformExt::FindTransform(root->transform(), name);
    return found ? &found->gameObject() : scene.CreateGameObject(name, root);
}

// The loaded window of `name` in `dic`, or null; one made but not loaded is logged.
template <class Dic> auto* Loaded(Dic& dic, const std::string& name)
{
    const auto it = dic.find(name);
    // An auto* result needs one pointer type from all returns, so null is cast to what the map
    // holds: UIWindow* for one map, EnforceWindow* for the other.
    if (it == dic.end())
        return static_cast<decltype(it->second.get())>(nullptr);
    if (!it->second->IsLoaded()) {
        LogManager::LogError(name + " is not load");
        return static_cast<decltype(it->second.get())>(nullptr);
    }
    return it->second.get();
}

} // namespace

void UIManager::UILog(const std::string& text)
{
    LogManager::Log("<color=yellow>[UI相关]</color>  " + text + "\n");
}

// Destroy is reached through the maps and the toast queue, so each is cleared only after its loop
// has run.
void UIManager::Init()
{
    auto& self = State();
    FindCanvases();
    // A second start-up leaves no window of the first one on screen.
    for (const auto& [name, window] : self.UIWindowDic)
        window->Destroy();
    for (const auto& [name, window] : self.EnforceWindowDic)
        window->Destroy();
    for (const auto& [name, widget] : self.AllWidgetsDict)
        widget->Destroy();
    self.AllWidgetsDict.clear();
    self.CurrentUIWindow.reset();
    self.UIWindowDic.clear();
    self.EnforceWindowDic.clear();
    self._windowStack.clear();
    for (const auto& toast : self._toastQueue)
        toast->Destroy();
    self._toastQueue.clear();
    self.currentToast.reset();

    auto& bus = Engine::MessageBus::Instance();
    // The old ids are removed before listeners_ is overwritten. Otherwise a second start-up would
    // leave the earlier handlers registered with nothing left to remove them by. On the first run
    // the list is empty and the loop does nothing.
    for (const auto& [name, id] : self.listeners_)
        bus.RemoveListener(name, id);
    self.listeners_ = {
        { Native::GameEvent::SheildUIInput,
            bus.AddListener(Native::GameEvent::SheildUIInput,
                [](const std::any& m) {
                    // The pointer form of any_cast gives null for another type instead of
                    // throwing, so only a message holding a std::string sets a reason; a const
                    // char* in it is ignored.
                    if (const auto* name = std::any_cast<std::string>(&m))
                        SetUIShieldInputState(*name, true);
                }) },
        { Native::GameEvent::ClearSheildUIInput,
            bus.AddListener(Native::GameEvent::ClearSheildUIInput,
                [](const std::any& m) {
                    // The text must equal the one that set the reason, because it is the key under
                    // which the reason is stored.
                    if (const auto* name = std::any_cast<std::string>(&m))
                        SetUIShieldInputState(*name, false);
                }) },
        { Native::GameEvent::HideAllEnforceWindow,
            bus.AddListener(Native::GameEvent::HideAllEnforceWindow,
                [](const std::any& m) { HideAllEnforceWindow(m); }) },
    };
}

// Null has two causes: the registry has no such type, or the object it made is not a W, which the
// dynamic cast turns into null. A pop-up's name asked for as an unrelated window type therefore
// ends like a missing class.
template <class W> std::shared_ptr<W> UIManager::Create(const std::string& name)
{
    auto& registry = Engine::TypeRegistry::Instance();
    const std::string type = std::string(UIConfig::ClassPrefix) + name;
    if (!registry.HasType(type))
        return nullptr;
    return std::dynamic_pointer_cast<W>(registry.Create(type));
}

// Looks up all the canvases together even when only one has gone; those still there are found
// again by name, not duplicated.
void UIManager::FindCanvases()
{
    auto& self = State();
    Engine::GameObject* root = FindOrMake(nullptr, "UIRoot");
    self.UIRoot = root;
    self.UIWindowCanvas = FindOrMake(root, "UIWindowCanvas");
    self.EnforceWindowCanvas = FindOrMake(root, "EnforceWindowCanvas");
    self.ToastCanvas = FindOrMake(root, "ToastCanvas");
    self.ResourcesBarCanvas = FindOrMake(root, "ResourcesBarCanvas");
}

// `canvas` must be one of the manager's own members, passed by reference: FindCanvases refills
// those members, and the second Get then reads the renewed object. A copy would stay empty.
Engine::Transform* UIManager::Canvas(Engine::ObjectRef& canvas)
{
    if (!canvas.Get())
        FindCanvases();
    Engine::GameObject* object = canvas.Get();
    return object ? &object->transform() : nullptr;
}

// Shared by windows, pop-ups and toasts. The caller decides whether to keep the window after a
// false result.
template <class W>
bool UIManager::Load(
    const std::shared_ptr<W>& window, Engine::ObjectRef& parent, const std::string& name, bool local)
{
    if (local)
        window->LoadFromLocal(Canvas(parent), name, true, nullptr);
    else
        window->Load(
            Canvas(parent), std::string(UIConfig::UIPrefabPath) + name, true, window->Permanent, nullptr);
    // No completion callback is passed (nullptr), so the result is read directly after the call.
    if (!window->IsLoaded()) {
        LogManager::LogError(name + " is not load");
        return false;
    }
    // ShowWindow compares this name to see whether the requested window is already the current
    // one.
    window->WindowName = name;
    // A window made while a shield reason is set starts shielded.
    window->SetInteractiveState(IsCanUIOperation());
    return true;
}

// Checks come first, then loading, then the stack, then Show, so a missing class or failed
// template returns before the stack or the current window has changed.
void UIManager::ShowWindow(UIWindows windowKey, std::any data)
{
    auto& self = State();
    const std::string name = MatchCore::EnumName(windowKey);
    if (self.CurrentUIWindow && self.CurrentUIWindow->WindowName == name) {
        UILog(" " + name + " is had open,please check code!");
        return;
    }
    std::shared_ptr<UIWindow> window;
    // Null means never made or made but not loaded; either way a new window is made and takes the
    // name's place in the map.
    if (GetUIWindow(windowKey)) {
        window = self.UIWindowDic[name];
    } else {
        window = Create<UIWindow>(name);
        if (!window) {
            LogManager::LogError("UIWindow not exist: " + name);
            return;
        }
        LogManager::LogError("从硬盘中加载" + name);
        if (!Load(window, self.UIWindowCanvas, name)) {
            // The window below stays on screen and on top of the stack; the next request
            // makes the window afresh.
            self.UIWindowDic.erase(name);
            return;
        }
        self.UIWindowDic[name] = window;
    }
    // The stack moves before the window shows: showing one may open the next (a scene change
    // opens the new scene's window).
    std::string line = "尝试打开 <color=green>" + name + "</color>";
    if (self._windowStack.empty()) {
        line += "<color=blue>当前windowStack为空 不会关闭上一个窗口</color>";
    } else {
        // The top is read and hidden before the stack is cut, because the cut below may remove
        // that very key.
        const UIWindows top = self._windowStack.back();
        line += "将会关掉<color=red>" + MatchCore::EnumName(top) + "</color>";
        if (UIWindow* previous = GetUIWindow(top))
            previous->Hide();
    }
    // Going back to a window on the stack pops down to it, so the stack never grows beyond the
    // windows there are.
    if (const auto it = std::find(self._windowStack.begin(), self._windowStack.end(), windowKey);
        it != self._windowStack.end())
        self._windowStack.erase(it, self._windowStack.end());
    // With Main, Level, Decoration on the stack, a request for Main hides Decoration, erases from
    // Main to the end and pushes Main again, leaving only Main. A request for Function would give
    // four keys instead.
    self._windowStack.push_back(windowKey);
    line += "\n 当前windowStack信息: ";
    for (const UIWindows key : self._windowStack)
        line += MatchCore::EnumName(key) + " => ";
    UILog(line);

    // Set before Show: if Show opens another window, that nested call sets its own current window,
    // and an assignment after Show would put the older one back.
    self.CurrentUIWindow = window;
    window->Show(std::move(data));
}

void UIManager::HideWindow(UIWindows windowKey)
{
    auto& self = State();
    if (self._windowStack.empty())
        return;
    self._windowStack.pop_back();
    UIWindow* window = GetUIWindow(windowKey);
    std::string line = "尝试关闭<color=red>" + MatchCore::EnumName(windowKey) + "</color>";
    if (self._windowStack.empty()) {
        self.CurrentUIWindow.reset();
        line += "<color=blue>当前windowStack为空 不会打开上一个窗口</color>";
    } else {
        const UIWindows top = self._windowStack.back();
        const auto it = self.UIWindowDic.find(MatchCore::EnumName(top));
        // GetUIWindow is asked first because `it` may be the end of the map; a non-null answer
        // proves that the entry exists and is loaded.
        self.CurrentUIWindow = GetUIWindow(top) ? it->second : nullptr;
        line += "将会打开<color=green>" + MatchCore::EnumName(top) + "</color>";
        if (window) {
            // The listener is attached before Hide is called further down, so it is already in
            // place should the hide end at once. With Main, Level on the stack, hiding Level makes
            // Main current now but shows it only when Level's hide has finished.
            window->ClearListener();
            // The key, not the window: the one below may be gone by the time the hide ends.
            window->AddHideAnimFinishListener([top] {
                UIWindow* below = GetUIWindow(top);
                if (!below)
                    return;
                below->ClearListener();
                below->AddShowAnimFinishListener([] {});
                below->Show({});
            });
        }
    }
    if (window)
        window->Hide();
    line += "\n 当前windowStack信息: ";
    for (std::size_t i = 0; i < self._windowStack.size(); ++i)
        line += (i ? "=>" : "") + MatchCore::EnumName(self._windowStack[i]);
    UILog(line);
}

void UIManager::ShowCurrentUIWindow()
{
    const auto& stack = State()._windowStack;
    if (stack.empty()) {
        LogManager::LogWarning("bad request! please check code!");
        return;
    }
    if (UIWindow* window = GetUIWindow(stack.back()))
        window->Show({});
}

void UIManager::HideCurrentUIWindow()
{
    const auto& stack = State()._windowStack;
    if (stack.empty()) {
        LogManager::LogWarning("bad request! please check code!");
        return;
    }
    // The key is passed by value, so the pop inside HideWindow cannot pull it away.
    HideWindow(stack.back());
}

void UIManager::ShowEnforceWindow(EnforceWindows windowKey, std::any data)
{
    UILog("ShowEnforceWindowHot Fix" + MatchCore::EnumName(windowKey));
    ShowEnforce(windowKey, std::move(data), false);
}

void UIManager::ShowLocalEnforceWindow(EnforceWindows windowKey, std::any data)
{
    ShowEnforce(windowKey, std::move(data), true);
}

// Both public ways in end here; `local` matters only when the pop-up is first made, since a kept
// one is shown again whichever way it was loaded.
void UIManager::ShowEnforce(EnforceWindows windowKey, std::any data, bool local)
{
    auto& self = State();
    const std::string name = MatchCore::EnumName(windowKey);
    if (const auto it = self.EnforceWindowDic.find(name); it != self.EnforceWindowDic.end()) {
        if (!it->second->IsLoaded()) {
            LogManager::LogError(name + " is not load");
            return;
        }
        it->second->IsVisible(true);
        it->second->Show(std::move(data));
        return;
    }
    std::shared_ptr<EnforceWindow> made = Create<EnforceWindow>(name);
    if (!made) {
        LogManager::LogError("EnforceWindow not exist: " + name);
        return;
    }
    // A pop-up whose template failed is not kept: the next request tries again.
    if (!Load(made, self.EnforceWindowCanvas, name, local))
        return;
    // Stored before Show, so that a Show which asks for the same pop-up finds this one instead of
    // making a second.
    self.EnforceWindowDic[name] = made;
    made->Show(std::move(data));
}

void UIManager::HideEnforceWindow(EnforceWindows windowKey)
{
    auto& dic = State().EnforceWindowDic;
    if (const auto it = dic.find(MatchCore::EnumName(windowKey)); it != dic.end())
        it->second->Hide();
}

void UIManager::HideAllEnforceWindow(const std::any&)
{
    // A pop-up's hide may open or close another one.
    const auto windows = State().EnforceWindowDic;
    // The loop walks a copy of the map, so entries may come and go during a hide, and the copied
    // shared pointers keep each window alive until the end. A pop-up first made by one of these
    // hides is not in the copy and stays open.
    for (const auto& [name, window] : windows)
        if (window->IsVisible())
            window->Hide();
}

UIWindow* UIManager::GetUIWindow(UIWindows windowKey)
{
    return Loaded(State().UIWindowDic, MatchCore::EnumName(windowKey));
}

EnforceWindow* UIManager::GetEnforceWindow(EnforceWindows windowKey)
{
    return Loaded(State().EnforceWindowDic, MatchCore::EnumName(windowKey));
}

bool UIManager::EnforceWindowIsShowing(EnforceWindows windowKey)
{
    EnforceWindow* window = GetEnforceWindow(windowKey);
    return window && window->IsVisible();
}

// Calls one to five each make a toast and append it; the sixth takes the first from the front,
// shows it with the new data and puts it at the back.
void UIManager::ShowToast(const std::any& data)
{
    auto& self = State();
    // Without the reset a toast left from an earlier call would be taken again even when the queue
    // is below the limit.
    self.currentToast.reset();
    if (self._toastQueue.size() >= kMaxToast) {
        self.currentToast = self._toastQueue.front();
        self._toastQueue.pop_front();
    }
    if (self.currentToast) {
        // Already popped and not pushed back, so the queue drops from five to four: this call
        // shows nothing and the next one makes a new toast.
        if (!self.currentToast->IsLoaded())
            return;
        self.currentToast->IsVisible(true);
        self.currentToast->Show(data);
        self._toastQueue.push_back(self.currentToast);
        return;
    }
    std::shared_ptr<UIWindow> toast = Create<UIWindow>(kToastWindowName);
    if (!toast) {
        LogManager::LogError(std::string("UIWindow not exist: ") + kToastWindowName);
        return;
    }
    self._toastQueue.push_back(toast);
    if (Load(toast, self.ToastCanvas, kToastWindowName))
        toast->Show(data);
}

void UIManager::LoadWidget(const std::shared_ptr<UIWidget>& widget, const std::string& name,
    Engine::Transform* parent, std::any data)
{
    widget->Load(parent, std::string(UIConfig::UIPrefabPath) + name, true, false, nullptr);
    if (widget->IsLoaded()) {
        // Canvases inside the widget's template are set to draw through the UI camera before the
        // widget is first shown.
        if (Engine::GameObject* root = widget->sceneObject())
            for (auto* canvas : root->GetComponentsInChildren<Engine::UI::Canvas>(true)) {
                canvas->SetRenderMode(Engine::UI::Canvas::RenderMode::ScreenSpaceCamera);
                canvas->SetWorldCamera(RenderManager::Instance().UICamera());
            }
        widget->SetInteractiveState(IsCanUIOperation());
        widget->Show(std::move(data));
    } else {
        LogManager::LogError(name + " is not load");
    }
    // emplace leaves an existing entry alone, so a second widget of the same name takes the shield
    // state once, at its load above.
    State().AllWidgetsDict.emplace(name, widget);
}

Engine::Transform* UIManager::ResourcesBarParent()
{
    return Canvas(State().ResourcesBarCanvas);
}

void UIManager::Clear()
{
    auto& self = State();
    DestroyNotPermanent(self.UIWindowDic);
    // The whole stack goes, even the keys of Permanent windows. Such a window stays in the map and
    // is reused on its next request, as the first entry of a new stack. Toasts and widgets are not
    // touched.
    self._windowStack.clear();
    UILog("destroy all window and clear all window stack");
    DestroyNotPermanent(self.EnforceWindowDic);
}

// One reason set to true is enough to block; with no reasons recorded, or all of them cleared, the
// answer is true.
bool UIManager::IsCanUIOperation()
{
    for (const auto& [name, shielded] : State().shieldUIInputInfoDic)
        if (shielded)
            return false;
    return true;
}

// Reasons are flags, not counters: setting "a" twice and clearing it once opens the input again,
// unless another name such as "b" is still true.
void UIManager::SetUIShieldInputState(const std::string& name, bool isShield)
{
    auto& self = State();
    self.shieldUIInputInfoDic[name] = isShield;
    // Worked out from all reasons instead of taken from isShield, because clearing one may leave
    // others in force. Hidden windows get the result too, so they are right when shown again.
    const bool can = IsCanUIOperation();
    for (const auto& [windowName, window] : self.UIWindowDic)
        window->SetInteractiveState(can);
    for (const auto& [windowName, window] : self.EnforceWindowDic)
        window->SetInteractiveState(can);
    for (const auto& [widgetName, widget] : self.AllWidgetsDict)
        widget->SetInteractiveState(can);
    UIHelper::Instance().SetOperationState(can);
    UILog(" <color=green>" + name + "</color>  <color=red>" + (isShield ? "屏蔽" : "开放")
        + "</color> 了玩家对自己的操作\n");
}

const std::deque<std::shared_ptr<UIWindow>>& UIManager::ToastQueue()
{
    return State()._toastQueue;
}

// A live reference, not a snapshot: opening or hiding a window changes it, so a caller must not
// iterate over it meanwhile.
const std::vector<UIWindows>& UIManager::WindowStack()
{
    return State()._windowStack;
}

} // namespace HotfixModule
