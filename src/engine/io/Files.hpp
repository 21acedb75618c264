#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// File helpers for everything the game reads and writes. Failures are logged with the path and
// the reason and reported through the result; nothing throws. Safe to call from worker threads.
class Files final {
public:
    // The whole file as bytes. None when it cannot be read; a missing file is not logged (callers
    // often expect it), any other failure is.
    static std::optional<std::string> ReadText(const std::filesystem::path& path);

    // Writes `text` to a temporary file beside `path`, flushes it to disk and renames it over
    // `path`, so readers see the old file or the new one, never a part. The folder must exist.
    // Returns false (and logs, and leaves no temporary file) when any step failed. The new file
    // gets the permission bits `mode` (0600: readable by its owner only), less the umask.
    static bool WriteTextAtomic(
        const std::filesystem::path& path, std::string_view text, unsigned mode = 0644);

    // Removes what interrupted atomic writes left in `folder` and up to three folders below it:
    // files named "<name>.tmp.<pid>.<n>" whose process is gone. Returns how many were removed (each logged).
    static int RemoveLeftoverTemporaries(const std::filesystem::path& folder);

    // Deletes one file. True when it is gone afterwards (also when it never existed).
    static bool DeleteFile(const std::filesystem::path& path);

    // Creates the folder and its parents. True when it exists afterwards.
    static bool CreateFolder(const std::filesystem::path& path);

    // Deletes the folder with everything in it. True when it is gone afterwards (also when it
    // never existed).
    static bool DeleteFolder(const std::filesystem::path& path);
};

} // namespace Engine
