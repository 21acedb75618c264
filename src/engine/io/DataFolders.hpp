#pragma once

#include <filesystem>

namespace Engine {

class Runtime;

// The game's folders, a Runtime service. Paths come from the RuntimeOptions; every writable
// folder is created when first asked for (a failure is logged and the path still returned, so
// the write that follows fails and reports it).
class DataFolders final {
public:
    explicit DataFolders(Runtime& runtime);

    static DataFolders& Instance();

    // The read-only package folder (assets/). Never created or written.
    const std::filesystem::path& PackagePath() const { return package_; }
    // Persistent data: preferences, saves, logs.
    std::filesystem::path PersistentDataPath() const;
    // Temporary cache: downloaded tables and bundles; the system may wipe it.
    std::filesystem::path TemporaryCachePath() const;
    // Stand-in for a phone's shared external storage: "external" inside the persistent folder.
    std::filesystem::path ExternalStoragePath() const;

private:
    std::filesystem::path package_;
    std::filesystem::path data_;
    std::filesystem::path cache_;
};

} // namespace Engine
