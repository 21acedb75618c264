/*
 * Answers the game backend's requests about one player account over a SQLite store: registration
 * and login, reads of the account, and changes to its resources, levels, items, buffs and rewards.
 * Handle picks a branch by path: first the paths that need no loaded user and those of
 * AccountBinding, then the plain reads, and the rest inside one transaction around a freshly
 * loaded User. LoadUser brings the lives up to date in memory only, so a branch that alters the
 * User must call SaveUser, or Grant, which saves it, before a reply is built from the store.
 * Constants, packages and buffs come from the ServiceTables.
 */
#include "service/Accounts.hpp"

#include "service/QueryValues.hpp"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <set>

namespace Service {
namespace {

using json = nlohmann::json;
using namespace QueryValues;

// Paths for which ChangesState answers false. A new endpoint needs an entry here or in
// kChangePaths as well as a branch in Handle, since Knows looks at these two sets alone.
const std::set<std::string> kReadPaths
    = { "auth/getSdkByUserId", "auth/getUserIdBySdkId", "auth/getUserInfo", "base/user", "base/levels",
          "base/items", "base/guides", "base/buffs", "base/ads", "base/rewards", "activity/getActivityData" };
// Handle does not consult this set: whether a branch runs in a transaction depends on where it
// stands in Handle, so the set and the branches have to be kept in step by hand.
const std::set<std::string> kChangePaths = { "auth/loginOrRegister", "auth/deleteMachineCode",
    "auth/changeUserId", "auth/setSdkId", "admin/addStatistics", "base/startLevel", "base/finishLevel",
    "base/levelStar", "base/costBaseResource", "base/addBaseResource", "base/addPackage", "base/addRewards",
    "base/addItem", "base/costItem", "base/stopBuff", "base/showAd", "base/finishGuide", "activity/signin",
    "activity/prizeWheel", "activity/starGift", "activity/freeGift" };

// Reads a comma-separated parameter as numbers in their order, duplicates included: "3,4,3" gives
// 3, 4, 3. An empty text gives an empty list, which the item endpoints refuse.
std::vector<std::int64_t> IntList(const Accounts::Query& query, const std::string& key)
{
    std::vector<std::int64_t> out;
    const std::string text = Text(query, key);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            comma = text.size();
        // Int takes a query and a key, so each piece is wrapped in a query of one entry; a list
        // entry is then read by the same rules as a single number.
        Accounts::Query one { { key, text.substr(start, comma - start) } };
        out.push_back(Int(one, key));
        // Stepping past the comma ends the loop when that comma was the last character, so "3,4,"
        // gives two numbers, while "3,,4" hands an empty middle piece to Int.
        start = comma + 1;
    }
    return out;
}

} // namespace

