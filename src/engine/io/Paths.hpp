#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

// Keeps paths built from outside data (asset keys, table names, file names from a server) inside
// their folder. Both checks resolve symlinks of the parts that exist, so a link that points out of
// the folder does not count as inside.
class Paths final {
public:
    // True when `candidate` lies strictly below `root` once both are made absolute and their
    // symlinks resolved. The root itself is not inside. Neither path needs to exist.
    static bool IsInside(const std::filesystem::path& root, const std::filesystem::path& candidate);

    // root / relative, when `relative` is a non-empty relative path with no ".." part, no NUL and
    // the result is inside `root` (IsInside). Otherwise none; the caller logs what it refused.
    static std::optional<std::filesystem::path> ResolveInside(
        const std::filesystem::path& root, std::string_view relative);
};

} // namespace Engine
