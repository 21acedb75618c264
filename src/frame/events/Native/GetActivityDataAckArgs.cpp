#include "frame/events/Native/GetActivityDataAckArgs.hpp"

#include "engine/json/JsonRecord.hpp"

namespace Native {
namespace {

void ReadDate(const nlohmann::json& j, const char* key, DateTime& out)
{
    auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return;
    if (it->is_string()) {
        if (auto parsed = DateTime::Parse(it->get_ref<const std::string&>())) {
            out = *parsed;
            return;
        }
    }
    Engine::Json::ReportBadField(key, "not a date: " + Engine::Json::Describe(*it));
}

} // namespace

void FromJsonLenient(const nlohmann::json& j, GetActivityDataAckArgs& o)
{
    using Engine::Json::ReadField;
    ReadField(j, "prizewheelTimes", o.prizewheelTimes);
    ReadField(j, "prizewheelTimestamp", o.prizewheelTimestamp);
    ReadField(j, "prizewheelWithAdTimes", o.prizewheelWithAdTimes);
    ReadField(j, "freeGiftRemainingTimes", o.freeGiftRemainingTimes);
    ReadDate(j, "freeGiftDate", o.freeGiftDate);
    ReadField(j, "signinGiftTimes", o.signinGiftTimes);
    ReadField(j, "canSignin", o.canSignin);
    ReadField(j, "starGift", o.starGift);
}

void from_json(const nlohmann::json& j, GetActivityDataAckArgs& o)
{
    FromJsonLenient(j, o);
}

} // namespace Native
