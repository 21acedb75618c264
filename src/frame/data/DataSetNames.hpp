#pragma once

#include <array>
#include <string_view>

namespace GameDataModule {

// The type names of the game's data tables. A table's file is its name followed by ".json", so
// a name that arrives from outside (a downloaded version file) becomes a path only when it is one
// of these.
class DataSetNames final {
public:
    static constexpr std::array<std::string_view, 24> All {
        "ActivityDataSet",
        "AdsDataSet",
        "AudioDataSet",
        "BuffDataSet",
        "ConstantDataSet",
        "ContinueGameItemDataSet",
        "FreeGiftDataSet",
        "GuideDataSet",
        "GuideInLevelDataSet",
        "ItemDataSet",
        "ItemSetDataSet",
        "LevelAssetAdditionalDataSet",
        "LevelDataABTestSet",
        "LevelDataSet",
        "NormalConstantDataSet",
        "ObjectPoolDataSet",
        "PackageDataSet",
        "PrizeWheelDataSet",
        "PrizeWheelGroupDataSet",
        "RequestInterfaceListDataSet",
        "RewardsDataSet",
        "ScoreDataSet",
        "SignInGiftDataSet",
        "StarGiftDataSet",
    };

    // True when `name` is exactly one of All (case-sensitive).
    static bool IsKnown(std::string_view name);
};

} // namespace GameDataModule