// Creates the tables that are not there yet, so a store already in use keeps its rows; a column
// added to one of these statements does not reach a table that exists. The clock is copied into
// now_ before it is moved into binding_, which depends on now_ being declared ahead of binding_ in
// the class.
Accounts::Accounts(Database& database, const ServiceTables& tables, Clock now, std::string socialLoginKey)
    : db_(database)
    , tables_(tables)
    , now_(now)
    , binding_(database, std::move(socialLoginKey), std::move(now))
{
    // Both machine_code and user_id may be NULL, and SQLite lets a UNIQUE column hold many NULLs:
    // a new row has no user_id until its id is known, and a detached device leaves its user
    // without a machine_code.
    db_.Execute("CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY AUTOINCREMENT, machine_code TEXT "
                "UNIQUE, user_id TEXT UNIQUE, diamond INTEGER, coin INTEGER, life INTEGER, star INTEGER, "
                "timestamp INTEGER, register_ts INTEGER, login_ts INTEGER)");
    db_.Execute(
        "CREATE TABLE IF NOT EXISTS levels (user_id TEXT, level_id INTEGER, score INTEGER, "
        "failed_count INTEGER, win_count INTEGER, level_star INTEGER, PRIMARY KEY (user_id, level_id))");
    db_.Execute("CREATE TABLE IF NOT EXISTS items (user_id TEXT, item_id INTEGER, num INTEGER, "
                "PRIMARY KEY (user_id, item_id))");
    db_.Execute("CREATE TABLE IF NOT EXISTS buffs (user_id TEXT, buff_id INTEGER, end_time INTEGER, "
                "PRIMARY KEY (user_id, buff_id))");
    db_.Execute("CREATE TABLE IF NOT EXISTS guides (user_id TEXT, guide_id INTEGER, PRIMARY KEY (user_id, "
                "guide_id))");
    db_.Execute(
        "CREATE TABLE IF NOT EXISTS ads (user_id TEXT, ads_id INTEGER, watch_times INTEGER, date TEXT, "
        "PRIMARY KEY (user_id, ads_id))");
    db_.Execute("CREATE TABLE IF NOT EXISTS rewards (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT, "
                "rewards_id INTEGER, UNIQUE (user_id, rewards_id))");
    db_.Execute("CREATE TABLE IF NOT EXISTS activity (user_id TEXT PRIMARY KEY, prizewheel_times INTEGER, "
                "prizewheel_timestamp INTEGER, prizewheel_with_ad_times INTEGER, free_gift_times INTEGER, "
                "free_gift_date TEXT, signin_times INTEGER, signin_date TEXT, star_gift INTEGER)");
    // The ad spins of the current wheel cooldown, apart from the running totals in activity: a
    // free spin sets this count back to 0.
    db_.Execute("CREATE TABLE IF NOT EXISTS wheel_cooldown (user_id TEXT PRIMARY KEY, ad_spins INTEGER)");
    // UNIQUE on sdk_id lets a social account stand in one row at most, and so belong to one user,
    // while a user may have several rows.
    db_.Execute("CREATE TABLE IF NOT EXISTS sdk (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT, "
                "platform TEXT, sdk_id TEXT UNIQUE)");
    db_.Execute("CREATE TABLE IF NOT EXISTS statistics (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT, "
                "ops TEXT, params TEXT)");
}

bool Accounts::Knows(const std::string& path)
{
    return kReadPaths.count(path) != 0 || kChangePaths.count(path) != 0;
}

bool Accounts::ChangesState(const std::string& path)
{
    return kChangePaths.count(path) != 0;
}

// Reads the user and adds the lives regained since the stored stamp, or refuses with 404. Nothing
// is written: the stored life and stamp stay a matching pair, so a later load works out the same
// gain again, plus what has come due since. Several reads call it just for the 404.
Accounts::User Accounts::LoadUser(const std::string& userId)
{
    const auto rows = db_.Query("SELECT user_id, diamond, coin, life, star, timestamp, register_ts, login_ts "
                                "FROM users WHERE user_id = ?",
        { userId });
    if (rows.empty())
        throw Refused(404, "no such user");
    const auto& r = rows.front();
    // The values fill User by position, so the column order of the SELECT and the field order of
    // the struct must stay the same.
    User user { Database::Text(r[0]), Database::Int(r[1]), Database::Int(r[2]), Database::Int(r[3]),
        Database::Int(r[4]), Database::Int(r[5]), Database::Int(r[6]), Database::Int(r[7]) };
    Regenerate(user);
    return user;
}

// Writes the whole amounts and not differences, so the User must come from a LoadUser in the same
// transaction; an older copy would overwrite changes made in between. The registration time is
// left as it is.
void Accounts::SaveUser(const User& user)
{
    db_.Execute("UPDATE users SET diamond = ?, coin = ?, life = ?, star = ?, timestamp = ?, login_ts = ? "
                "WHERE user_id = ?",
        { user.diamond, user.coin, user.life, user.star, user.timestamp, user.loginTs, user.userId });
}

