#include "engine/prefs/PlayerPrefs.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/io/DataFolders.hpp"
#include "engine/io/Files.hpp"
#include "engine/json/JsonRecord.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

namespace Engine {
namespace {
bool FitsInt(const nlohmann::json& v)
{
    if (v.is_number_unsigned())
        return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (v.is_number_integer())
        return v.get<std::int64_t>() >= std::numeric_limits<int>::min()
            && v.get<std::int64_t>() <= std::numeric_limits<int>::max();
    return false;
}

const char* TypeName(const std::variant<int, float, std::string>& value)
{
    static constexpr const char* names[] = { "an int", "a float", "a string" };
    return names[value.index()];
}
} // namespace

PlayerPrefs::PlayerPrefs(Runtime& runtime)
    : path_(runtime.Get<DataFolders>().PersistentDataPath() / "prefs.json")
{
    Load();
}

PlayerPrefs::~PlayerPrefs()
{
    Save();
}

PlayerPrefs& PlayerPrefs::Instance()
{
    return Service<PlayerPrefs>();
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) const
{
    auto it = values_.find(key);
    if (it == values_.end())
        return defaultValue;
    const int* value = std::get_if<int>(&it->second);
    if (!value)
        ReportWrongType(key, it->second, "an int");
    return value ? *value : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) const
{
    auto it = values_.find(key);
    if (it == values_.end())
        return defaultValue;
    const float* value = std::get_if<float>(&it->second);
    if (!value)
        ReportWrongType(key, it->second, "a float");
    return value ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) const
{
    auto it = values_.find(key);
    if (it == values_.end())
        return defaultValue;
    const std::string* value = std::get_if<std::string>(&it->second);
    if (!value)
        ReportWrongType(key, it->second, "a string");
    return value ? *value : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value)
{
    Set(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value)
{
    if (!std::isfinite(value)) {
        Debug::LogError("preferences: \"" + key + "\" cannot hold " + std::to_string(value) + "; not set");
        return;
    }
    Set(key, value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value)
{
    Set(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) const
{
    return values_.count(key) != 0;
}

void PlayerPrefs::DeleteKey(const std::string& key)
{
    if (values_.erase(key) != 0)
        dirty_ = true;
}

void PlayerPrefs::DeleteAll()
{
    values_.clear();
    dirty_ = true;
}

bool PlayerPrefs::Save()
{
    if (!dirty_)
        return true;
    if (keepOff_) {
        Debug::LogError(
            "preferences " + path_.string() + " not saved: the unreadable file is still in place");
        return false;
    }
    nlohmann::json document = nlohmann::json::object();
    for (const auto& entry : values_)
        std::visit([&](const auto& v) { document[entry.first] = v; }, entry.second);
    // A string set from outside may not be UTF-8: such bytes are written replaced, not thrown on.
    if (!Files::WriteTextAtomic(
            path_, document.dump(1, '\t', false, nlohmann::json::error_handler_t::replace)))
        return false;
    dirty_ = false;
    return true;
}

void PlayerPrefs::Set(const std::string& key, Value value)
{
    values_[key] = std::move(value);
    dirty_ = true;
}

void PlayerPrefs::Load()
{
    std::error_code ec;
    bool exists = std::filesystem::exists(path_, ec);
    auto text = Files::ReadText(path_);
    if (!text) {
        if (exists)
            MoveAside("cannot be read");
        return;
    }
    // Parse bounds the nesting, so a file nested too deep is moved aside like any unreadable one.
    const nlohmann::json document = Json::Parse(*text, path_.string());
    if (document.is_discarded() || !document.is_object()) {
        MoveAside(document.is_discarded() ? "is not valid JSON" : "is not a JSON object");
        return;
    }
    for (auto it = document.begin(); it != document.end(); ++it) {
        const auto& v = it.value();
        if (FitsInt(v))
            values_[it.key()] = v.get<int>();
        else if (const std::optional<float> real
            = v.is_number_float() ? Json::NumberAs<float>(v) : std::nullopt)
            values_[it.key()] = *real;
        else if (v.is_string())
            values_[it.key()] = v.get<std::string>();
        else
            Debug::LogWarning("preferences " + path_.string() + ": key \"" + it.key()
                + "\" has an unusable value " + Json::Describe(v) + "; dropped");
    }
}

void PlayerPrefs::ReportWrongType(const std::string& key, const Value& held, const char* wanted) const
{
    if (!wrongTypeReported_.insert(key).second)
        return;
    Debug::LogWarning("preferences: \"" + key + "\" holds " + TypeName(held) + ", read as " + wanted
        + "; the default is used");
}

void PlayerPrefs::MoveAside(const std::string& reason)
{
    std::filesystem::path aside = path_.string() + ".corrupt";
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(aside, ec); ++n)
        aside = path_.string() + ".corrupt." + std::to_string(n);
    std::filesystem::rename(path_, aside, ec);
    if (ec) {
        Debug::LogError("preferences " + path_.string() + " " + reason + "; cannot move it aside ("
            + ec.message() + "); starting empty and leaving it as it is");
        keepOff_ = true;
        return;
    }
    Debug::LogError(
        "preferences " + path_.string() + " " + reason + "; moved to " + aside.string() + "; starting empty");
}

} // namespace Engine
