#include "backend/DES.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/io/Files.hpp"
#include "engine/io/Resources.hpp"
#include "engine/json/JsonRecord.hpp"
#include "frame/runtime/LogManager.hpp"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <memory>
#include <vector>

namespace {

DES& State()
{
    return Engine::Service<DES>();
}

// DES lives in OpenSSL's legacy provider: a library context of our own loads it beside the default
// one, so the rest of the program keeps the default context untouched.
class LegacyCipher final {
public:
    LegacyCipher()
    {
        context_ = OSSL_LIB_CTX_new();
        if (!context_)
            return;
        legacy_ = OSSL_PROVIDER_load(context_, "legacy");
        default_ = OSSL_PROVIDER_load(context_, "default");
        if (legacy_ && default_)
            cipher_ = EVP_CIPHER_fetch(context_, "DES-CBC", nullptr);
    }
    ~LegacyCipher()
    {
        EVP_CIPHER_free(cipher_);
        if (default_)
            OSSL_PROVIDER_unload(default_);
        if (legacy_)
            OSSL_PROVIDER_unload(legacy_);
        OSSL_LIB_CTX_free(context_);
    }
    LegacyCipher(const LegacyCipher&) = delete;
    LegacyCipher& operator=(const LegacyCipher&) = delete;

    const EVP_CIPHER* Cipher() const { return cipher_; }

private:
    OSSL_LIB_CTX* context_ = nullptr;
    OSSL_PROVIDER* legacy_ = nullptr;
    OSSL_PROVIDER* default_ = nullptr;
    EVP_CIPHER* cipher_ = nullptr;
};

std::optional<std::string> Run(const std::string& input, bool encrypt)
{
    const std::string& key = DES::Key();
    const std::string& iv = DES::IV();
    if (key.size() < 8 || iv.size() < 8) {
        LogManager::LogError("DES: the key or the initialisation vector is shorter than 8 bytes");
        return std::nullopt;
    }
    const EVP_CIPHER* cipher = Engine::Service<LegacyCipher>().Cipher();
    if (!cipher) {
        LogManager::LogError("DES: the cipher is not available (OpenSSL's legacy provider is missing)");
        return std::nullopt;
    }
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::vector<unsigned char> out(input.size() + 16);
    int written = 0;
    int last = 0;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
    if (!context
        || EVP_CipherInit_ex2(context.get(), cipher, keyBytes, ivBytes, encrypt ? 1 : 0, nullptr) != 1
        || EVP_CipherUpdate(context.get(), out.data(), &written,
               reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()))
            != 1
        || EVP_CipherFinal_ex(context.get(), out.data() + written, &last) != 1) {
        LogManager::LogError(
            encrypt ? "DES: enciphering failed" : "DES: deciphering failed (wrong key or padding)");
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(written + last));
}

std::string ToBase64(const std::string& bytes)
{
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::optional<std::string> FromBase64(const std::string& text)
{
    if (text.size() % 4 != 0) {
        LogManager::LogError("DES: the text is not Base64");
        return std::nullopt;
    }
    std::string bytes(3 * (text.size() / 4), '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0) {
        LogManager::LogError("DES: the text is not Base64");
        return std::nullopt;
    }
    // EVP_DecodeBlock counts the padding characters as zero bytes.
    std::size_t padding = 0;
    for (std::size_t i = text.size(); i > 0 && text[i - 1] == '=' && padding < 2; --i)
        ++padding;
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

bool RunFile(const std::filesystem::path& sourceFile, const std::filesystem::path& destFile, bool encrypt)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(sourceFile, error)) {
        LogManager::LogError("指定的文件路径不存在！" + sourceFile.string());
        return false;
    }
    const auto source = Engine::Files::ReadText(sourceFile);
    if (!source)
        return false;
    const auto result = Run(*source, encrypt);
    if (!result) {
        LogManager::LogError("DES: " + sourceFile.string() + " is left as it was");
        return false;
    }
    return Engine::Files::WriteTextAtomic(destFile, *result);
}

} // namespace

void DES::LoadSettings()
{
    loaded_ = true;
    const std::string source = kSettingsKey;
    const auto text = Engine::Resources::LoadText(source);
    if (!text) {
        LogManager::LogError(source + ": no cipher settings");
        return;
    }
    Engine::Json::DocumentScope scope(source);
    const nlohmann::json document = Engine::Json::Parse(*text, source);
    if (!document.is_object()) {
        if (!document.is_discarded())
            LogManager::LogError(source + ": not an object");
        return;
    }
    const auto key = document.find("Key");
    const auto iv = document.find("IV");
    if (key == document.end() || !key->is_string() || iv == document.end() || !iv->is_string()) {
        LogManager::LogError(source + ": \"Key\" and \"IV\" must be texts");
        return;
    }
    mykey = key->get<std::string>();
    myiv = iv->get<std::string>();
}

const std::string& DES::Key()
{
    auto& self = State();
    if (!self.loaded_)
        self.LoadSettings();
    return self.mykey;
}

void DES::Key(std::string key)
{
    auto& self = State();
    if (!self.loaded_)
        self.LoadSettings();
    self.mykey = std::move(key);
}

const std::string& DES::IV()
{
    auto& self = State();
    if (!self.loaded_)
        self.LoadSettings();
    return self.myiv;
}

void DES::IV(std::string iv)
{
    auto& self = State();
    if (!self.loaded_)
        self.LoadSettings();
    self.myiv = std::move(iv);
}

std::optional<std::string> DES::Encrypt(const std::string& sourceString)
{
    const auto bytes = Run(sourceString, true);
    if (!bytes)
        return std::nullopt;
    return ToBase64(*bytes);
}

std::optional<std::string> DES::Decrypt(const std::string& encryptedString)
{
    const auto bytes = FromBase64(encryptedString);
    if (!bytes)
        return std::nullopt;
    return Run(*bytes, false);
}

bool DES::EncryptFile(const std::filesystem::path& sourceFile, const std::filesystem::path& destFile)
{
    return RunFile(sourceFile, destFile, true);
}

bool DES::DecryptFile(const std::filesystem::path& sourceFile, const std::filesystem::path& destFile)
{
    return RunFile(sourceFile, destFile, false);
}

bool DES::EncryptFile(const std::filesystem::path& sourceFile)
{
    return RunFile(sourceFile, sourceFile, true);
}

bool DES::DecryptFile(const std::filesystem::path& sourceFile)
{
    return RunFile(sourceFile, sourceFile, false);
}
