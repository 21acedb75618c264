#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "frame/localui/LoadingWindow.hpp"
#include "frame/runtime/MonoSingleton.hpp"
#include "frame/startup/ILocalWindows.hpp"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

// Makes and keeps the local windows: the loading window (one for the whole run, deactivated and
// reactivated), the loading mask, and at most one open window of each LocalUIWindows kind, made
// anew from its template "UIPrefabs/<member name>" each time it is shown. Windows live under
// "UIRoot/UIWindowCanvas", made when the scene has none. Main thread only.
class LocalUIManager final : public MonoSingleton<LocalUIManager> {
public:
    static constexpr const char* kTemplateFolder = "UIPrefabs/";

    // The scene object "UIRoot" and its descendant "UIWindowCanvas", the parent of the windows.
    Engine::ObjectRef UIRoot;
    Engine::ObjectRef UIWindowCanvas;
    // The loading window, once made.
    Engine::ComponentRef<::LoadingWindow> LoadingWindow;

    // Called once by the start-up (InitLocalManagers): registers the windows' component types,
    // finds or makes the window root, makes the loading mask and shows the loading window, which
    // starts its stages.
    void Init();
    // Reactivates the loading window, or makes it (and starts its stages) the first time. Null
    // when its template cannot be made (logged).
    ::LoadingWindow* ShowLoadingWindow();
    // A new object from the template "UIPrefabs/" + `windowName` under UIWindowCanvas; null when
    // the template cannot be made (logged). Owned by the scene.
    Engine::GameObject* CreateWindow(std::string_view windowName);
    // Logs "加载结束 关闭loading窗口" and deactivates the loading window.
    void HideLoadingWindow();

    // Makes the window of `windowKey` from its template, hands it `data` (its Show), then destroys
    // the one of that kind that was open, if any. The data each kind takes: LocalEnforceWindow a
    // LocalEnforceArgs, LocalEnforceNetReqErrorWindow a Native::NetReqErrorArgs.
    void ShowLocalWindow(LocalUIWindows windowKey, std::any data);
    // Destroys the open window of `windowKey` (at the end of the frame) and forgets it; logs
    // "Not Exit Window" when none is open.
    void HideLocalWindow(LocalUIWindows windowKey);
    // The open window of `windowKey`, or null.
    Engine::GameObject* GetLocalWindow(LocalUIWindows windowKey) const;

    // The member name of `windowKey`, which is also its template's name.
    static const char* WindowName(LocalUIWindows windowKey);

private:
    // UIWindowCanvas, found or made (with UIRoot) when missing.
    Engine::GameObject* WindowCanvas();
    void CreateLoadingMask();

    std::map<std::string, Engine::ObjectRef, std::less<>> _localWindowDictionary;
    Engine::ObjectRef loadingMask_;
};
