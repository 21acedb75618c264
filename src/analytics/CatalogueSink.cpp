/*
 * Turns each analytics operation into a single event: an operation name, the event name for the
 * service and an ordered list of key and text pairs. EventBuilder collects the pairs in call order
 * and the result goes straight to the virtual Deliver, so nothing is kept between calls. Branches
 * on the sink's kind change names, keys, order or presence, and a few operations return early for
 * GeneralAnalytics without reaching Deliver. Numbers travel as decimal text; the integer flag
 * beside them tells Deliver which ones may be turned back into integers.
 */
#include "analytics/CatalogueSink.hpp"

#include <string>
#include <utility>

namespace MatchCore::Statistics {

namespace {

// Value returns this by reference when no key matches, so it needs namespace lifetime; a local
// string there would leave the caller with a dangling reference.
const std::string kEmpty;

// Flags go out as these capitalised words for every kind of sink. Passing a bool straight to Add
// would pick the int overload and send "1" or "0" instead.
std::string BoolText(bool value)
{
    return value ? "True" : "False";
}

// Builds one event's parameters in order.
class EventBuilder {
public:
    // The operation is the fixed identifier a Deliver can branch on, while the event name may vary
    // by kind: Login keeps the operation "Login" even when its name is "login".
    EventBuilder(const char* operation, std::string name) { event_ = { operation, std::move(name), {} }; }

