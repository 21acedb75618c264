#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace Engine {

class Runtime;

// The preference store, a Runtime service: int, float and string values by key, kept in one JSON
// file ("prefs.json") in the persistent data folder. The file is read when the service is made and
// written atomically by Save and when the Runtime ends. A file that cannot be read as a JSON
// object is logged with its path and moved aside (to "prefs.json.corrupt"), and the store starts
// empty; it is never overwritten in place. A value the store cannot hold (a float that is not
// finite, a nested value) is logged and dropped at load; a key read as another type than it holds
// is logged once per key. Main thread only.
class PlayerPrefs final {
public:
    explicit PlayerPrefs(Runtime& runtime);
    ~PlayerPrefs();
    PlayerPrefs(const PlayerPrefs&) = delete;
    PlayerPrefs& operator=(const PlayerPrefs&) = delete;

    static PlayerPrefs& Instance();

    // The stored value, or `defaultValue` when the key is missing or holds another type (logged).
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    // Sets the value in memory, replacing a value of any type; it reaches the file at Save. A float
    // that is not finite is refused (logged).
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the store to its file when it changed since the last write. False (logged) when the
    // write failed, or when an unreadable file could not be moved aside and would be lost; the
    // store stays changed so a later Save tries again.
    bool Save();

    const std::filesystem::path& FilePath() const { return path_; }

private:
    using Value = std::variant<int, float, std::string>;
    void Load();
    void Set(const std::string& key, Value value);
    void MoveAside(const std::string& reason);
    void ReportWrongType(const std::string& key, const Value& held, const char* wanted) const;

    std::filesystem::path path_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    mutable std::set<std::string> wrongTypeReported_;
    bool keepOff_ = false; // an unreadable file could not be moved aside: never write over it
};

} // namespace Engine
