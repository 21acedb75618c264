#pragma once

#include "frame/tools/DateTime.hpp"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace Native {

// Payload of the activity-data acknowledgement, read from the reply's data.activityData; the field
// names are the server's keys.
struct GetActivityDataAckArgs final {
    bool result = false; // set by the reply handler: the reply's code was 200
    int prizewheelTimes = 0; // prize-wheel spins used
    std::int64_t prizewheelTimestamp = 0; // milliseconds since 1970
    int prizewheelWithAdTimes = 0; // spins bought with an advertisement
    int freeGiftRemainingTimes = 0;
    DateTime freeGiftDate; // date of the last free gift; ISO 8601 text in the reply
    int signinGiftTimes = 0; // sign-in rewards taken
    bool canSignin = false; // today's sign-in is open
    int starGift = 0; // star-gift state
};

// Lenient reading by the engine's record rules (missing keys keep their defaults, bad values are
// logged with the document and key). `result` is not read: the reply handler sets it.
void FromJsonLenient(const nlohmann::json& j, GetActivityDataAckArgs& o);
void from_json(const nlohmann::json& j, GetActivityDataAckArgs& o);

} // namespace Native
