/*
 * Decides the activity claims: daily sign-in, star gift, prize wheel and free gift. The client
 * names the package it wants, and a claim works out from the player's counters and the tables
 * which packages are due, refuses others, then grants, moves the counters and replies from the
 * store. ActivityClaim runs inside the transaction that Accounts::Handle opens and works on one
 * snapshot of the counters, so its checks use the values from before the claim.
 */
#include "service/Accounts.hpp"

#include "service/QueryValues.hpp"
#include "service/TableRows.hpp"

#include <algorithm>

namespace Service {
namespace {

using json = nlohmann::json;
using namespace QueryValues;

using TableRows::IntOf;
using TableRows::IntsOf;

// Returns a pointer into rows, so rows must outlive it; null when no row has the id.
const json* RowById(const json& rows, int id)
{
    for (const auto& row : rows)
        if (row.is_object() && IntOf(row, "id") == id)
            return &row;
    return nullptr;
}

// The list's entry for a count: the last one once the count runs past the list.
int ForCount(const std::vector<int>& list, std::int64_t count)
{
    // The empty case must come first, as the clamp below needs at least one entry. For a list 60,
    // 300 the counts 0, 1 and 5 give 60, 300 and 300.
    if (list.empty())
        return 0;
    return list[static_cast<std::size_t>(std::clamp<std::int64_t>(count, 0, std::int64_t(list.size()) - 1))];
}

// The wheel of a list for a spin count: the first whose receiveTime is the count, else the last.
const json* WheelFor(const json& wheels, const std::vector<int>& ids, std::int64_t count)
{
    // Stays null for an empty list and also when the last id has no row; the callers then allow no
    // package at all.
    const json* last = nullptr;
    for (int id : ids) {
        const json* wheel = RowById(wheels, id);
        if (wheel && IntOf(*wheel, "receiveTime") == count)
            return wheel;
        last = wheel;
    }
    return last;
}

// The package is compared at its full width before callers narrow it to int, so a huge number
// cannot pass as a small id.
void RequireOneOf(const std::vector<int>& allowed, std::int64_t package, const char* what)
{
    if (std::find(allowed.begin(), allowed.end(), package) == allowed.end())
        throw Refused(400, std::string("package ") + std::to_string(package) + " is not " + what);
}

struct Counters {
    std::int64_t prizewheelTimes = 0, prizewheelTimestamp = 0, prizewheelWithAdTimes = 0, freeGiftTimes = 0;
    std::string freeGiftDate;
    std::int64_t signinTimes = 0;
    std::string signinDate;
    std::int64_t starGift = 0, wheelAdsInCooldown = 0;
};

// A player without rows gets zeros and empty dates, the state before any claim.
Counters Read(Database& db, const std::string& userId)
{
    Counters c;
    const auto rows = db.Query("SELECT prizewheel_times, prizewheel_timestamp, prizewheel_with_ad_times, "
                               "free_gift_times, free_gift_date, signin_times, signin_date, star_gift "
                               "FROM activity WHERE user_id = ?",
        { userId });
    if (!rows.empty()) {
        const auto& r = rows.front();
        // Filled by position, so the SELECT, this list and the fields of Counters share one order;
        // the closing 0 is wheelAdsInCooldown, read from its own table below.
        c = { Database::Int(r[0]), Database::Int(r[1]), Database::Int(r[2]), Database::Int(r[3]),
            Database::Text(r[4]), Database::Int(r[5]), Database::Text(r[6]), Database::Int(r[7]), 0 };
    }
    const auto ads = db.Query("SELECT ad_spins FROM wheel_cooldown WHERE user_id = ?", { userId });
    if (!ads.empty())
        c.wheelAdsInCooldown = Database::Int(ads.front()[0]);
    return c;
}

} // namespace

// Creates the player's row if needed, then applies set. That text goes straight into the SQL, so
// it has to be fixed text with a ? for each value; params follow the order of those marks, and the
// user id is appended last for the WHERE.
void Accounts::UpdateActivity(const std::string& userId, const std::string& set, std::vector<SqlValue> params)
{
    db_.Execute("INSERT OR IGNORE INTO activity (user_id, prizewheel_times, prizewheel_timestamp, "
                "prizewheel_with_ad_times, free_gift_times, free_gift_date, signin_times, signin_date, "
                "star_gift) VALUES (?, 0, 0, 0, 0, '', 0, '', 0)",
        { userId });
    params.emplace_back(userId);
    db_.Execute("UPDATE activity SET " + set + " WHERE user_id = ?", params);
}

json Accounts::ActivityDataJson(const std::string& userId)
{
    LoadUser(userId);
    const Counters c = Read(db_, userId);
    const std::string today = Today(now_());
    const int everyday = tables_.Constant("getCoinByWatchAdsLimited", 10);
    return { { "activityData",
        { { "prizewheelTimes", c.prizewheelTimes }, { "prizewheelTimestamp", c.prizewheelTimestamp },
            { "prizewheelWithAdTimes", c.prizewheelWithAdTimes },
            { "freeGiftRemainingTimes", c.freeGiftDate == today ? c.freeGiftTimes : everyday },
            { "freeGiftDate", today }, { "signinGiftTimes", c.signinTimes },
            { "canSignin", c.signinDate != today }, { "starGift", c.starGift + 1 } } } };
}

json Accounts::ActivityClaim(const std::string& path, const Query& q, User& user)
{
    const std::string& userId = user.userId;
    const std::int64_t now = now_();
    const std::string today = Today(now);
    const std::int64_t package = Int(q, "packageId");
    const Counters c = Read(db_, userId);

    if (path == "activity/signin") {
        if (c.signinDate == today)
            throw Refused(409, "already signed in today");
        const json& days = tables_.Rows("SignInGiftDataSet");
        if (days.empty())
            throw Refused(404, "no sign-in gifts");
        // The gifts go round by the number of sign-ins, not by calendar day: with 7 rows and 9
        // sign-ins made, 9 % 7 = 2 picks the third row. A missed day skips no gift.
        const json& day = days[static_cast<std::size_t>(c.signinTimes % std::int64_t(days.size()))];
        RequireOneOf(
            { IntOf(day, "packageId"), IntOf(day, "doublePackageId") }, package, "today's sign-in gift");
        Grant(user, static_cast<int>(package));
        UpdateActivity(userId, "signin_times = signin_times + 1, signin_date = ?", { today });
        return GrantReply(userId, true);
    }
    if (path == "activity/starGift") {
        // Gift ids count up from 1, so with 2 gifts claimed the row with id 3 is next.
        const json* gift = RowById(tables_.Rows("StarGiftDataSet"), static_cast<int>(c.starGift + 1));
        if (!gift)
            throw Refused(409, "no star gift left");
        RequireOneOf({ IntOf(*gift, "packageId") }, package, "the next star gift");
        // SUM over no levels is NULL, which COALESCE turns into 0. The stars are compared and not
        // spent, so starNum is a running total.
        const auto stars
            = db_.Query("SELECT COALESCE(SUM(level_star), 0) FROM levels WHERE user_id = ?", { userId });
        if (Database::Int(stars.front()[0]) < IntOf(*gift, "starNum"))
            throw Refused(400, "not enough stars");
        Grant(user, static_cast<int>(package));
        UpdateActivity(userId, "star_gift = star_gift + 1", {});
        return GrantReply(userId, true);
    }
    if (path == "activity/prizeWheel") {
        const json* activity = nullptr;
        for (const auto& row : tables_.Rows("ActivityDataSet"))
            if (row.is_object() && IntOf(row, "activityType") == 1 && !activity)
                activity = &row;
        int groupId = 0;
        if (activity && activity->contains("activityArg") && (*activity)["activityArg"].is_string())
            groupId = std::atoi((*activity)["activityArg"].get<std::string>().c_str());
        const json* group = RowById(tables_.Rows("PrizeWheelGroupDataSet"), groupId);
        if (!group)
            throw Refused(404, "no prize wheel");
        const bool withAd = Text(q, "isWatchAds") == "True";
        // Without a free spin there is no cooldown. After the second spin the entry at index 1
        // applies: with 60, 300 the wheel is free again 300,000 ms after the stamp.
        const std::int64_t cooldownEnd = c.prizewheelTimes > 0 ? c.prizewheelTimestamp
                + std::int64_t(ForCount(IntsOf(*group, "cdList"), c.prizewheelTimes - 1)) * 1000
                                                               : 0;
        const bool cooling = now < cooldownEnd;
        const json& wheels = tables_.Rows("PrizeWheelDataSet");
        if (!withAd) {
            if (cooling)
                throw Refused(409, "the wheel is cooling down");
            // Looked up by the free spins already made, so the first spin looks for receiveTime 0.
            const json* wheel = WheelFor(wheels, IntsOf(*group, "freeWheelList"), c.prizewheelTimes);
            RequireOneOf(
                wheel ? IntsOf(*wheel, "packageIDList") : std::vector<int>(), package, "on the wheel");
            Grant(user, static_cast<int>(package));
            UpdateActivity(
                userId, "prizewheel_times = prizewheel_times + 1, prizewheel_timestamp = ?", { now });
            // The new stamp starts another cooldown, so its ad spins count from 0 again.
            db_.Execute("INSERT INTO wheel_cooldown (user_id, ad_spins) VALUES (?, 0) "
                        "ON CONFLICT (user_id) DO UPDATE SET ad_spins = 0",
                { userId });
            return GrantReply(userId, true);
        }
        if (!cooling)
            throw Refused(409, "a free spin is due; no ad spin is needed");
        // The allowance is read at the number of free spins made: after one spin it is the list's
        // second entry, or the last of a shorter list. An empty list allows none.
        if (c.wheelAdsInCooldown >= ForCount(IntsOf(*group, "watchAdNumList"), c.prizewheelTimes))
            throw Refused(409, "no ad spin left in this cooldown");
        const json* wheel = WheelFor(wheels, IntsOf(*group, "adWheelList"), c.prizewheelWithAdTimes);
        RequireOneOf(wheel ? IntsOf(*wheel, "packageIDList") : std::vector<int>(), package, "on the wheel");
        Grant(user, static_cast<int>(package));
        // An ad spin leaves the free spin's time stamp, and with it the cooldown, as it was.
        UpdateActivity(userId, "prizewheel_with_ad_times = prizewheel_with_ad_times + 1", {});
        db_.Execute("INSERT INTO wheel_cooldown (user_id, ad_spins) VALUES (?, 1) "
                    "ON CONFLICT (user_id) DO UPDATE SET ad_spins = ad_spins + 1",
            { userId });
        return GrantReply(userId, true);
    }
    if (path == "activity/freeGift") {
        const std::int64_t left
            = c.freeGiftDate == today ? c.freeGiftTimes : tables_.Constant("getCoinByWatchAdsLimited", 10);
        if (left <= 0)
            throw Refused(409, "no free gift left today");
        // The gift for the gifts left: rows in order up to the first below that count.
        int expected = 0;
        // Needs the rows in falling order of everydayTimes. With 10, 5, 1 and 5 gifts left, the
        // rows 10 and 5 are passed, 1 stops the loop, and the package of row 5 is due.
        for (const auto& row : tables_.Rows("FreeGiftDataSet")) {
            if (IntOf(row, "everydayTimes") < left)
                break;
            expected = IntOf(row, "packageId");
        }
        RequireOneOf({ expected }, package, "today's free gift");
        Grant(user, static_cast<int>(package));
        // Stores the new remainder with today's date, which also does the daily reset: with a
        // limit of 10 the first gift of a day writes 9.
        UpdateActivity(userId, "free_gift_times = ?, free_gift_date = ?", { left - 1, today });
        return { { "user", UserJson(LoadUser(userId)) } };
    }
    throw Refused(404, "no such endpoint");
}

} // namespace Service
