#include "support/LogCapture.hpp"

#include "engine/core/Runtime.hpp"
#include "frame/data/AllDataSets.hpp"
#include "frame/data/DataSetReader.hpp"
#include "frame/data/RequestInterfaceCatalog.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using namespace GameDataModule;

namespace {

const std::filesystem::path dataDir = Engine::ShippedAssetsDir() / "JsonData";

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

template <class T> std::unique_ptr<T> Shipped()
{
    return BuildDataSet<T>(ReadText(dataDir / (std::string(T::TypeName) + ".json")));
}

} // namespace

TEST(ShippedGameData, VersionFileListsEveryTableAndEachReadsWithoutAProblem)
{
    const auto version = nlohmann::ordered_json::parse(ReadText(dataDir / "DataVersion.json"));
    std::set<std::string> listed;
    for (const auto& [name, revision] : version.at("dataVersionDict").items()) {
        EXPECT_TRUE(revision.is_number_integer()) << name;
        listed.insert(name);
    }
    EXPECT_EQ(listed, std::set<std::string>(DataSetNames::All.begin(), DataSetNames::All.end()));

    TestSupport::LogCapture log;
    ForEachDataSet([]<class T>() {
        auto table = Shipped<T>();
        EXPECT_TRUE(std::filesystem::exists(dataDir / (std::string(T::TypeName) + ".json"))) << T::TypeName;
    });
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u) << log.lines.front().text;
}

TEST(ShippedGameData, EveryConstantTheGameReadsIsPresentWithItsType)
{
    auto constants = Shipped<NormalConstantDataSet>();
    TestSupport::LogCapture log;
    for (const char* key : { "CapOfLife", "RecoverLifeCD", "FirstGems", "FirstCoin", "RegisterWithPackageID",
             "MaxLevelBonus", "OpenConfigBtnLevelId", "GoStraightToTheNextLevelBeforeLevel",
             "getCoinByWatchAdsLimited", "getEnergyCountByWatchAds", "fillUpEnergyCost",
             "whenFailedWatchAdsAddStep", "AddStepByWatchAdsMaxCount" })
        EXPECT_GT(constants->GetIntByKey(key), 0) << key;
    EXPECT_EQ(constants->GetIntByKey("FirstStars"), 0);
    for (const char* key :
        { "isNewUserDirectEnterLevel", "IsDebug", "IsNeedBannerAdapte", "isShowUIAboutScore",
            "isScoreCanConvertCoin", "isAddComboCountForExplosion", "isOpenAds", "IsUseTestAds" })
        constants->GetBoolByKey(key, false);
    for (const char* key : { "MoveUpPixelForLevelBanner", "scoreConvertCoinRatio", "remainStepScoreRatio",
             "RandowmRewardItemIconDuration" })
        EXPECT_GT(constants->GetFloatByKey(key), 0.0f) << key;
    for (const char* key : { "combineEliminateComboRatioList", "explosionEliminateComboRatioList",
             "chargeComboRatioList", "genPropScoreInRewardRatioList", "otherEliminateComboRatioList" })
        EXPECT_FALSE(constants->GetFloatListByKey(key).empty()) << key;
    EXPECT_FALSE(constants->GetIntListByKey("LifeBuffList").empty());
    EXPECT_FALSE(constants->GetStringListByKey("comboTipImgList").empty());
    const auto colours = constants->GetIntStringDicByKey("scoreColorLevel");
    ASSERT_FALSE(colours.empty());
    for (std::size_t i = 1; i < colours.size(); ++i)
        EXPECT_LT(colours[i - 1].first, colours[i].first) << "thresholds must rise";
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u) << log.lines.front().text;
}

TEST(ShippedGameData, LevelsOneToThirtyHaveFilesAndRisingStarScores)
{
    auto levels = Shipped<LevelDataSet>();
    auto variant = Shipped<LevelDataABTestSet>();
    auto items = Shipped<ItemDataSet>();
    for (int id = 1; id <= 30; ++id) {
        for (const LevelData* level : { levels->GetLevelDataByID(id), variant->GetLevelDataByID(id) }) {
            ASSERT_NE(level, nullptr) << id;
            EXPECT_GT(level->levelAssetId, 0) << id;
            EXPECT_GE(level->difficulty, 1) << id;
            EXPECT_LE(level->difficulty, 3) << id;
            ASSERT_EQ(level->starNeedScoreList.size(), 3u) << id;
            EXPECT_LT(level->starNeedScoreList[0], level->starNeedScoreList[1]) << id;
            EXPECT_LT(level->starNeedScoreList[1], level->starNeedScoreList[2]) << id;
            EXPECT_FALSE(level->adsItems.empty()) << id;
            for (int item : level->adsItems)
                EXPECT_NE(items->GetItemDataByID(item), nullptr) << id << " ads item " << item;
        }
    }
}

