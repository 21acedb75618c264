#include "frame/localui/LoadingMaskManager.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/events/Native/NetReqErrorArgs.hpp"
#include "frame/localui/LocalUIManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"

#include <string>

namespace {

struct LoadingState {
    bool isLoading = false;
};

} // namespace

bool LoadingMaskManager::IsLoading()
{
    return Engine::Service<LoadingState>().isLoading;
}

void LoadingMaskManager::Awake()
{
    if (Engine::Transform* mask = TransformExt::FindTransform(transform(), "LoadingMaskObj"))
        LoadingMaskObj = &mask->gameObject();
    else
        LogManager::LogError("LoadingMaskManager: no LoadingMaskObj below " + gameObject().name());
    SetMask(false);
    _showCount = 0;
    auto& bus = Engine::MessageBus::Instance();
    showListener_ = bus.AddListener(
        Native::GameEvent::ShowLoadingMask, [this](const std::any& m) { ShowLoadingMask(m); });
    hideListener_ = bus.AddListener(
        Native::GameEvent::HideLoadingMask, [this](const std::any& m) { HideLoadingMask(m); });
}

void LoadingMaskManager::OnDestroy()
{
    StopJob();
    auto& bus = Engine::MessageBus::Instance();
    bus.RemoveListener(Native::GameEvent::ShowLoadingMask, showListener_);
    bus.RemoveListener(Native::GameEvent::HideLoadingMask, hideListener_);
}

void LoadingMaskManager::ShowLoadingMask(const std::any&)
{
    if (_showCount == 0) {
        SetMask(true);
        _showCount = 1;
    } else {
        ++_showCount;
    }
    StartJob();
    LogManager::LogError("ShowLoadingMask:" + std::to_string(_showCount));
}

void LoadingMaskManager::HideLoadingMask(const std::any&)
{
    --_showCount;
    LogManager::LogError("HideLoadingMask:" + std::to_string(_showCount));
    if (_showCount > 0)
        return;
    _showCount = 0;
    SetMask(false);
    StopJob();
}

void LoadingMaskManager::SetMask(bool show)
{
    if (Engine::GameObject* mask = LoadingMaskObj.Get())
        mask->SetActive(show);
    Engine::Service<LoadingState>().isLoading = show;
}

void LoadingMaskManager::StartJob()
{
    StopJob();
    _job = Engine::Invoker::Instance().Invoke(
        kTimeOut, [this] { ShowTimeOutEnforce(); }, Engine::InvokeClock::Real);
}

void LoadingMaskManager::StopJob()
{
    if (_job)
        Engine::Invoker::Instance().Cancel(_job);
    _job = 0;
}

void LoadingMaskManager::ShowTimeOutEnforce()
{
    _job = 0;
    Native::NetReqErrorArgs args;
    args.ContentTextKey = "NetErrorTryAgain_Content";
    // The window's Show lowers the mask by this request.
    LocalUIManager::Instance().ShowLocalWindow(
        LocalUIWindows::LocalEnforceNetReqErrorWindow, std::move(args));
    if (_showCount > 0)
        StartJob();
}
