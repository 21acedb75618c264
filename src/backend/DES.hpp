#pragma once

#include <filesystem>
#include <optional>
#include <string>

// DES in cipher-block-chaining mode with PKCS #7 padding, for texts (Base64) and whole files. The
// key (8 bytes used) and the initialisation vector (the first 8 bytes) are settings, read from
// "Config/CipherSettings" on first use; a missing or bad file leaves both empty, and every
// operation then fails with an error line. Failures are logged and reported through the result.
// State belongs to the current Runtime; main thread only.
class DES final {
public:
    static constexpr const char* kSettingsKey = "Config/CipherSettings";

    static const std::string& Key();
    static void Key(std::string key);
    static const std::string& IV();
    static void IV(std::string iv);

    // The Base64 text of the enciphered UTF-8 bytes of `sourceString`; none on failure.
    static std::optional<std::string> Encrypt(const std::string& sourceString);
    // The plain text of Base64 `encryptedString`; none when it is not Base64 or does not decipher.
    static std::optional<std::string> Decrypt(const std::string& encryptedString);

    // Enciphers (deciphers) the whole of sourceFile into destFile. A missing sourceFile fails
    // before anything is created; destFile is written to a temporary file and renamed into place,
    // so a failure never leaves it half written. The one-path forms replace the file in place.
    static bool EncryptFile(const std::filesystem::path& sourceFile, const std::filesystem::path& destFile);
    static bool DecryptFile(const std::filesystem::path& sourceFile, const std::filesystem::path& destFile);
    static bool EncryptFile(const std::filesystem::path& sourceFile);
    static bool DecryptFile(const std::filesystem::path& sourceFile);

private:
    void LoadSettings();

    bool loaded_ = false;
    std::string mykey;
    std::string myiv;
};