// Lives come back one per interval from the regain stamp up to the cap; a full count keeps the
// stamp at now, as the game's own timer does.
void Accounts::Regenerate(User& user)
{
    const int cap = tables_.Constant("CapOfLife", 5);
    const std::int64_t interval = std::int64_t(tables_.Constant("RecoverLifeCD", 1800)) * 1000;
    const std::int64_t now = now_();
    // A count above the cap, as a package can give, is kept and not cut back; it just gains
    // nothing until it falls below the cap.
    if (user.life >= cap) {
        user.timestamp = now;
        return;
    }
    if (interval <= 0)
        return;
    // Whole intervals only. With a cap of 5, 2 lives, an interval of 1,800,000 ms and a stamp
    // 4,000,000 ms old, 2 are due and life becomes 4.
    const std::int64_t due = (now - user.timestamp) / interval;
    if (due <= 0)
        return;
    const std::int64_t gained = std::min<std::int64_t>(due, cap - user.life);
    user.life += gained;
    // Below the cap the stamp moves by the intervals used up and not to now, so the time already
    // waited for the next life is kept: in the case of 4,000,000 ms it moves 3,600,000 and 400,000
    // ms still count.
    user.timestamp = user.life >= cap ? now : user.timestamp + gained * interval;
}

json Accounts::UserJson(const User& user) const
{
    return { { "userId", user.userId }, { "diamond", user.diamond }, { "registerTs", user.registerTs },
        { "loginTs", user.loginTs }, { "coin", user.coin }, { "life", user.life }, { "star", user.star },
        { "timestamp", user.timestamp } };
}

json Accounts::ItemsJson(const std::string& userId)
{
    json items = json::array();
    for (const auto& r :
        db_.Query("SELECT item_id, num FROM items WHERE user_id = ? ORDER BY item_id", { userId }))
        items.push_back({ { "id", 0 }, { "userId", userId }, { "itemId", Database::Int(r[0]) },
            { "num", Database::Int(r[1]) } });
    return items;
}

json Accounts::BuffsJson(const std::string& userId)
{
    json buffs = json::array();
    for (const auto& r :
        db_.Query("SELECT buff_id, end_time FROM buffs WHERE user_id = ? ORDER BY buff_id", { userId }))
        buffs.push_back({ { "id", 0 }, { "userId", userId }, { "timestamp", Database::Int(r[1]) },
            { "type", Database::Int(r[0]) } });
    return buffs;
}

// A level without a row is answered as all zeros, so a level that was never played has the same
// shape as a played one.
json Accounts::LevelJson(const std::string& userId, int levelId)
{
    const auto rows = db_.Query("SELECT level_id, score, failed_count, win_count, level_star FROM levels "
                                "WHERE user_id = ? AND level_id = ?",
        { userId, std::int64_t(levelId) });
    if (rows.empty())
        return { { "id", 0 }, { "score", 0 }, { "failedCount", 0 }, { "winCount", 0 }, { "levelId", levelId },
            { "userId", userId }, { "levelStar", 0 } };
    const auto& r = rows.front();
    return { { "id", 0 }, { "score", Database::Int(r[1]) }, { "failedCount", Database::Int(r[2]) },
        { "winCount", Database::Int(r[3]) }, { "levelId", Database::Int(r[0]) }, { "userId", userId },
        { "levelStar", Database::Int(r[4]) } };
}

json Accounts::LevelsJson(const std::string& userId)
{
    json levels = json::array();
    // Only the ids are taken here and each level is read again through LevelJson, which keeps the
    // list and the single-level replies alike at the price of one query per level.
    for (const auto& r :
        db_.Query("SELECT level_id FROM levels WHERE user_id = ? ORDER BY level_id", { userId }))
        levels.push_back(LevelJson(userId, static_cast<int>(Database::Int(r[0]))));
    return levels;
}

// True while a buff whose table row has type 1 is running. The end time itself no longer counts,
// so a buff that stopBuff has cut to now is over at once; a buff id missing from the tables is
// passed over.
bool Accounts::HasUnlimitedLife(const std::string& userId)
{
    const std::int64_t now = now_();
    for (const auto& r : db_.Query("SELECT buff_id, end_time FROM buffs WHERE user_id = ?", { userId })) {
        const auto* buff = tables_.FindBuff(static_cast<int>(Database::Int(r[0])));
        if (buff && buff->type == 1 && now < Database::Int(r[1]))
            return true;
    }
    return false;
}

