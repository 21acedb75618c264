#pragma once

#include "engine/bus/MessageBus.hpp"
#include "engine/invoke/Invoker.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"

#include <any>

// The counted full-screen loading mask ("UIPrefabs/LoadingMask"), up while requests it was shown
// for are open. Each ShowLoadingMask raises the count and restarts the time-out; each
// HideLoadingMask lowers it, and the last one lowers the mask and stops the time-out. When the
// time-out runs out the network-error window opens, which lowers the mask by one request; while
// requests are still open the time-out starts again. Main thread only.
class LoadingMaskManager final : public Engine::Component {
public:
    // The HTTP client gives a request up after its first send and two re-sends, each waited on
    // for 10 s; it then opens the network-error window with a retry. The mask waits longer, so it
    // never opens an error window of its own while a re-send is pending.
    static constexpr float kRequestTimeOut = 10.f;
    static constexpr int kRequestSends = 3;
    static constexpr float kTimeOut = kRequestTimeOut * kRequestSends + 1.f; // real seconds

    // The mask is up (any mask of this Runtime).
    static bool IsLoading();

    // The handlers of ShowLoadingMask and HideLoadingMask; the message carries nothing used.
    void ShowLoadingMask(const std::any& message);
    void HideLoadingMask(const std::any& message);

protected:
    // Hides the mask and listens for the two messages.
    void Awake() override;
    void OnDestroy() override;

private:
    void SetMask(bool show);
    void StartJob();
    void StopJob();
    void ShowTimeOutEnforce();

    Engine::ObjectRef LoadingMaskObj;
    int _showCount = 0;
    Engine::Invoker::InvokeId _job = 0;
    Engine::MessageBus::ListenerId showListener_ = 0;
    Engine::MessageBus::ListenerId hideListener_ = 0;
};