    // Appends without looking for an existing key, so duplicates stay in the list and Value finds
    // the first. Set integer only for decimal text, because GeneralAnalyticsManager parses flagged
    // text with std::stoll, which throws on text that is not a number.
    EventBuilder& Add(std::string key, std::string text, bool integer = false)
    {
        event_.parameters.push_back({ std::move(key), std::move(text), integer });
        return *this;
    }
    // A number goes out as plain text unless the caller sets the flag, even for a sink that
    // supports typed values.
    EventBuilder& Add(std::string key, int value, bool integer = false)
    {
        return Add(std::move(key), std::to_string(value), integer);
    }
    // Numbers the pairs from 1 and lets types decide how many there are. With types {"A", "B"} and
    // left {3} it adds target_type1=A, target_left1=3, target_type2=B, target_left2=0; surplus
    // entries in left are ignored.
    EventBuilder& Goals(const TextArray& types, const IntArray& left)
    {
        for (std::size_t i = 0; i < types.size(); ++i) {
            const std::string number = std::to_string(i + 1);
            Add("target_type" + number, types[i]);
            Add("target_left" + number, i < left.size() ? left[i] : 0);
        }
        return *this;
    }
    // Refers to the builder's own event, so it is valid only while the builder lives. In a chained
    // call the temporary builder lasts until Deliver returns, and no longer.
    const AnalyticsEvent& Event() const { return event_; }

private:
    AnalyticsEvent event_;
};

} // namespace

// Linear search in insertion order. A reference to a found text points into this event and must
// not outlive it.
const std::string& AnalyticsEvent::Value(const std::string& key) const
{
    for (const EventParameter& parameter : parameters)
        if (parameter.key == key)
            return parameter.text;
    return kEmpty;
}

// Common body of the login steps. The operation keeps the "GameStep_" prefix that the event name
// drops, so a Deliver that tests for plain "GameStep" does not catch these. The time goes under
// "duration", whereas GameStep uses "timeStamp".
void CatalogueSink::LoginStep(const char* operation, const char* name, const Text& timeStamp)
{
    if (Is(SinkKind::GeneralAnalytics))
        return;
    Deliver(EventBuilder(operation, name).Add("duration", timeStamp).Event());
}

void CatalogueSink::GameStep_login_request_version(const Text& timeStamp)
{
    LoginStep("GameStep_login_request_version", "login_request_version", timeStamp);
}
void CatalogueSink::GameStep_login_request_userid(const Text& timeStamp)
{
    LoginStep("GameStep_login_request_userid", "login_request_userid", timeStamp);
}
void CatalogueSink::GameStep_login_request_hotfix(const Text& timeStamp)
{
    LoginStep("GameStep_login_request_hotfix", "login_request_hotfix", timeStamp);
}
void CatalogueSink::GameStep_login_request_information(const Text& timeStamp)
{
    LoginStep("GameStep_login_request_information", "login_request_information", timeStamp);
}
void CatalogueSink::GameStep_login_check_bundle(const Text& timeStamp)
{
    LoginStep("GameStep_login_check_bundle", "login_check_bundle", timeStamp);
}
void CatalogueSink::GameStep_login_load_resources(const Text& timeStamp)
{
    LoginStep("GameStep_login_load_resources", "login_load_resources", timeStamp);
}
void CatalogueSink::GameStep_login_finish_map(const Text& timeStamp)
{
    LoginStep("GameStep_login_finish_map", "login_finish_map", timeStamp);
}

void CatalogueSink::GameStep(const Text& step, const Text& timeStamp)
{
    if (Is(SinkKind::GeneralAnalytics))
        return;
    EventBuilder event("GameStep", "GameStep");
    // ServerStatistics receives the time alone; the other kinds that get this far receive the step
    // before it.
    if (!Is(SinkKind::ServerStatistics))
        event.Add("step", step);
    Deliver(event.Add("timeStamp", timeStamp).Event());
}

void CatalogueSink::Register(const Text& userIdFromServer, LoginType registerType, const Text& duration)
{
    if (Is(SinkKind::GeneralAnalytics))
        return;
    // The user id is the first argument but the last parameter, as in Login.
    Deliver(EventBuilder("Register", "register")
                .Add("registerType", EnumName(registerType))
                .Add("duration", duration)
                .Add("userid", userIdFromServer)
                .Event());
}

void CatalogueSink::Login(const Text& userIdFromServer, const Text& maxLev, const Text& coinLeft,
    const Text& diamondLeft, const Text& starLeft, const Text& lifeLeft, const Text& duration)
{
    if (Is(SinkKind::GeneralAnalytics))
        return;
    // Only the event name depends on the kind here: "login" for EventAnalytics, "Login" for the
    // others that reach this line.
    Deliver(EventBuilder("Login", Is(SinkKind::EventAnalytics) ? "login" : "Login")
                .Add("lev", maxLev)
                .Add("coin_left", coinLeft)
                .Add("diamond_left", diamondLeft)
                .Add("star_left", starLeft)
                .Add("life_left", lifeLeft)
                .Add("duration", duration)
                .Add("userid", userIdFromServer)
                .Event());
}

void CatalogueSink::EnterLevel(const Text& userIdFromServer, const Text& LevelID, const Text& assetID,
    const TextArray& itemSlotInfoArr, const TextArray& withItemInfoArr)
{
    EventBuilder event("EnterLevel", "level_start");
    event.Add("level_name", assetID).Add("level_number", LevelID);
    // GeneralAnalytics gets the user id after the slot pairs, the other kinds before them.
    const bool userLast = Is(SinkKind::GeneralAnalytics);
    if (!userLast)
        event.Add("userid", userIdFromServer);
    // Each slot name becomes a key of its own, so the number of parameters follows
    // itemSlotInfoArr. Slots {"s1", "s2"} with items {"X"} give s1=X and s2=null, the missing
    // entry being filled with the text "null".
    for (std::size_t i = 0; i < itemSlotInfoArr.size(); ++i)
        event.Add(itemSlotInfoArr[i], i < withItemInfoArr.size() ? withItemInfoArr[i] : "null");
    if (userLast)
        event.Add("userid", userIdFromServer);
    Deliver(event.Event());
}

void CatalogueSink::ExitLevel(const Text& userIdFromServer, const Text& levelID, const Text& assetID,
    const Text& endType, int remainStep, int duration, const TextArray& targetTypeArr,
    const IntArray& targetLeftArr, int score, int starCount)
{
    // Steps, duration and score are flagged as integers for GeneralAnalytics only; the target_left
    // numbers added by Goals remain text for every kind.
    const bool typed = Is(SinkKind::GeneralAnalytics);
    EventBuilder event("ExitLevel", "level_end");
    event.Add("level_name", assetID)
        .Add("level_number", levelID)
        .Add("result", endType)
        .Add("left_step", remainStep, typed)
        .Add("duration", duration, typed)
        .Add("level_score", score, typed);
    // GeneralAnalytics receives no star count.
    if (!typed)
        event.Add("level_star", starCount);
    // The goals come last because their number varies; everything before them has a fixed place
    // for a given kind.
    Deliver(event.Add("userid", userIdFromServer).Goals(targetTypeArr, targetLeftArr).Event());
}

void CatalogueSink::UseItem(const Text& userIdFromServer, const Text& itemName, int levelID, int assetID,
    int remainStep, const TextArray& targetTypeArr, const IntArray& targetLeftArr)
{
    // EventAnalyticsManager reads "booster_name" back from this event, so that key must match
    // there. The remaining steps are "step_left" here but "left_step" in ExitLevel. No number is
    // flagged, so GeneralAnalytics gets them as text too.
    EventBuilder event("UseItem", "use_booster");
    event.Add("booster_name", itemName)
        .Add("level_name", assetID)
        .Add("level_number", levelID)
        .Add("step_left", remainStep)
        .Add("userid", userIdFromServer);
    if (!Is(SinkKind::GeneralAnalytics))
        event.Goals(targetTypeArr, targetLeftArr);
    Deliver(event.Event());
}

// The amount is passed on with its sign unchanged. Spending and earning differ only in the
// operation and the event name, since EarnCurrency adds the same keys in the same order.
void CatalogueSink::CostCurrency(
    const Text& userIdFromServer, const Text& currencyType, int value, const Text& method)
{
    Deliver(EventBuilder("CostCurrency", "cost_currency")
                .Add("currency_type", currencyType)
                .Add("currency_num", value)
                .Add("method", method)
                .Add("userid", userIdFromServer)
                .Event());
}

void CatalogueSink::EarnCurrency(
    const Text& userIdFromServer, const Text& currencyType, int value, const Text& method)
{
    Deliver(EventBuilder("EarnCurrency", "get_currency")
                .Add("currency_type", currencyType)
                .Add("currency_num", value)
                .Add("method", method)
                .Add("userid", userIdFromServer)
                .Event());
}

void CatalogueSink::StartGuide(const Text& userIdFromServer, int guideId)
{
    Deliver(EventBuilder("StartGuide", "level_guide_start")
                .Add("guide_ID", guideId)
                .Add("userid", userIdFromServer)
                .Event());
}

void CatalogueSink::FinishGuide(const Text& userIdFromServer, int guideId, const Text& endType)
{
    // Attribution and ServerStatistics use "guide_end_type" as the event name as well as the key
    // of the end type; the other kinds use "level_guide_end".
    const bool guideEndName = Is(SinkKind::Attribution) || Is(SinkKind::ServerStatistics);
    Deliver(EventBuilder("FinishGuide", guideEndName ? "guide_end_type" : "level_guide_end")
                .Add("guide_ID", guideId)
                .Add("guide_end_type", endType)
                .Add("userid", userIdFromServer)
                .Event());
}

// The five ad events. The server sink leads with the type and position, puts the error code
// before the origin and sends the user id only with the query; the general analytics sink names
// the position "ad_impression" in all but the query.
void CatalogueSink::AdEvent(const char* operation, const char* name, const Text& userId, const Text& origin,
    const Text& type, const Text& position, const char* extraKey, const Text* extra, int levelId,
    int maxLevel)
{
    // The std::string makes this a comparison of characters; comparing the two char pointers would
    // test addresses.
    const bool query = std::string(operation) == "AdQuery";
    EventBuilder event(operation, name);
    if (Is(SinkKind::ServerStatistics)) {
        event.Add("ad_type", type).Add("ad_position", position);
        // Testing extra first matters: the calls without an extra pass a null key, and building a
        // std::string from null is undefined. For AdError the server order is ad_type,
        // ad_position, ad_error_code, ad_origin; for AdImpressionFinish it is ad_type,
        // ad_position, ad_origin, result.
        const bool errorFirst = extra && std::string(extraKey) == "ad_error_code";
        if (errorFirst)
            event.Add(extraKey, *extra);
        event.Add("ad_origin", origin);
        if (extra && !errorFirst)
            event.Add(extraKey, *extra);
        if (query)
            event.Add("userid", userId);
    } else {
        // Renames the key only; the value is still the position. For GeneralAnalytics, AdClick
        // sends ad_impression=position and AdQuery sends ad_position=position.
        const bool impressionKey = Is(SinkKind::GeneralAnalytics) && !query;
        event.Add("ad_origin", origin)
            .Add("ad_type", type)
            .Add(impressionKey ? "ad_impression" : "ad_position", position);
        if (extra)
            event.Add(extraKey, *extra);
        event.Add("userid", userId);
    }
    // The level pair closes the event for every kind. A level id of -1, used outside a level, goes
    // out as the text "-1".
    Deliver(event.Add("level_name", levelId).Add("level_max", maxLevel).Event());
}

void CatalogueSink::AdQuery(const Text& userIdFromServer, const Text& origion, const Text& type,
    const Text& position, int curEnterLevelID, int /*assetID*/, int maxUnlockLevelId)
{
    AdEvent("AdQuery", "ad_query", userIdFromServer, origion, type, position, nullptr, nullptr,
        curEnterLevelID, maxUnlockLevelId);
}

void CatalogueSink::AdImpression(const Text& userIdFromServer, const Text& origion, const Text& type,
    const Text& position, int curEnterLevelID, int /*assetID*/, int maxUnlockLevelId)
{
    AdEvent("AdImpression", "ad_impression", userIdFromServer, origion, type, position, nullptr, nullptr,
        curEnterLevelID, maxUnlockLevelId);
}

// EventAnalytics has its own spelling with a capital F. The address of result is used only during
// the call.
void CatalogueSink::AdImpressionFinish(const Text& userIdFromServer, const Text& origion, const Text& type,
    const Text& position, const Text& result, int curEnterLevelID, int /*assetID*/, int maxUnlockLevelId)
{
    AdEvent("AdImpressionFinish",
        Is(SinkKind::EventAnalytics) ? "ad_impression_Finish" : "ad_impression_finish", userIdFromServer,
        origion, type, position, "result", &result, curEnterLevelID, maxUnlockLevelId);
}

void CatalogueSink::AdClick(const Text& userIdFromServer, const Text& origion, const Text& type,
    const Text& position, int curEnterLevelID, int /*assetID*/, int maxUnlockLevelId)
{
    AdEvent("AdClick", "ad_click", userIdFromServer, origion, type, position, nullptr, nullptr,
        curEnterLevelID, maxUnlockLevelId);
}

// The key must stay equal to the literal AdEvent compares with, or the server sink would get the
// code after the origin.
void CatalogueSink::AdError(const Text& userIdFromServer, const Text& origion, const Text& type,
    const Text& position, const Text& errorCode, int curEnterLevelID, int /*assetID*/, int maxUnlockLevelId)
{
    AdEvent("AdError", "ad_error", userIdFromServer, origion, type, position, "ad_error_code", &errorCode,
        curEnterLevelID, maxUnlockLevelId);
}

// Same shape for every kind. The user id key is "user_id" here, not the "userid" used by most
// events.
void CatalogueSink::GetRandomItemInLevel(
    int levelAssetId, int levelId, const Text& itemType, const Text& userId)
{
    Deliver(EventBuilder("GetRandomItemInLevel", "get_limit_time_booster")
                .Add("level_name", levelAssetId)
                .Add("level_number", levelId)
                .Add("get_booster", itemType)
                .Add("user_id", userId)
                .Event());
}

// ServerStatistics gets no user id in this event nor in the sign-in, free gift, star gift,
// decoration and room events; the other kinds get it as the first parameter.
void CatalogueSink::PrizeWheelActivity(const Text& userIdFromServer, int rewardId, bool isAd)
{
    EventBuilder event("PrizeWheelActivity", "active_roulette");
    if (!Is(SinkKind::ServerStatistics))
        event.Add("userid", userIdFromServer);
    Deliver(event.Add("reward_id", rewardId).Add("is_ad", BoolText(isAd)).Event());
}

void CatalogueSink::SignInActivity(const Text& userIdFromServer, int rewardId, bool doubleAd)
{
    EventBuilder event("SignInActivity", "active_sign_in");
    if (!Is(SinkKind::ServerStatistics))
        event.Add("userid", userIdFromServer);
    Deliver(event.Add("reward_id", rewardId).Add("double_ad", BoolText(doubleAd)).Event());
}

// receiveTime is sent under the key "number".
void CatalogueSink::FreeGiftActivity(const Text& userIdFromServer, int coinCount, int receiveTime)
{
    EventBuilder event("FreeGiftActivity", "active_everyday_package");
    if (!Is(SinkKind::ServerStatistics))
        event.Add("userid", userIdFromServer);
    Deliver(event.Add("get_coin", coinCount).Add("number", receiveTime).Event());
}

void CatalogueSink::StarGiftActivity(const Text& userIdFromServer, int rewardId)
{
    EventBuilder event("StarGiftActivity", "active_collect_star");
    if (!Is(SinkKind::ServerStatistics))
        event.Add("userid", userIdFromServer);
    Deliver(event.Add("reward_id", rewardId).Event());
}

void CatalogueSink::GetLevelFinishReward(
    const Text& userIdFromServer, int levelId, int levelAssetId, int packageId, bool isFullStar)
{
    EventBuilder event("GetLevelFinishReward", "success_level_ad_reward");
    // Both branches send the same five values, but the first puts the level number before the
    // asset id and the user id last under "user_id", while the second leads with the asset id and
    // uses "userid" in the middle.
    if (Is(SinkKind::GeneralAnalytics) || Is(SinkKind::ServerStatistics))
        event.Add("level_number", levelId)
            .Add("level_name", levelAssetId)
            .Add("package_Id", packageId)
            .Add("is_full_star", BoolText(isFullStar))
            .Add("user_id", userIdFromServer);
    else
        event.Add("level_name", levelAssetId)
            .Add("level_number", levelId)
            .Add("userid", userIdFromServer)
            .Add("package_Id", packageId)
            .Add("is_full_star", BoolText(isFullStar));
    Deliver(event.Event());
}

// Common body of BuyDecoration and SetDecoration, which differ in operation, event name and idKey.
// Id and price are flagged as integers for GeneralAnalytics only, and status is sent as
// "currency_type".
void CatalogueSink::Decoration(const char* operation, const char* name, const char* idKey, const Text& userId,
    int id, const Text& status, int price, const Text& noncurrencyType)
{
    const bool typed = Is(SinkKind::GeneralAnalytics);
    EventBuilder event(operation, name);
    if (!Is(SinkKind::ServerStatistics))
        event.Add("userid", userId);
    Deliver(event.Add(idKey, id, typed)
                .Add("currency_type", status)
                .Add("currency_value", price, typed)
                .Add("currency_type2", noncurrencyType)
                .Event());
}

void CatalogueSink::BuyDecoration(const Text& userIdFromServer, int decorationID, const Text& status,
    int priceValue, const Text& noncurrencyType)
{
    Decoration("BuyDecoration", "buy_decoration", "decoration_id", userIdFromServer, decorationID, status,
        priceValue, noncurrencyType);
}

void CatalogueSink::SetDecoration(const Text& userIdFromServer, int ornamentID, const Text& status,
    int priceValue, const Text& noncurrencyType)
{
    Decoration("SetDecoration", "change_ornament", "ornament_id", userIdFromServer, ornamentID, status,
        priceValue, noncurrencyType);
}

// The room id is an integer for GeneralAnalytics and text elsewhere; OpenRoomList treats its index
// the same way.
void CatalogueSink::EnterRoom(const Text& userIdFromServer, int RoomID)
{
    EventBuilder event("EnterRoom", "enter_room");
    if (!Is(SinkKind::ServerStatistics))
        event.Add("userid", userIdFromServer);
    Deliver(event.Add("room_id", RoomID, Is(SinkKind::GeneralAnalytics)).Event());
}

void CatalogueSink::OpenRoomList(const Text& userIdFromServer, int index)
{
    EventBuilder event("OpenRoomList", "open_roomlist");
    if (!Is(SinkKind::ServerStatistics))
        event.Add("userid", userIdFromServer);
    Deliver(event.Add("index", index, Is(SinkKind::GeneralAnalytics)).Event());
}

} // namespace MatchCore::Statistics
