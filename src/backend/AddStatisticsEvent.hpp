#pragma once

#include "backend/RequestFamily.hpp"

#include <cstddef>
#include <string>
#include <vector>

struct AddStatisticsArgs {
    std::string userId;
    std::string region;
    std::string ops;
    std::string param1, param2, param3, param4, param5, param6, param7, param8;
};

// One event of the server statistics sink. Nothing is sent while no server is chosen; the reply is
// not read and "AddStatisticsAck" always follows it.
class AddStatisticsEvent final : public FamilyEntries<AddStatisticsEvent, AddStatisticsArgs> {
public:
    static constexpr const char* ClassName = "AddStatisticsEvent";
    static constexpr const char* AddStatistics_ACK = "AddStatisticsAck";
    static constexpr const char* ACK = AddStatistics_ACK;
    static constexpr RequestType Method = RequestType::Get;
    static constexpr ServerRoot Root = ServerRoot::R;
    static constexpr const char* Path = "admin/addStatistics";
    static constexpr bool SkipWithoutServer = true;
    static constexpr std::size_t kParamCount = 8;

    using FamilyEntries::Send;
    // `ops` the event name, the profile's user id, the device's region, and the first eight
    // entries of `paramsList` (missing ones empty).
    static void Send(const std::string& eventName, const std::vector<std::string>& paramsList);
    // The arguments Send builds, read now.
    static Args ArgsFor(const std::string& eventName, const std::vector<std::string>& paramsList);
    static void AddParams(const Args& args, ParamMap& param);
    static void OnReply(const Args& args, const std::string& res, const ParamMap& param);
};

using AddStatisticsNetReq = NetReqOf<AddStatisticsEvent>;
using AddStatisticsLocalReq = LocalReqOf<AddStatisticsEvent>;
