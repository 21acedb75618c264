#include "backend/HttpManager.hpp"

#include "backend/SDKManager.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/net/QueryString.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/events/Native/NetReqErrorArgs.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/startup/GameManager.hpp"
#include "frame/startup/ILocalWindows.hpp"
#include "frame/startup/ServiceSlot.hpp"

#include <chrono>
#include <cmath>
#include <random>

namespace {

double MonotonicSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Percent-encodes all but letters, digits, "-._~" and the "," that joins a list.
std::string Encode(const std::string& text)
{
    std::string out;
    std::size_t start = 0;
    for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
        out += Engine::QueryString::PercentEncode(std::string_view(text).substr(start, comma - start)) + ",";
        start = comma + 1;
    }
    return out + Engine::QueryString::PercentEncode(std::string_view(text).substr(start));
}

std::string NewRequestId()
{
    static std::mt19937_64 random { std::random_device {}() };
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 2; ++i) {
        std::uint64_t bits = random();
        for (int d = 0; d < 16; ++d, bits >>= 4)
            id += kHex[bits & 0xF];
    }
    return id;
}

} // namespace

HttpManager::HttpManager(Engine::Runtime& runtime)
    : hooks_(runtime.Get<Engine::FrameHooks>())
    , clock_(&MonotonicSeconds)
{
    fixedHook_ = hooks_.Add(Engine::FramePhase::FixedUpdate, 0, [this] { CheckTimeOut(); });
}

HttpManager::~HttpManager()
{
    hooks_.Remove(fixedHook_);
}

HttpManager& HttpManager::Instance()
{
    return Engine::Service<HttpManager>();
}

void HttpManager::Get(const std::string& url, std::shared_ptr<ParamMap> param, Callback callbackFunc)
{
    Request(RequestType::Get, url, std::move(param), std::move(callbackFunc));
}

void HttpManager::Post(const std::string& url, std::shared_ptr<ParamMap> param, Callback callbackFunc)
{
    Request(RequestType::Post, url, std::move(param), std::move(callbackFunc));
}

void HttpManager::Request(
    RequestType type, const std::string& url, std::shared_ptr<ParamMap> param, Callback callback)
{
    auto info = std::make_shared<RequestInfo>(
        type, url, std::move(param), std::move(callback), Now(), NewRequestId());
    if (StartReq(info))
        Send(info);
}

bool HttpManager::StartReq(const std::shared_ptr<RequestInfo>& requestInfo)
{
    if (IsReqProcessing(*requestInfo)) {
        // The values may hold the account's keys: the log shows the names only.
        Engine::Debug::LogError("Same req is processing: " + requestInfo->URL
            + "  Param: " + (requestInfo->Param ? requestInfo->Param->Keys() : std::string()));
        return false;
    }
    _httpReqInfoList.push_back(requestInfo);
    if (SDKManager::CheckNetworkConnected())
        return true;
    for (const auto& notify : std::vector(NetWorkErrorNotify))
        if (notify)
            notify();
    return false;
}

bool HttpManager::IsReqProcessing(const RequestInfo& requestInfo) const
{
    if (requestInfo.RetryCount != 0)
        return true;
    for (const auto& pending : _httpReqInfoList)
        if (pending->URL == requestInfo.URL && pending->Param == requestInfo.Param)
            return true;
    return false;
}

std::string HttpManager::CreateGetData(const std::string& url, const ParamMap* form)
{
    std::string query;
    if (form)
        for (const auto& [key, value] : form->Entries())
            query += Encode(key) + "=" + Encode(ParamMap::TextOf(value)) + "&";
    while (!query.empty() && query.back() == '&')
        query.pop_back();
    return url + (url.find('?') == std::string::npos ? "?" : "&") + query;
}

void HttpManager::Send(const std::shared_ptr<RequestInfo>& requestInfo)
{
    Engine::HttpRequest request;
    request.method
        = requestInfo->RequestType == RequestType::Post ? Engine::HttpMethod::Post : Engine::HttpMethod::Get;
    request.url = CreateGetData(requestInfo->URL, requestInfo->Param.get());
    if (requestInfo->RequestType == RequestType::Post)
        request.headers.emplace_back("Content-Type", "application/json;charset=utf-8");
    request.headers.emplace_back(kRequestIdHeader, requestInfo->RequestId);
    request.timeoutSeconds = std::floor(timeOutTime) - 1.0;
    Engine::HttpClient::Instance().Send(std::move(request),
        [this, requestInfo](const Engine::HttpResponse& response) { OnTransferEnd(requestInfo, response); });
}

