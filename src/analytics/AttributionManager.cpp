/*
 * Sends each event to the attribution service with its parameters, then adds events without
 * parameters that carry the level asset, result or booster in their names. Deliver picks those
 * extra events by the event's operation, not by its name.
 */
#include "analytics/AttributionManager.hpp"

#include "analytics/SinkLogLines.hpp"
#include "engine/core/Log.hpp"
#include "engine/services/AttributionService.hpp"
#include "frame/runtime/LogManager.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace MatchCore::Statistics {

namespace {

// Events after which the sink writes a line naming them.
bool IsLoggedEvent(const std::string& name)
{
    static constexpr std::array<std::string_view, 12> kNames { "buy_decoration", "change_ornament",
        "enter_room", "open_roomlist", "get_limit_time_booster", "login_request_version",
        "login_request_userid", "login_request_hotfix", "login_request_information", "login_check_bundle",
        "login_load_resources", "login_finish_map" };
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

bool HasBooster(const AnalyticsEvent& event)
{
    // The text "null" marks an empty slot just as a missing value does, and one filled slot is
    // enough.
    for (const char* slot :
        { "booster_name_1", "booster_name_2", "booster_name_3", "booster_name_4", "booster_ad_item" })
        if (const std::string& value = event.Value(slot); !value.empty() && value != "null")
            return true;
    return false;
}

std::string LevelEndSuffix(const std::string& result)
{
    if (result == "Success")
        return "_success";
    if (result == "Fail")
        return "_fail";
    // Whatever is neither "Success" nor "Fail" ends up here, "UnCompleted" and unknown numbers
    // included.
    return "_uncompleted";
}

} // namespace

void AttributionManager::Init(const Text& /*usrId*/)
{
    // The handler captures nothing, so it does not depend on this object's lifetime.
    Engine::Services::AttributionService::Instance().SetResponseHandler([](int statusCode) {
        Engine::Debug::Log("AttributionManager in-app event response: " + std::to_string(statusCode));
    });
    Engine::Debug::Log("----------------------*****");
}

void AttributionManager::Deliver(const AnalyticsEvent& event)
{
    auto& service = Engine::Services::AttributionService::Instance();
    WriteCurrencyOrStepLogLine(event);
    // The full event goes first. If this call throws, the named events below are not sent, since
    // nothing here catches the error.
    service.SendEvent(event.name, TextParametersOf(event));
    if (IsLoggedEvent(event.name))
        LogManager::Log("AttributionManager SendEvent : " + event.name);
    const std::string& asset = event.Value("level_name");
    if (event.operation == "EnterLevel") {
        // For an asset "A12" this sends "level_start_A12", and a start with a booster adds
        // "level_start_A12_booster", so it counts under both names.
        service.SendEvent("level_start_" + asset, std::nullopt);
        if (HasBooster(event))
            service.SendEvent("level_start_" + asset + "_booster", std::nullopt);
    } else if (event.operation == "ExitLevel") {
        // A failed level "A12" gives "level_end_A12_fail".
        service.SendEvent("level_end_" + asset + LevelEndSuffix(event.Value("result")), std::nullopt);
    } else if (event.operation == "UseItem") {
        service.SendEvent("use_booster_" + event.Value("booster_name"), std::nullopt);
    }
}

} // namespace MatchCore::Statistics