// Adds to the stored count or creates the row with it. A negative count takes items away, and no
// lower bound is checked here: costItem makes sure beforehand that enough are held.
void Accounts::AddItem(const std::string& userId, int itemId, std::int64_t count)
{
    db_.Execute("INSERT INTO items (user_id, item_id, num) VALUES (?, ?, ?) "
                "ON CONFLICT (user_id, item_id) DO UPDATE SET num = num + excluded.num",
        { userId, std::int64_t(itemId), count });
}

// Gives a package to the user: resources, then items, then buffs. It changes the caller's User and
// saves it, along with any other change the caller has made to it. Callers run it inside a
// transaction, so that the package and the record of its claim belong to one change.
void Accounts::Grant(User& user, int packageId)
{
    const auto* package = tables_.FindPackage(packageId);
    if (!package)
        throw Refused(404, "no such package");
    user.coin += package->coin;
    user.diamond += package->diamond;
    user.life += package->life;
    user.star += package->star;
    SaveUser(user);
    // Ids and counts are parallel lists, and the shorter one sets the number handed out: three ids
    // with two counts give two items. The buff lists below are read the same way.
    const std::size_t items = std::min(package->itemIdList.size(), package->itemNumList.size());
    for (std::size_t i = 0; i < items; ++i)
        AddItem(user.userId, package->itemIdList[i], package->itemNumList[i]);
    const std::int64_t now = now_();
    const std::size_t buffs = std::min(package->buffIdList.size(), package->buffCountList.size());
    for (std::size_t i = 0; i < buffs; ++i) {
        const auto* buff = tables_.FindBuff(package->buffIdList[i]);
        if (!buff)
            continue;
        const std::int64_t length = std::int64_t(buff->duration) * 1000 * package->buffCountList[i];
        const auto rows = db_.Query("SELECT end_time FROM buffs WHERE user_id = ? AND buff_id = ?",
            { user.userId, std::int64_t(package->buffIdList[i]) });
        // A buff still running is extended and an ended one starts from now. With a duration of
        // 600 and a count of 2 the length is 1,200,000 ms; a buff with 300,000 ms left then ends
        // 1,500,000 ms from now.
        const std::int64_t from = rows.empty() ? now : std::max(now, Database::Int(rows.front()[0]));
        db_.Execute("INSERT INTO buffs (user_id, buff_id, end_time) VALUES (?, ?, ?) "
                    "ON CONFLICT (user_id, buff_id) DO UPDATE SET end_time = excluded.end_time",
            { user.userId, std::int64_t(package->buffIdList[i]), from + length });
    }
}

// Reads everything back from the store, so it has to come after Grant has saved the User and added
// the items and buffs.
json Accounts::GrantReply(const std::string& userId, bool withBuffs)
{
    json data = { { "user", UserJson(LoadUser(userId)) }, { "items", ItemsJson(userId) } };
    if (withBuffs)
        data["buffs"] = BuffsJson(userId);
    return data;
}

