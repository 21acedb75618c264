#pragma once

#include "frame/data/DataSetCache.hpp"

namespace GameDataModule {

// The second cache of table objects, built from the same text store as the manager's base cache
// (so each table it returns is an object of its own, with the same rows). Main thread only.
class GameDataCache final {
public:
    // The table of type T; see DataSetCache::Get.
    template <class T> static T& GetDataSet() { return Cache().Get<T>(); }

    // Drops every table of this cache. Nothing in the game calls it.
    static void Clear();

private:
    static DataSetCache& Cache();
};

} // namespace GameDataModule
