#include "frame/data/GameDataSettings.hpp"

#include "engine/io/DataFolders.hpp"

namespace GameDataModule {

std::filesystem::path GameDataSettings::LocalSavePath()
{
    return Engine::DataFolders::Instance().TemporaryCachePath() / "JsonData";
}

std::filesystem::path GameDataSettings::PackagePath()
{
    return Engine::DataFolders::Instance().PackagePath() / "JsonData";
}

} // namespace GameDataModule
