#pragma once

#include "backend/RequestFamily.hpp"

#include <string>

struct LoginOrRegisterArgs {
    std::string machineCode;
};

// Never filled; kept as the reply record of the login's wire format.
struct LoginOrRegisterCallBack {
    std::string userId;
};

// The login-or-register request: a GET of R + "auth/loginOrRegister" with the machine code. A
// successful reply (code 200 as a number or a text) sets the profile's user id; IsRegister
// follows the reply's isRegister rendered as "1"; "LoginOrRegisterAck" follows with IsRegister
// (bool). A failed or unreadable reply opens the network-error window, whose confirm logs in
// again. The local save type keeps the account in the preference "LocalSaveUserId":
// a device without one registers ("local-" followed by a random id of its own), at once.
class LoginOrRegisterEvent final : public FamilyEntries<LoginOrRegisterEvent, LoginOrRegisterArgs> {
public:
    static constexpr const char* ClassName = "LoginOrRegisterEvent";
    static constexpr const char* LoginOrRegister_ACK = "LoginOrRegisterAck";
    static constexpr const char* ACK = LoginOrRegister_ACK;
    static constexpr const char* kLocalAccountKey = "LocalSaveUserId";
    static constexpr RequestType Method = RequestType::Get;
    static constexpr ServerRoot Root = ServerRoot::R;
    static constexpr const char* Path = "auth/loginOrRegister";

    static void AddParams(const Args& args, ParamMap& param) { param.Add("machineCode", args.machineCode); }
    static void OnReply(const Args& args, const std::string& res, const ParamMap& param);
    static void AnswerLocally(const Args& args);
};

using LoginOrRegisterNetReq = NetReqOf<LoginOrRegisterEvent>;
using LoginOrRegisterLocalReq = LocalReqOf<LoginOrRegisterEvent>;
