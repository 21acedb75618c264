#include "frame/data/DataSetCache.hpp"

#include "engine/core/Log.hpp"
#include "frame/data/GameDataManager.hpp"

namespace GameDataModule {

const std::string* DataSetCache::StoredText(const std::string& name)
{
    return GameDataManager::GetJsonFormatDataSet(name);
}

void DataSetCache::ReportNotLoaded(const std::string& name)
{
    Engine::Debug::LogError(
        name + ": asked for before its data was loaded; not built, an empty table is used");
}

} // namespace GameDataModule
