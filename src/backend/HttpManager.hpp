#pragma once

#include "backend/RequestInfo.hpp"
#include "engine/core/FrameHooks.hpp"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Engine {
class Runtime;
struct HttpResponse;
} // namespace Engine

// The game's only client of its backend, a Runtime service. Requests are registered in a pending
// list and sent with their parameters in the query; in each fixed step a watchdog re-sends a
// request that has waited `timeOutTime` seconds, at most twice, and gives it up at its third
// time-out with the network-error window, whose confirm tries again. Waits are measured on a
// monotonic clock. A reply runs its handler once per request, however many sends it took.
// Main thread only.
class HttpManager final {
public:
    using Callback = RequestInfo::Callback;
    using Clock = std::function<double()>; // monotonic seconds
    static constexpr const char* kRequestIdHeader = "X-Request-Id";

    explicit HttpManager(Engine::Runtime& runtime);
    ~HttpManager();
    HttpManager(const HttpManager&) = delete;
    HttpManager& operator=(const HttpManager&) = delete;

    static HttpManager& Instance();

    void Get(const std::string& url, std::shared_ptr<ParamMap> param, Callback callbackFunc);
    void Post(const std::string& url, std::shared_ptr<ParamMap> param, Callback callbackFunc);

    // Registers the request; true when it should be sent now. A duplicate is refused (false);
    // without a network it stays registered but unsent (false): the watchdog sends it later.
    bool StartReq(const std::shared_ptr<RequestInfo>& requestInfo);
    bool IsReqProcessing(const RequestInfo& requestInfo) const;
    // A reply arrived: "ReceivedOneRequestInfo", then the request is marked finished.
    void FinishReq(const std::shared_ptr<RequestInfo>& requestInfo);
    // Counts a time-out and sends again while the count allows.
    void RetryReq(const std::shared_ptr<RequestInfo>& requestInfo);
    // The address with its query: each key "=" value, in order, percent-encoded (a "," of a list
    // stays), after "?" (or "&" when the address has a "?"); an empty map leaves a lone "?".
    static std::string CreateGetData(const std::string& url, const ParamMap* form);

    // The fixed-step check.
    void CheckTimeOut();

    // Tests put a manual clock in place of the monotonic one.
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    double Now() const { return clock_(); }
    const std::vector<std::shared_ptr<RequestInfo>>& PendingRequests() const { return _httpReqInfoList; }

    // Called when a request is registered while the device has no network.
    std::vector<std::function<void()>> NetWorkErrorNotify;

    float timeOutTime = 10.0f;
    int MaxRetryCount = 3;

private:
    void Request(
        RequestType type, const std::string& url, std::shared_ptr<ParamMap> param, Callback callback);
    void Send(const std::shared_ptr<RequestInfo>& requestInfo);
    void OnTransferEnd(const std::shared_ptr<RequestInfo>& requestInfo, const Engine::HttpResponse& response);
    void GiveUp(const std::shared_ptr<RequestInfo>& requestInfo);
    void TryAgain();

    Engine::FrameHooks& hooks_;
    Engine::FrameHooks::HookId fixedHook_ = 0;
    Clock clock_;
    std::vector<std::shared_ptr<RequestInfo>> _httpReqInfoList;
    // Given up and waiting for the network-error window's confirm; the window serves them all.
    std::vector<std::shared_ptr<RequestInfo>> tryAgain_;
    std::set<std::string> handled_; // request ids whose handler has run
    std::set<std::string> errorWindowFor_; // request ids the open network-error window stands for
};
