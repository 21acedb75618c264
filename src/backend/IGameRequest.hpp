#pragma once

#include "backend/ParamMap.hpp"

#include <string>

// One request variant of a request family: the online one sends through the HTTP client, the
// offline one sends nothing (or answers from the device where a family keeps a local stand-in).
// Main thread only.
class IGameRequest {
public:
    virtual ~IGameRequest() = default;

    virtual void SendReq() = 0;
    // The reply handler: `res` the reply text, `param` the parameters that were sent.
    virtual void GetAck(const std::string& res, const ParamMap& param) = 0;
};
