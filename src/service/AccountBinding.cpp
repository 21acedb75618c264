#include "service/AccountBinding.hpp"

#include "engine/platform/SocialLogin.hpp"
#include "service/Accounts.hpp"

namespace Service {
namespace {

std::string Text(const AccountBinding::Query& query, const std::string& key)
{
    const auto it = query.find(key);
    return it == query.end() ? std::string() : it->second;
}

} // namespace

AccountBinding::AccountBinding(Database& database, std::string socialLoginKey, Clock now)
    : db_(database)
    , socialLoginKey_(std::move(socialLoginKey))
    , now_(std::move(now))
{
}

bool AccountBinding::Knows(const std::string& path)
{
    return path == "auth/getUserIdBySdkId" || path == "auth/setSdkId" || path == "auth/getSdkByUserId"
        || path == "auth/changeUserId";
}

void AccountBinding::RequireProof(const Query& q)
{
    if (socialLoginKey_.empty())
        throw Refused(403, "account binding is not enabled");
    if (!Engine::Platform::SocialLogin::VerifyToken(
            socialLoginKey_, Text(q, "sdkId"), Text(q, "accessToken"), now_()))
        throw Refused(403, "the social login is not proven");
}

nlohmann::json AccountBinding::Handle(const std::string& path, const Query& q)
{
    if (path == "auth/getUserIdBySdkId") {
        const auto rows = db_.Query("SELECT user_id FROM sdk WHERE sdk_id = ?", { Text(q, "sdkId") });
        if (rows.empty())
            throw Refused(1, "the social account is not bound");
        return { { "userId", Database::Text(rows.front()[0]) } };
    }
    if (path == "auth/getSdkByUserId") {
        nlohmann::json sdk = nlohmann::json::array();
        for (const auto& r : db_.Query(
                 "SELECT id, platform, user_id, sdk_id FROM sdk WHERE user_id = ?", { Text(q, "userId") }))
            sdk.push_back({ { "id", Database::Int(r[0]) }, { "platform", Database::Text(r[1]) },
                { "userId", Database::Text(r[2]) }, { "sdkId", Database::Text(r[3]) } });
        return { { "sdk", sdk } };
    }
    RequireProof(q);
    const std::string sdkId = Text(q, "sdkId");
    nlohmann::json data = nlohmann::json::object();
    if (path == "auth/setSdkId") {
        const std::string userId = Text(q, "userId");
        db_.Transaction([&] {
            if (db_.Query("SELECT 1 FROM users WHERE user_id = ?", { userId }).empty())
                throw Refused(404, "no such user");
            const auto owner = db_.Query("SELECT user_id FROM sdk WHERE sdk_id = ?", { sdkId });
            if (!owner.empty()) {
                if (Database::Text(owner.front()[0]) != userId)
                    throw Refused(409, "the social account is bound to another user");
                return;
            }
            db_.Execute("INSERT INTO sdk (user_id, platform, sdk_id) VALUES (?, ?, ?)",
                { userId, Text(q, "platform"), sdkId });
        });
        return data;
    }
    // auth/changeUserId: this device moves to the user that owns the proven social account.
    const std::string machineCode = Text(q, "machineCode");
    const std::string newUserId = Text(q, "newUserId");
    if (machineCode.empty())
        throw Refused(400, "machineCode is empty");
    db_.Transaction([&] {
        const auto owner = db_.Query("SELECT user_id FROM sdk WHERE sdk_id = ?", { sdkId });
        if (owner.empty() || Database::Text(owner.front()[0]) != newUserId)
            throw Refused(403, "the social account does not belong to that user");
        db_.Execute("UPDATE users SET machine_code = NULL WHERE machine_code = ?", { machineCode });
        db_.Execute("UPDATE users SET machine_code = ? WHERE user_id = ?", { machineCode, newUserId });
    });
    return data;
}

} // namespace Service
