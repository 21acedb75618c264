#include "backend/NewPlayerDefaults.hpp"

#include "backend/PersistantData.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/PackageDataSet.hpp"
#include "frame/runtime/LogManager.hpp"

#include <algorithm>
#include <chrono>
#include <string>

void NewPlayerDefaults::GetUserBaseInfo()
{
    const auto& constants = GameDataModule::GameDataManager::GetNormalConstantDataSet();
    PersistantData::diamond(constants.GetIntByKey("FirstGems"));
    PersistantData::coin(constants.GetIntByKey("FirstCoin"));
    PersistantData::life(constants.GetIntByKey("CapOfLife"));
    PersistantData::star(constants.GetIntByKey("FirstStars"));
    PersistantData::lifesRegainStamp() = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch())
                                             .count();
}

void NewPlayerDefaults::GetUserItemInfo()
{
    const int packageId
        = GameDataModule::GameDataManager::GetNormalConstantDataSet().GetIntByKey("RegisterWithPackageID");
    const auto* package = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::PackageDataSet>()
                              .GetPackageDataByID(packageId);
    if (!package) {
        LogManager::LogError(
            "RegisterWithPackageID: no package " + std::to_string(packageId) + "; no items given");
        return;
    }
    const std::size_t count = std::min(package->itemIdList.size(), package->itemNumList.size());
    for (std::size_t i = 0; i < count; ++i)
        PersistantData::itemDict()[package->itemIdList[i]] = package->itemNumList[i];
}
