#pragma once

#include "backend/ParamMap.hpp"

#include <functional>
#include <memory>
#include <string>

enum class RequestType { None = 0, Get = 1, Post = 2 };

// One request of the HTTP client while it is pending. The parameter map is shared, not copied:
// a re-send and the try-again use the same map object. `RequestId` travels as a header and stays
// the same for every send of one request, the try-again included.
struct RequestInfo {
    using Callback = std::function<void(const std::string& res, const ParamMap& param)>;

    RequestInfo(::RequestType type, std::string url, std::shared_ptr<ParamMap> param, Callback callback,
        double reqTime, std::string requestId)
        : CallbackFunc(std::move(callback))
        , Param(std::move(param))
        , ReqTime(reqTime)
        , RequestType(type)
        , URL(std::move(url))
        , RequestId(std::move(requestId))
    {
    }

    Callback CallbackFunc;
    bool Finished = false;
    std::shared_ptr<ParamMap> Param;
    double ReqTime = 0.0; // monotonic seconds: the start of the current wait
    ::RequestType RequestType = ::RequestType::None;
    int RetryCount = 0;
    std::string URL; // the full address without the query
    std::string RequestId;
};