// Every id one table names in another has its row.
TEST(ShippedGameData, CrossReferencesResolve)
{
    auto packages = Shipped<PackageDataSet>();
    auto items = Shipped<ItemDataSet>();
    auto sets = Shipped<ItemSetDataSet>();
    auto buffs = Shipped<BuffDataSet>();
    auto wheels = Shipped<PrizeWheelDataSet>();
    auto constants = Shipped<NormalConstantDataSet>();
    auto package = [&](int id) { return packages->GetPackageDataByID(id) != nullptr; };

    EXPECT_TRUE(package(constants->GetIntByKey("RegisterWithPackageID")));
    for (int buff : constants->GetIntListByKey("LifeBuffList"))
        EXPECT_EQ(buffs->GetBuffDataByID(buff)->type, 1) << buff;
    for (const PackageData& row : packages->PackageDataList) {
        for (int item : row.itemIdList)
            EXPECT_NE(items->GetItemDataByID(item), nullptr) << "package " << row.id;
        for (int buff : row.buffIdList)
            EXPECT_NE(buffs->GetBuffDataByID(buff), nullptr) << "package " << row.id;
    }
    for (const ItemData& row : items->ItemDataList)
        EXPECT_NE(sets->GetItemSetDataByID(row.itemSetId), nullptr) << "item " << row.id;
    auto signIn = Shipped<SignInGiftDataSet>();
    auto freeGifts = Shipped<FreeGiftDataSet>();
    auto starGifts = Shipped<StarGiftDataSet>();
    auto rewards = Shipped<RewardsDataSet>();
    auto groups = Shipped<PrizeWheelGroupDataSet>();
    auto inLevelGifts = Shipped<LevelAssetAdditionalDataSet>();
    auto requests = Shipped<RequestInterfaceListDataSet>();
    for (const SignInGiftData& row : signIn->SignInGiftDataList)
        EXPECT_TRUE(package(row.packageId) && package(row.doublePackageId)) << "sign-in " << row.id;
    for (const FreeGiftData& row : freeGifts->FreeGiftDataList)
        EXPECT_TRUE(package(row.packageId)) << "free gift " << row.id;
    for (const StarGiftData& row : starGifts->StarGiftDataList)
        EXPECT_TRUE(package(row.packageId)) << "star gift " << row.id;
    for (const RewardsData& row : rewards->RewardsDataList)
        EXPECT_TRUE(package(row.packageId)) << "reward " << row.id;
    for (const PrizeWheelData& row : wheels->PrizeWheelDataList) {
        EXPECT_EQ(row.packageIDList.size(), 8u) << "wheel " << row.id;
        for (int id : row.packageIDList)
            EXPECT_TRUE(package(id)) << "wheel " << row.id;
    }
    for (const PrizeWheelGroupData& group : groups->PrizeWheelGroupDataList)
        for (const auto* list : { &group.freeWheelList, &group.adWheelList })
            for (int id : *list)
                EXPECT_NE(wheels->GetPrizeWheelDataByID(id), nullptr) << "group " << group.id;
    for (const LevelAssetAdditionalData& row : inLevelGifts->LevelAssetAdditionalDataList)
        for (int item : row.itemList)
            EXPECT_EQ(items->GetItemDataByID(item)->itemType, 2) << "in-level gift " << row.id;
    for (const RequestInterfaceListData& row : requests->RequestInterfaceListDataList)
        EXPECT_TRUE(RequestInterfaceCatalog::IsCallable(row.className, RequestInterfaceCatalog::SendReq));
    auto activities = Shipped<ActivityDataSet>();
    for (int type = 1; type <= 4; ++type)
        EXPECT_NE(activities->GetActivityDataByType(type), nullptr) << type;
    EXPECT_NE(
        groups->GetPrizeWheelGroupDataByID(std::stoi(activities->GetActivityDataByType(1)->activityArg)),
        nullptr);
}

TEST(ShippedGameData, EverySoundTheGamePlaysHasAPreloadedRow)
{
    auto audio = Shipped<AudioDataSet>();
    std::set<std::string> preloaded;
    for (const AudioData& row : audio->AudioDataList)
        if (row.Preload)
            preloaded.insert(row.Key);
    for (const char* key : { "item_move", "MoveLock", "Drop", "ElementFall", "BGM1", "game_music_2",
             "MenuMusic", "Match3BonusPoints_track", "ElementMatch1_comp", "ElementMatch7_comp",
             "Match3GoalComplete", "LevelComplete_jingle", "Match3Lose_Jingle", "BombExplosion1_comp",
             "HammerHit", "BuyLives", "ChainDestroy", "openWindow" })
        EXPECT_TRUE(preloaded.count(key)) << key;
    int levelTracks = 0;
    for (const AudioData& row : audio->AudioDataList)
        levelTracks += row.Type == 1;
    EXPECT_GE(levelTracks, 2) << "the random level track never picks the last level-music row";
}
