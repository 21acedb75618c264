#pragma once

#include "backend/IGameRequest.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Log.hpp"

#include <string>
#include <utility>

// The offline variant of a start-up information family (Event): answers at once from what the
// device keeps (Event::FillFromDevice) and broadcasts the family's acknowledgement.
template <class Event, class Args> class UserInfoLocalReq final : public IGameRequest {
public:
    static constexpr const char* Family = Event::ClassName;

    explicit UserInfoLocalReq(Args a)
        : args(std::move(a))
    {
    }

    void SendReq() override
    {
        Event::FillFromDevice();
        Engine::MessageBus::Instance().Broadcast(Event::ACK);
    }
    // Logs the reply and broadcasts the acknowledgement without a payload.
    void GetAck(const std::string& res, const std::map<std::string, std::string>& /*param*/) override
    {
        Engine::Debug::Log(std::string(Event::ACK) + " resJsonString" + res);
        Engine::MessageBus::Instance().Broadcast(Event::ACK);
    }

    Args args;
};
