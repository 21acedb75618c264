#include "engine/io/DataFolders.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/io/Files.hpp"

namespace Engine {
namespace {
std::filesystem::path Made(const std::filesystem::path& path)
{
    Files::CreateFolder(path);
    return path;
}
} // namespace

DataFolders::DataFolders(Runtime& runtime)
    : package_(runtime.Options().assetsDir)
    , data_(runtime.Options().dataDir)
    , cache_(runtime.Options().cacheDir)
{
    // A run killed in the middle of a save leaves its temporary file behind; the next one tidies.
    Files::RemoveLeftoverTemporaries(data_);
    Files::RemoveLeftoverTemporaries(cache_);
}

DataFolders& DataFolders::Instance()
{
    return Service<DataFolders>();
}

std::filesystem::path DataFolders::PersistentDataPath() const
{
    return Made(data_);
}

std::filesystem::path DataFolders::TemporaryCachePath() const
{
    return Made(cache_);
}

std::filesystem::path DataFolders::ExternalStoragePath() const
{
    return Made(data_ / "external");
}

} // namespace Engine
