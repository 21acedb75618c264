#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The device identity, the account's only key: a random identifier made once and kept as the
// only line of a private file (owner-only permissions) in the data folder, named with the
// product name. It is never built from hardware addresses or device ids, never logged and never
// written to shared storage. An empty or unreadable file gives a new identity (logged without
// its value). State belongs to the current Runtime; main thread only.
class UUIDToolExtern final {
public:
    // The identifier: cached, else read back from the file, else made and stored.
    static std::string GetMacAddress();
    // The identity file's identifier; none when there is no file or it cannot be read.
    static std::optional<std::string> LoadFiles();
    // The last line of sPath/sName (empty text for a file without a line); none when unreadable.
    static std::optional<std::string> fnLoadFile(
        const std::filesystem::path& sPath, const std::string& sName);
    // 32 random hexadecimal digits.
    static std::string CreateInstanceId();
    // Writes the identity file (owner-only) with `instanceId`, replacing any that is there.
    static void CreateFiles(const std::string& instanceId);
    static bool fnCreateFile(
        const std::filesystem::path& sPath, const std::string& sName, const std::string& nDate);

    // <data folder>/<product name>.
    static std::filesystem::path IdentityPath();

    // Earlier builds kept the identifier in this preference; it moves into the file once.
    static constexpr const char* kLegacyIdentityKey = "UserID";

private:
    std::optional<std::string> InstanceId;
};
