#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The two checks a bundle's bytes are held to: its 128-bit content hash (MD5, as 32 lowercase
// hexadecimal digits) and its CRC-32 (the zlib polynomial). Safe on any thread.
struct BundleChecksum final {
    BundleChecksum() = delete;

    // The all-zero hash: names no content (the manifest bundle is kept under it).
    static constexpr std::string_view kZeroHash = "00000000000000000000000000000000";

    static std::string Md5Hex(std::string_view bytes);
    static std::uint32_t Crc32(std::string_view bytes);

    // True for exactly 32 hexadecimal digits, either case.
    static bool IsHashText(std::string_view text);
    // True when `bytes` have the hash `hash` (32 lowercase digits) and the CRC `crc`; the zero
    // hash and a CRC of 0 stand for "not checked".
    static bool Matches(std::string_view bytes, std::string_view hash, std::uint32_t crc);
};