json Accounts::Handle(const std::string& path, const Query& q)
{
    const std::int64_t now = now_();
    json data = json::object();
    // Wraps a change in a database transaction. The bodies refuse by throwing, and some do so
    // after their first writes, so they count on the transaction to undo those.
    auto change = [&](const std::function<void()>& body) { db_.Transaction(body); };

    if (path == "auth/loginOrRegister") {
        const std::string machineCode = Text(q, "machineCode");
        if (machineCode.empty())
            throw Refused(400, "machineCode is empty");
        change([&] {
            const auto rows = db_.Query("SELECT user_id FROM users WHERE machine_code = ?", { machineCode });
            // A known device gets its existing user and a new login time; the starting amounts are
            // given on the first login alone.
            if (!rows.empty()) {
                db_.Execute("UPDATE users SET login_ts = ? WHERE machine_code = ?", { now, machineCode });
                data = { { "userId", Database::Text(rows.front()[0]) }, { "isRegister", 0 } };
                return;
            }
            db_.Execute("INSERT INTO users (machine_code, diamond, coin, life, star, timestamp, register_ts, "
                        "login_ts) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                { machineCode, std::int64_t(tables_.Constant("FirstGems", 0)),
                    std::int64_t(tables_.Constant("FirstCoin", 0)),
                    std::int64_t(tables_.Constant("CapOfLife", 5)),
                    std::int64_t(tables_.Constant("FirstStars", 0)), now, now, now });
            // The user id is built from the row id, so the row has to be inserted first: row 1
            // becomes "100001". Both calls of LastInsertId must stay ahead of AddItem, whose own
            // inserts would change the value.
            const std::string userId = std::to_string(100000 + db_.LastInsertId());
            db_.Execute("UPDATE users SET user_id = ? WHERE id = ?", { userId, db_.LastInsertId() });
            const int package = tables_.Constant("RegisterWithPackageID", 0);
            // Only the items of the register package are given, while the starting amounts are
            // those inserted above. When the tables have no such package the user is registered
            // without items.
            if (const auto* row = tables_.FindPackage(package)) {
                const std::size_t n = std::min(row->itemIdList.size(), row->itemNumList.size());
                for (std::size_t i = 0; i < n; ++i)
                    AddItem(userId, row->itemIdList[i], row->itemNumList[i]);
            }
            data = { { "userId", userId }, { "isRegister", 1 } };
        });
        return data;
    }
    if (path == "auth/deleteMachineCode") {
        // Detaches the device and keeps the user with everything it owns. The next login with this
        // machine code finds no row and registers a new user. A code that matches no row changes
        // nothing and gets the same empty reply.
        change([&] {
            db_.Execute(
                "UPDATE users SET machine_code = NULL WHERE machine_code = ?", { Text(q, "machineCode") });
        });
        return data;
    }
    if (AccountBinding::Knows(path))
        return binding_.Handle(path, q);
    if (path == "admin/addStatistics") {
        std::string params;
        // Eight values joined by seven commas, so param3 is always the third field even when
        // others are empty; a comma inside a value is stored as it is.
        for (int i = 1; i <= 8; ++i)
            params += (i > 1 ? "," : "") + Text(q, "param" + std::to_string(i));
        change([&] {
            db_.Execute("INSERT INTO statistics (user_id, ops, params) VALUES (?, ?, ?)",
                { Text(q, "userId"), Text(q, "ops"), params });
        });
        return data;
    }

    // Every other endpoint belongs to one known user.
    const std::string userId = Text(q, "userId");
    if (path == "auth/getUserInfo" || path == "base/user")
        return { { "user", UserJson(LoadUser(userId)) } };
    // The comma operator runs LoadUser for its 404 and drops the result; without it an unknown
    // user would get an empty list in place of a refusal.
    if (path == "base/levels")
        return (LoadUser(userId), json { { "levels", LevelsJson(userId) } });
    if (path == "base/items")
        return (LoadUser(userId), json { { "items", ItemsJson(userId) } });
    if (path == "base/buffs")
        return (LoadUser(userId), json { { "buffs", BuffsJson(userId) } });
    if (path == "base/guides") {
        LoadUser(userId);
        json guides = json::array();
        for (const auto& r :
            db_.Query("SELECT guide_id FROM guides WHERE user_id = ? ORDER BY guide_id", { userId }))
            guides.push_back({ { "id", 0 }, { "guideId", Database::Int(r[0]) }, { "userId", userId } });
        return { { "guides", guides } };
    }
    if (path == "base/ads") {
        LoadUser(userId);
        json ads = json::array();
        for (const auto& r : db_.Query(
                 "SELECT ads_id, watch_times, date FROM ads WHERE user_id = ? ORDER BY ads_id", { userId }))
            ads.push_back({ { "id", 0 }, { "userId", userId }, { "adsId", Database::Int(r[0]) },
                { "watchTimes", Database::Int(r[1]) }, { "date", Database::Text(r[2]) } });
        return { { "ads", ads } };
    }
    if (path == "base/rewards") {
        LoadUser(userId);
        json rewards = json::array();
        for (const auto& r :
            db_.Query("SELECT id, rewards_id FROM rewards WHERE user_id = ? ORDER BY id", { userId }))
            rewards.push_back({ { "id", Database::Int(r[0]) }, { "userId", userId },
                { "rewardsId", Database::Int(r[1]) } });
        return { { "rewards", rewards } };
    }
    if (path == "activity/getActivityData")
        return ActivityDataJson(userId);

    // The user is loaded inside the transaction, so the amounts that are checked are those that
    // are then changed. The branches fill data by reference, and it is returned once the
    // transaction is over.
    change([&] {
        User user = LoadUser(userId);
        if (path == "base/startLevel") {
            Int(q, "levelId");
            // With an unlimited-life buff running, a start costs nothing and works even at 0
            // lives.
            if (!HasUnlimitedLife(userId)) {
                if (user.life <= 0)
                    throw Refused(400, "no life left");
                // Losing a life from a full count starts the wait for the next one now. Below the
                // cap the stamp is left alone, or each start would throw away the time already
                // waited.
                if (user.life >= tables_.Constant("CapOfLife", 5))
                    user.timestamp = now;
                --user.life;
            }
            SaveUser(user);
            data = { { "user", UserJson(user) }, { "items", ItemsJson(userId) } };
        } else if (path == "base/finishLevel") {
            const std::int64_t levelId = Int(q, "levelId");
            // Only the exact text "True" is a win; "true" or "1" is counted as a failed try.
            const bool isWin = Text(q, "isWin") == "True";
            // The amounts sent are forced into range and not refused: a negative score or bonus
            // becomes 0, and a levelStar of 7 becomes 3.
            const std::int64_t score = std::max<std::int64_t>(Int(q, "score"), 0);
            const std::int64_t stars = std::clamp<std::int64_t>(Int(q, "levelStar"), 0, 3);
            const std::int64_t bonus = std::max<std::int64_t>(Int(q, "bonusCoin"), 0);
            // Makes sure there is a row for the UPDATE below and leaves an existing one untouched.
            // The values follow the table's column order.
            db_.Execute("INSERT OR IGNORE INTO levels VALUES (?, ?, 0, 0, 0, 0)", { userId, levelId });
            if (isWin) {
                // Score and stars keep the best result while the win count goes up each time: a
                // win with 700 after one with 900 leaves 900.
                db_.Execute("UPDATE levels SET win_count = win_count + 1, score = MAX(score, ?), "
                            "level_star = MAX(level_star, ?) WHERE user_id = ? AND level_id = ?",
                    { score, stars, userId, levelId });
                user.coin += bonus;
                SaveUser(user);
            } else {
                db_.Execute(
                    "UPDATE levels SET failed_count = failed_count + 1 WHERE user_id = ? AND level_id = ?",
                    { userId, levelId });
            }
            data = { { "level", LevelJson(userId, static_cast<int>(levelId)) },
                { "buffs", BuffsJson(userId) }, { "items", ItemsJson(userId) }, { "user", UserJson(user) } };
        } else if (path == "base/levelStar") {
            const std::int64_t levelId = Int(q, "levelId");
            const std::int64_t stars = std::clamp<std::int64_t>(Int(q, "levelStar"), 0, 3);
            db_.Execute("INSERT OR IGNORE INTO levels VALUES (?, ?, 0, 0, 0, 0)", { userId, levelId });
            db_.Execute(
                "UPDATE levels SET level_star = MAX(level_star, ?) WHERE user_id = ? AND level_id = ?",
                { stars, userId, levelId });
            data = { { "level", LevelJson(userId, static_cast<int>(levelId)) } };
        } else if (path == "base/costBaseResource" || path == "base/addBaseResource") {
            const bool cost = path == "base/costBaseResource";
            const std::int64_t coin = Int(q, "coin"), diamond = Int(q, "diamond"), life = Int(q, "life"),
                               star = Int(q, "star");
            // Negative amounts are refused for both endpoints, since a negative cost would add to
            // the account and a negative gift would take from it.
            if (coin < 0 || diamond < 0 || life < 0 || star < 0)
                throw Refused(400, "negative amount");
            // All four amounts are checked before any is taken, so a cost of 50 coins and 1 star
            // fails as a whole when the user has no star.
            if (cost && (user.coin < coin || user.diamond < diamond || user.life < life || user.star < star))
                throw Refused(400, "not enough resources");
            const int sign = cost ? -1 : 1;
            user.coin += sign * coin;
            user.diamond += sign * diamond;
            user.life += sign * life;
            user.star += sign * star;
            SaveUser(user);
            data = { { "user", UserJson(user) } };
        } else if (path == "base/addPackage") {
            Grant(user, static_cast<int>(Int(q, "packageId")));
            data = GrantReply(userId, true);
        } else if (path == "base/addRewards") {
            const std::int64_t rewardsId = Int(q, "rewardsId");
            const int package = tables_.RewardPackage(static_cast<int>(rewardsId));
            if (package == 0)
                throw Refused(404, "no such reward");
            // The look-up turns a second claim into a 409 reply; the UNIQUE constraint on the
            // table would otherwise make the insert fail.
            if (!db_.Query(
                        "SELECT 1 FROM rewards WHERE user_id = ? AND rewards_id = ?", { userId, rewardsId })
                     .empty())
                throw Refused(409, "reward already claimed");
            db_.Execute("INSERT INTO rewards (user_id, rewards_id) VALUES (?, ?)", { userId, rewardsId });
            Grant(user, package);
            data = GrantReply(userId, true);
        } else if (path == "base/addItem" || path == "base/costItem") {
            const auto ids = IntList(q, "itemList");
            const auto counts = IntList(q, "itemNumList");
            if (ids.size() != counts.size() || ids.empty())
                throw Refused(400, "itemList and itemNumList differ");
            const bool cost = path == "base/costItem";
            for (std::size_t i = 0; i < ids.size(); ++i) {
                if (counts[i] < 0)
                    throw Refused(400, "negative amount");
                if (cost) {
                    // The count is read again for each entry, after the earlier ones were taken,
                    // so duplicates add up: with 3 held, itemList "7,7" and itemNumList "2,2"
                    // leaves 1 after the first and is refused at the second.
                    const auto rows = db_.Query(
                        "SELECT num FROM items WHERE user_id = ? AND item_id = ?", { userId, ids[i] });
                    if (rows.empty() || Database::Int(rows.front()[0]) < counts[i])
                        throw Refused(400, "not enough items");
                }
                AddItem(userId, static_cast<int>(ids[i]), cost ? -counts[i] : counts[i]);
            }
            data = { { "items", ItemsJson(userId) } };
        } else if (path == "base/stopBuff") {
            // MIN keeps the earlier end of a buff that has already run out; a buff the user never
            // had has no row and nothing happens.
            db_.Execute("UPDATE buffs SET end_time = MIN(end_time, ?) WHERE user_id = ? AND buff_id = ?",
                { now, userId, Int(q, "buffId") });
            data = { { "buffs", BuffsJson(userId) } };
        } else if (path == "base/showAd") {
            const std::int64_t adsId = Int(q, "adsId");
            // The first view makes a row with 1 and later ones add to it. The count runs on over
            // the days; date just holds the day of the latest view.
            db_.Execute(
                "INSERT INTO ads (user_id, ads_id, watch_times, date) VALUES (?, ?, 1, ?) ON CONFLICT "
                "(user_id, ads_id) DO UPDATE SET watch_times = watch_times + 1, date = excluded.date",
                { userId, adsId, Today(now) });
            const auto r = db_.Query("SELECT watch_times, date FROM ads WHERE user_id = ? AND ads_id = ?",
                                  { userId, adsId })
                               .front();
            data = { { "ads",
                { { "id", 0 }, { "userId", userId }, { "adsId", adsId },
                    { "watchTimes", Database::Int(r[0]) }, { "date", Database::Text(r[1]) } } } };
        } else if (path == "base/finishGuide") {
            // Finishing a guide twice keeps the one row, and the reply is an empty object both
            // times.
            db_.Execute("INSERT OR IGNORE INTO guides VALUES (?, ?)", { userId, Int(q, "guideId") });
        } else if (path.rfind("activity/", 0) == 0) {
            data = ActivityClaim(path, q, user);
        } else {
            throw Refused(404, "no such endpoint");
        }
    });
    return data;
}

} // namespace Service
