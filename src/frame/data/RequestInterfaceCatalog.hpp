#pragma once

#include <array>
#include <string_view>

namespace GameDataModule {

// The request families that the start-up request batch may call by the class name of a
// RequestInterfaceListData row, and the two static operations each of them offers. A row of a
// downloaded table names code to run, so the batch calls only what this list holds.
class RequestInterfaceCatalog final {
public:
    static constexpr std::string_view SendReq = "SendReq";
    static constexpr std::string_view GetDefaultAck = "GetDefaultAck";

    static constexpr std::array<std::string_view, 8> ClassNames {
        "GetActivityDataEvent",
        "GetUserAdsInfoEvent",
        "GetUserBaseInfoEvent",
        "GetUserBuffInfoEvent",
        "GetUserGuideInfoEvent",
        "GetUserItemInfoEvent",
        "GetUserLevelInfoEvent",
        "GetUserRewardsInfoEvent",
    };

    // True when `className` is one of ClassNames and `methodName` is SendReq or GetDefaultAck.
    // Otherwise logs an error naming the refused class or operation and returns false.
    static bool IsCallable(std::string_view className, std::string_view methodName);
};

} // namespace GameDataModule
