#pragma once

// Every data table type, in the order of DataSetNames::All, for code that handles all of them
// (loading checks, benchmarks).

#include "frame/data/ActivityDataSet.hpp"
#include "frame/data/AdsDataSet.hpp"
#include "frame/data/AudioDataSet.hpp"
#include "frame/data/BuffDataSet.hpp"
#include "frame/data/ConstantDataSet.hpp"
#include "frame/data/ContinueGameItemDataSet.hpp"
#include "frame/data/DataSetNames.hpp"
#include "frame/data/FreeGiftDataSet.hpp"
#include "frame/data/GuideDataSet.hpp"
#include "frame/data/GuideInLevelDataSet.hpp"
#include "frame/data/ItemDataSet.hpp"
#include "frame/data/ItemSetDataSet.hpp"
#include "frame/data/LevelAssetAdditionalDataSet.hpp"
#include "frame/data/LevelDataABTestSet.hpp"
#include "frame/data/LevelDataSet.hpp"
#include "frame/data/NormalConstantDataSet.hpp"
#include "frame/data/ObjectPoolDataSet.hpp"
#include "frame/data/PackageDataSet.hpp"
#include "frame/data/PrizeWheelDataSet.hpp"
#include "frame/data/PrizeWheelGroupDataSet.hpp"
#include "frame/data/RequestInterfaceListDataSet.hpp"
#include "frame/data/RewardsDataSet.hpp"
#include "frame/data/ScoreDataSet.hpp"
#include "frame/data/SignInGiftDataSet.hpp"
#include "frame/data/StarGiftDataSet.hpp"

#include <tuple>
#include <utility>

namespace GameDataModule {

using AllDataSets = std::tuple<ActivityDataSet, AdsDataSet, AudioDataSet, BuffDataSet, ConstantDataSet,
    ContinueGameItemDataSet, FreeGiftDataSet, GuideDataSet, GuideInLevelDataSet, ItemDataSet, ItemSetDataSet,
    LevelAssetAdditionalDataSet, LevelDataABTestSet, LevelDataSet, NormalConstantDataSet, ObjectPoolDataSet,
    PackageDataSet, PrizeWheelDataSet, PrizeWheelGroupDataSet, RequestInterfaceListDataSet, RewardsDataSet,
    ScoreDataSet, SignInGiftDataSet, StarGiftDataSet>;

// Calls `f.template operator()<T>()` for every table type T, in order.
template <class F> void ForEachDataSet(F&& f)
{
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        (f.template operator()<std::tuple_element_t<I, AllDataSets>>(), ...);
    }
    (std::make_index_sequence<std::tuple_size_v<AllDataSets>>());
}

namespace Detail {
template <std::size_t... I> constexpr bool NamesMatch(std::index_sequence<I...>)
{
    return ((std::tuple_element_t<I, AllDataSets>::TypeName == DataSetNames::All[I]) && ...);
}
} // namespace Detail

static_assert(std::tuple_size_v<AllDataSets> == DataSetNames::All.size()
        && Detail::NamesMatch(std::make_index_sequence<DataSetNames::All.size()>()),
    "every table type is listed in DataSetNames::All under its own name, in the same order");

} // namespace GameDataModule
