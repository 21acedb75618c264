/*
 * Supplies one identifier per installation, looked for in order in memory, in the identity file
 * and in the old preference, and generated when none of them has it. GetMacAddress runs this chain
 * and caches the result in the Runtime's UUIDToolExtern, so later calls touch no file. Whatever
 * did not come from the file is written to it for the next run.
 */
#include "backend/UUIDToolExtern.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/io/Files.hpp"
#include "engine/platform/Device.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "frame/runtime/LogManager.hpp"

#include <openssl/rand.h>

#include <array>
#include <random>
#include <system_error>

namespace {

UUIDToolExtern& State()
{
    return Engine::Service<UUIDToolExtern>();
}

// The preference of earlier builds, taken out of the preference file.
std::optional<std::string> TakeLegacyIdentity()
{
    auto& prefs = Engine::PlayerPrefs::Instance();
    if (!prefs.HasKey(UUIDToolExtern::kLegacyIdentityKey))
        return std::nullopt;
    std::string identity = prefs.GetString(UUIDToolExtern::kLegacyIdentityKey);
    // The key is deleted even when its text is empty, so the preference is consulted at most once;
    // an empty text then counts as no identity.
    prefs.DeleteKey(UUIDToolExtern::kLegacyIdentityKey);
    prefs.Save();
    if (identity.empty())
        return std::nullopt;
    LogManager::Log("The device identity moves from the preferences into its private file");
    return identity;
}

} // namespace

std::filesystem::path UUIDToolExtern::IdentityPath()
{
    const auto& device = Engine::Platform::Device::Instance();
    return device.PersistentDataPath() / device.ProductName();
}

std::string UUIDToolExtern::GetMacAddress()
{
    auto& self = State();
    if (self.InstanceId)
        return *self.InstanceId;
    // An empty file loads as empty text rather than none, hence the second test; an empty
    // identifier must not be cached.
    if (auto loaded = LoadFiles(); loaded && !loaded->empty()) {
        self.InstanceId = std::move(loaded);
        return *self.InstanceId;
    }
    const bool hadFile = std::filesystem::exists(IdentityPath());
    // The old preference counts only when no file exists. A file that is present but empty or
    // unreadable leads straight to a new identifier.
    std::optional<std::string> identity = hadFile ? std::nullopt : TakeLegacyIdentity();
    if (!identity) {
        if (hadFile)
            LogManager::LogWarning(
                IdentityPath().string() + ": the device identity is empty or unreadable; a new one is made");
        else
            LogManager::Log("No device identity yet; a new one is made");
        identity = CreateInstanceId();
    }
    // Cached before the write, so a failed write still leaves the same identifier for every later
    // call in this run.
    self.InstanceId = std::move(identity);
    CreateFiles(*self.InstanceId);
    return *self.InstanceId;
}

std::optional<std::string> UUIDToolExtern::LoadFiles()
{
    const std::filesystem::path path = IdentityPath();
    std::error_code error;
    // The error_code overload reports a failure as false instead of throwing, so a missing path, a
    // folder or a failed query all give none.
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    // A file someone made readable to others goes back to its owner alone.
    const auto permissions = std::filesystem::status(path, error).permissions();
    // Any group or other bit triggers the reset: 0644 has read bits for both and becomes 0600. A
    // failed reset does not stop the read below.
    if (!error
        && (permissions & (std::filesystem::perms::group_all | std::filesystem::perms::others_all))
            != std::filesystem::perms::none)
        std::filesystem::permissions(
            path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, error);
    return fnLoadFile(path.parent_path(), path.filename().string());
}

std::optional<std::string> UUIDToolExtern::fnLoadFile(
    const std::filesystem::path& sPath, const std::string& sName)
{
    const std::filesystem::path path = sPath / sName;
    const auto text = Engine::Files::ReadText(path);
    if (!text) {
        LogManager::LogError("loadfile error ex: " + path.string() + " cannot be read");
        return std::nullopt;
    }
    std::string last;
    std::size_t start = 0;
    // For "ab\r\ncd\n" the passes yield "ab" and "cd", then start equals the size 7 and the loop
    // ends, so the closing newline adds no empty line. A blank last line, as in "cd\n\n", does
    // give empty text.
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos)
            end = text->size();
        std::string line = text->substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        last = std::move(line);
        start = end + 1;
    }
    return last;
}

std::string UUIDToolExtern::CreateInstanceId()
{
    std::array<unsigned char, 16> bytes {};
    // RAND_bytes returns 1 on success; otherwise random_device fills the array, each call giving
    // its low eight bits.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        std::random_device device;
        for (auto& byte : bytes)
            byte = static_cast<unsigned char>(device());
    }
    std::string id;
    for (const unsigned char byte : bytes) {
        // High half first, so the byte 0x3a becomes "3a" and 16 bytes make 32 digits.
        id += "0123456789abcdef"[byte >> 4];
        id += "0123456789abcdef"[byte & 0xF];
    }
    return id;
}

void UUIDToolExtern::CreateFiles(const std::string& instanceId)
{
    const std::filesystem::path path = IdentityPath();
    fnCreateFile(path.parent_path(), path.filename().string(), instanceId);
}

bool UUIDToolExtern::fnCreateFile(
    const std::filesystem::path& sPath, const std::string& sName, const std::string& nDate)
{
    const std::filesystem::path path = sPath / sName;
    // The folder comes first because the file is written into it; if that fails, the write is not
    // attempted.
    if (!Engine::Files::CreateFolder(sPath) || !Engine::Files::WriteTextAtomic(path, nDate + "\n", 0600)) {
        LogManager::LogError("Create File Fail: " + path.string() + "; the identity lasts for this run only");
        return false;
    }
    LogManager::Log("Create File Success: " + path.string());
    return true;
}
