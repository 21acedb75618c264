#pragma once

#include "backend/IGameRequest.hpp"

#include <memory>
#include <string>

struct CostBaseResourceArgs {
    std::string userId;
    int coin = 0;
    int diamond = 0;
    int life = 0;
    int star = 0;
};

// The spend-resources request. Its offline variant takes the amounts from the profile at once
// (never below 0; coins, diamonds and lives through their setters, so their change events go
// out) and broadcasts "CostBaseResourceAck" (no payload) in a later pass. Main thread only.
class CostBaseResourceEvent final {
public:
    static constexpr const char* ClassName = "CostBaseResourceEvent";
    static constexpr const char* CostBaseResource_ACK = "CostBaseResourceAck";

    static std::unique_ptr<IGameRequest> CreateRequest(CostBaseResourceArgs args);
    static void Send(CostBaseResourceArgs args);
};
