#pragma once

#include "engine/bus/MessageBus.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "ui/UIConfig.hpp"

#include <any>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Transform;
}

namespace HotfixModule {

class UIWindow;
class UIWidget;
class EnforceWindow;

// The interface manager: full-screen windows by UIWindows key with a stack of keys, pop-ups by
// EnforceWindows key (not stacked), and the input shield of named reasons. A window is made once
// from its class "HotfixModule." + member name with its template "UIPrefabs/" + member name, kept
// (hidden, not destroyed) until Clear. The state belongs to the current Runtime. Main thread only.
class UIManager final {
public:
    // Finds (or makes) "UIRoot" with its canvases "UIWindowCanvas", "EnforceWindowCanvas",
    // "ToastCanvas" and "ResourcesBarCanvas", destroys and forgets every window and listens for
    // SheildUIInput, ClearSheildUIInput and HideAllEnforceWindow. Once per run, by the global
    // managers' start-up.
    static void Init();

    // Opens the window of `windowKey` with `data`, making it on first use, hides the one on top of
    // the stack and pushes the key; a key already on the stack moves to the top, so the stack
    // holds each window once. The current window asked again, a key without a class or a
    // template that fails to load only logs: the window below stays shown.
    static void ShowWindow(UIWindows windowKey, std::any data);
    // Pops the top of the stack and hides the window of `windowKey`; once its hide has ended the
    // window now on top shows again (data null). An empty stack does nothing.
    static void HideWindow(UIWindows windowKey);
    // Shows the window on top of the stack again, or hides it; an empty stack only warns.
    static void ShowCurrentUIWindow();
    static void HideCurrentUIWindow();
    // Opens (or shows again, with the new data) the pop-up of `windowKey`. One whose template
    // failed is not kept, so it can be asked for again.
    static void ShowEnforceWindow(EnforceWindows windowKey, std::any data);
    // The same with the template of the bare member name from the built-in resources.
    static void ShowLocalEnforceWindow(EnforceWindows windowKey, std::any data);
    // Hides that pop-up when it was ever made.
    static void HideEnforceWindow(EnforceWindows windowKey);
    // Hides every visible pop-up; `message` is not read.
    static void HideAllEnforceWindow(const std::any& message = {});
    // The made and loaded window or pop-up of the key, or null. Owned by the manager.
    static UIWindow* GetUIWindow(UIWindows windowKey);
    static EnforceWindow* GetEnforceWindow(EnforceWindows windowKey);
    static bool EnforceWindowIsShowing(EnforceWindows windowKey);
    // Shows `data` (a text or localisation key) in a toast window: up to five are made, then the
    // oldest is reused. A toast whose template failed leaves the rotation when its turn comes.
    static void ShowToast(const std::any& data);
    // The toast windows in rotation, oldest first.
    static const std::deque<std::shared_ptr<UIWindow>>& ToastQueue();
    // A widget of type T (its name is the type's simple name, T::WidgetName) loaded from
    // "UIPrefabs/" + that name under `parent` and shown with `data`; returned also when its
    // template failed (then not loaded). The first widget of each name follows the input shield.
    template <class T> static std::shared_ptr<T> CreateWidget(Engine::Transform* parent, std::any data = {});
    // The canvas the resource bar lives under.
    static Engine::Transform* ResourcesBarParent();

    // Destroys every window and pop-up that is not Permanent and empties the stack.
    static void Clear();

    // No shield reason is set.
    static bool IsCanUIOperation();
    // Sets or clears one shield reason and switches the pointer input of every window and pop-up.
    static void SetUIShieldInputState(const std::string& name, bool isShield);

    // The window stack, bottom first.
    static const std::vector<UIWindows>& WindowStack();

private:
    template <class W> static std::shared_ptr<W> Create(const std::string& name);
    // Loads the window's template under `parent` and names it; false (logged) when it failed.
    // `local`: from the built-in resources by the bare name.
    template <class W>
    static bool Load(const std::shared_ptr<W>& window, Engine::ObjectRef& parent, const std::string& name,
        bool local = false);
    static void ShowEnforce(EnforceWindows windowKey, std::any data, bool local);
    static void FindCanvases();
    // The canvas, found or made again when it has gone.
    static Engine::Transform* Canvas(Engine::ObjectRef& canvas);
    static void UILog(const std::string& text);
    // Loads a made widget and keeps the first of its name for the shield.
    static void LoadWidget(const std::shared_ptr<UIWidget>& widget, const std::string& name,
        Engine::Transform* parent, std::any data);

    Engine::ObjectRef UIRoot;
    Engine::ObjectRef UIWindowCanvas;
    Engine::ObjectRef EnforceWindowCanvas;
    Engine::ObjectRef ToastCanvas;
    Engine::ObjectRef ResourcesBarCanvas;
    std::shared_ptr<UIWindow> CurrentUIWindow;
    std::map<std::string, std::shared_ptr<UIWindow>> UIWindowDic;
    std::map<std::string, std::shared_ptr<EnforceWindow>> EnforceWindowDic;
    std::vector<UIWindows> _windowStack;
    std::deque<std::shared_ptr<UIWindow>> _toastQueue;
    std::shared_ptr<UIWindow> currentToast;
    std::map<std::string, bool> shieldUIInputInfoDic;
    std::map<std::string, std::shared_ptr<UIWidget>> AllWidgetsDict;
    std::vector<std::pair<const char*, Engine::MessageBus::ListenerId>> listeners_;
};

template <class T> std::shared_ptr<T> UIManager::CreateWidget(Engine::Transform* parent, std::any data)
{
    auto widget = std::make_shared<T>();
    LoadWidget(widget, T::WidgetName, parent, std::move(data));
    return widget;
}

} // namespace HotfixModule
