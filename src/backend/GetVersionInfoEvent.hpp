#pragma once

#include "backend/IGameRequest.hpp"

#include <memory>

struct GetVersionInfoEventArgs { };

// The version request. Its offline variant answers with the version answer packaged as
// "Config/GameVersionInfo" (GetMethod "ByLocalSave"); an answer that is missing or malformed is
// logged and broadcast empty, which the version controller treats as a failed check.
class GetVersionInfoEvent final {
public:
    static constexpr const char* ClassName = "GetVersionInfoEvent";
    static constexpr const char* GetVersionInfoEvent_ACK = "GetVersionInfoEventAck";
    static constexpr const char* kPackagedAnswerKey = "Config/GameVersionInfo";

    static std::unique_ptr<IGameRequest> CreateRequest(GetVersionInfoEventArgs args);
    static void Send(GetVersionInfoEventArgs args);
};