void HttpManager::OnTransferEnd(
    const std::shared_ptr<RequestInfo>& requestInfo, const Engine::HttpResponse& response)
{
    if (!response.error.empty())
        Engine::Debug::LogError("Request Error: " + response.error);
    if (!response.complete)
        return; // the watchdog sends it again
    FinishReq(requestInfo);
    if (!handled_.insert(requestInfo->RequestId).second) {
        Engine::Debug::LogWarning("A repeated reply is not applied again: " + requestInfo->URL);
        return;
    }
    if (requestInfo->CallbackFunc)
        requestInfo->CallbackFunc(response.body, requestInfo->Param ? *requestInfo->Param : ParamMap());
    if (requestInfo->RequestType == RequestType::Post && errorWindowFor_.erase(requestInfo->RequestId) != 0) {
        std::erase_if(
            tryAgain_, [&](const auto& entry) { return entry->RequestId == requestInfo->RequestId; });
        if (errorWindowFor_.empty())
            if (ILocalWindows* windows = ServiceSlot<ILocalWindows>::Get("The network-error window"))
                windows->HideLocalWindow(LocalUIWindows::LocalEnforceNetReqErrorWindow);
    }
}

void HttpManager::FinishReq(const std::shared_ptr<RequestInfo>& requestInfo)
{
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::ReceivedOneRequestInfo, requestInfo);
    bool pending = false;
    for (const auto& entry : _httpReqInfoList)
        if (entry == requestInfo) {
            entry->Finished = true;
            pending = true;
        }
    if (!pending)
        Engine::Debug::LogError("Req Error:" + requestInfo->URL);
}

void HttpManager::RetryReq(const std::shared_ptr<RequestInfo>& requestInfo)
{
    if (requestInfo->Finished)
        return;
    ++requestInfo->RetryCount;
    if (requestInfo->RetryCount < MaxRetryCount)
        Send(requestInfo);
}

void HttpManager::CheckTimeOut()
{
    for (std::size_t i = 0; i < _httpReqInfoList.size();) {
        const auto entry = _httpReqInfoList[i];
        if (entry->Finished) {
            _httpReqInfoList.erase(_httpReqInfoList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (entry->RetryCount >= MaxRetryCount) {
            _httpReqInfoList.erase(_httpReqInfoList.begin() + static_cast<std::ptrdiff_t>(i));
            GiveUp(entry);
            continue;
        }
        if (Now() > entry->ReqTime + timeOutTime) {
            entry->ReqTime += timeOutTime;
            LogManager::LogError("TimeOut! : url:" + entry->URL + "\n");
            RetryReq(entry);
        }
        ++i;
    }
}

void HttpManager::GiveUp(const std::shared_ptr<RequestInfo>& requestInfo)
{
    LogManager::LogError("请求失败请检查网络连接: " + requestInfo->URL);
    // Once start-up has finished the window's confirm restarts the game and drops what failed, so
    // only the requests of the window now opening are kept.
    if (GameManager::Instance().IsAllStepExcuteFinish) {
        tryAgain_.clear();
        errorWindowFor_.clear();
    }
    tryAgain_.push_back(std::make_shared<RequestInfo>(requestInfo->RequestType, requestInfo->URL,
        requestInfo->Param, requestInfo->CallbackFunc, Now(), requestInfo->RequestId));
    errorWindowFor_.insert(requestInfo->RequestId);
    Native::NetReqErrorArgs args;
    args.ContentTextKey = "NetErrorTryAgain_Content";
    args.ConfirmBtnAction = [this] { TryAgain(); };
    if (ILocalWindows* windows = ServiceSlot<ILocalWindows>::Get("The network-error window"))
        windows->ShowLocalWindow(LocalUIWindows::LocalEnforceNetReqErrorWindow, std::move(args));
}

// One window stands for every request given up since it opened: its confirm tries them all.
void HttpManager::TryAgain()
{
    const auto requests = std::exchange(tryAgain_, {});
    errorWindowFor_.clear();
    for (const auto& request : requests) {
        request->ReqTime = Now();
        LogManager::Log(request->URL + ": tryAgainRequsetInfo.ReqTime");
        StartReq(request);
    }
}
