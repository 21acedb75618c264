/*
 * Hashes the prefixed machine code with SHA-256 and writes the start of the digest as lowercase
 * hexadecimal. Changing the prefix would change every pseudonym.
 */
#include "analytics/AnalyticsIdentity.hpp"

#include "backend/SDKManager.hpp"

#include <openssl/evp.h>

#include <array>

std::string AnalyticsIdentity::Id()
{
    return Of(SDKManager::DeviceIdentity());
}

std::string AnalyticsIdentity::Of(const std::string& machineCode)
{
    const std::string text = "analytics:" + machineCode;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest {};
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr);
    std::string hex;
    // A byte gives two digits, high half first, so 16 bytes fill the 32 digits; 0x3A becomes "3a".
    for (unsigned int i = 0; i < length && hex.size() < 32; ++i) {
        hex += "0123456789abcdef"[digest[i] >> 4];
        hex += "0123456789abcdef"[digest[i] & 0xF];
    }
    return hex;
}
