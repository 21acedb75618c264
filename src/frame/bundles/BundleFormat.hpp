#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One file inside a bundle: its file name ("Tip.json", "Core.png") and its bytes.
struct BundleEntry {
    std::string name;
    std::string data;
};

// The layout of a bundle file, little-endian throughout:
//
//   "M3BUNDLE"  u32 format version (1)  u32 entry count
//   per entry:  u32 name length, name bytes, u64 data length, data bytes
//
// and nothing after the last entry. Entry names are plain file names, each once per bundle.
struct BundleFormat final {
    BundleFormat() = delete;

    // A file name that may name an entry: not empty, no "/", "\" or NUL, not "." or "..".
    static bool IsEntryName(std::string_view name);

    // The bundle file holding `entries`, in the order given. The caller passes valid, distinct
    // names.
    static std::string Write(const std::vector<BundleEntry>& entries);
    // The entries of a bundle file, in file order. None after an error line naming `source` and
    // what is wrong when the bytes are not a well-formed bundle.
    static std::optional<std::vector<BundleEntry>> Read(std::string_view bytes, std::string_view source);
};
