#pragma once

#include <map>
#include <memory>
#include <string>

// One request variant of a request family: the online one sends through the HTTP client, the
// offline one answers from the device. Main thread only.
class IGameRequest {
public:
    virtual ~IGameRequest() = default;

    // Sends the request; the family's acknowledgement follows (at once for the offline variant).
    virtual void SendReq() = 0;
    // The reply handler: `res` the reply text, `param` the parameters that were sent.
    virtual void GetAck(const std::string& res, const std::map<std::string, std::string>& param) = 0;
};
