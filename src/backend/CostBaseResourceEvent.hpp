#pragma once

#include "backend/RequestFamily.hpp"

#include <string>

struct CostBaseResourceArgs {
    std::string userId;
    int coin = 0;
    int diamond = 0;
    int life = 0;
    int star = 0;
};

// Spends coins, diamonds, lives and stars; the server refuses a cost the balance cannot pay. The
// reply's user goes into the profile and "CostBaseResourceAck" is broadcast with a bool: whether
// the spend was accepted (nothing may be granted for a refused one). The local save type answers in a
// later pass: it takes the amounts from the profile when its balance then pays them and refuses
// otherwise. Main thread only.
class CostBaseResourceEvent final : public FamilyEntries<CostBaseResourceEvent, CostBaseResourceArgs> {
public:
    static constexpr const char* ClassName = "CostBaseResourceEvent";
    static constexpr const char* CostBaseResource_ACK = "CostBaseResourceAck";
    static constexpr const char* ACK = CostBaseResource_ACK;
    static constexpr RequestType Method = RequestType::Post;
    static constexpr ServerRoot Root = ServerRoot::R;
    static constexpr const char* Path = "base/costBaseResource";

    static void AddParams(const Args& args, ParamMap& param);
    static void OnReply(const Args& args, const std::string& res, const ParamMap& param);
    static void AnswerLocally(const Args& args);
};

using CostBaseResourceNetReq = NetReqOf<CostBaseResourceEvent>;
using CostBaseResourceLocalReq = LocalReqOf<CostBaseResourceEvent>;
