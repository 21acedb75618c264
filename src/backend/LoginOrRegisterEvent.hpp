#pragma once

#include "backend/IGameRequest.hpp"

#include <memory>
#include <string>

struct LoginOrRegisterArgs {
    std::string machineCode;
};

// The login-or-register request. Its offline variant keeps the local account in the preference
// "LocalSaveUserId": a device without one registers ("local-" followed by the machine code). It
// stores the user id and IsRegister in the profile and broadcasts the acknowledgement with
// IsRegister as its bool payload, at once.
class LoginOrRegisterEvent final {
public:
    static constexpr const char* ClassName = "LoginOrRegisterEvent";
    static constexpr const char* LoginOrRegister_ACK = "LoginOrRegisterAck";
    static constexpr const char* kLocalAccountKey = "LocalSaveUserId";

    static std::unique_ptr<IGameRequest> CreateRequest(LoginOrRegisterArgs args);
    static void Send(LoginOrRegisterArgs args);
};
