#include "frame/data/GameDataCache.hpp"

#include "engine/core/Runtime.hpp"

namespace GameDataModule {
namespace {
// Per Runtime, so no table outlives its run.
struct SecondCache {
    DataSetCache cache;
};
} // namespace

DataSetCache& GameDataCache::Cache()
{
    return Engine::Service<SecondCache>().cache;
}

void GameDataCache::Clear()
{
    Cache().Clear();
}

} // namespace GameDataModule
