#include "support/LogCapture.hpp"

#include "frame/data/ActivityDataSet.hpp"
#include "frame/data/DataSetNames.hpp"
#include "frame/data/DataSetReader.hpp"
#include "frame/data/GuideInLevelDataSet.hpp"
#include "frame/data/ItemSetDataSet.hpp"
#include "frame/data/LevelAssetAdditionalDataSet.hpp"
#include "frame/data/LevelDataSet.hpp"
#include "frame/data/PackageDataSet.hpp"
#include "frame/data/PrizeWheelDataSet.hpp"
#include "frame/data/RequestInterfaceCatalog.hpp"
#include "frame/data/ScoreDataSet.hpp"
#include "frame/data/SignInGiftDataSet.hpp"

#include <gtest/gtest.h>

using namespace GameDataModule;

TEST(GameDataTables, LaterRowWithTheSameIdWinsTheIndexButListOrderKeepsBoth)
{
    auto table = BuildDataSet<ActivityDataSet>(R"({"ActivityDataList": [
        {"id": 5, "activityType": 2, "activityArg": "first"},
        {"id": 6, "activityType": 1},
        {"id": 5, "activityType": 2, "activityArg": "second"}]})");
    ASSERT_EQ(table->ActivityDataList.size(), 3u);
    ASSERT_NE(table->GetActivityDataByID(5), nullptr);
    EXPECT_EQ(table->GetActivityDataByID(5)->activityArg, "second");
    EXPECT_EQ(table->GetActivityDataByType(2)->activityArg, "first");
    EXPECT_EQ(table->GetActivityDataByID(7), nullptr);
    EXPECT_EQ(table->GetActivityDataByType(4), nullptr);

    table->Release();
    EXPECT_TRUE(table->ActivityDataList.empty());
    EXPECT_NE(table->GetActivityDataByID(6), nullptr);
}

TEST(GameDataTables, ScoreRowIsFoundBySectionAndKind)
{
    auto table = BuildDataSet<ScoreDataSet>(R"({"ScoreDataList": [
        {"id": 4004, "enumIndex": 4, "normalScore": 1},
        {"id": 3012, "enumIndex": 4, "normalScore": 2},
        {"id": 3013, "enumIndex": 4, "normalScore": 3}]})");
    const ScoreData* row = table->GetScoreDataByTypeEnum(ScoreType::Block, 4);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->id, 3012);
    EXPECT_EQ(table->GetScoreDataByTypeEnum(ScoreType::Fairy, 4), nullptr);
}

TEST(GameDataTables, SignInCycleRepeatsAndAnEmptyTableGivesNone)
{
    std::string rows;
    for (int id = 1; id <= 7; ++id)
        rows += (id > 1 ? "," : "") + std::string(R"({"id": )") + std::to_string(id) + "}";
    auto table = BuildDataSet<SignInGiftDataSet>(R"({"SignInGiftDataList": [)" + rows + "]}");
    const std::pair<int, int> cases[] = { { 0, 1 }, { 6, 7 }, { 7, 1 }, { 15, 2 }, { -1, 7 } };
    for (auto [times, id] : cases) {
        ASSERT_NE(table->GetSignInGiftDataBySignInTimes(times), nullptr) << times;
        EXPECT_EQ(table->GetSignInGiftDataBySignInTimes(times)->id, id) << times;
    }

    auto empty = BuildDataSet<SignInGiftDataSet>(R"({"SignInGiftDataList": []})");
    EXPECT_EQ(empty->GetSignInGiftDataBySignInTimes(3), nullptr);
}

TEST(GameDataTables, LevelStartGuideIsTheFirstRowOfTheLevel)
{
    auto table = BuildDataSet<GuideInLevelDataSet>(R"({"GuideInLevelDataList": [
        {"id": 40, "levelID": 3}, {"id": 41, "levelID": 3}, {"id": 50, "levelID": 4}]})");
    EXPECT_EQ(table->AllLevelStartGuideDataDict.at(3).id, 40);
    EXPECT_EQ(table->AllLevelStartGuideDataDict.at(4).id, 50);
    EXPECT_EQ(&table->GetAllGuideData(), &table->GuideInLevelDataList);
}

TEST(GameDataTables, ItemSetLookupBeforeIndexingLogsAndGivesNone)
{
    TestSupport::LogCapture log;
    ItemSetDataSet table;
    table.ItemSetDataList.push_back({ 7, 3, 120 });
    EXPECT_EQ(table.GetItemSetDataByID(7), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "ItemSetDataDict == null" }));
    table.OnLoadFinished();
    ASSERT_NE(table.GetItemSetDataByID(7), nullptr);
    EXPECT_EQ(table.GetItemSetDataByID(7)->cost, 120);
}

TEST(GameDataTables, ReplacedRowsAreTheOnlyOnesFoundAfterIndexingAgain)
{
    auto levels = BuildDataSet<LevelDataSet>(R"({"LevelDataList": [{"id": 1, "levelAssetId": 1}]})");
    auto variant = BuildDataSet<LevelDataSet>(R"({"LevelDataList": [{"id": 2, "levelAssetId": 102}]})");
    levels->LevelDataList = variant->LevelDataList;
    levels->OnLoadFinished();
    EXPECT_EQ(levels->GetLevelDataByID(1), nullptr);
    ASSERT_NE(levels->GetLevelDataByID(2), nullptr);
    EXPECT_EQ(levels->GetLevelDataByID(2)->levelAssetId, 102);
}

// Bad files: each problem is logged with the file (and row and field where there is one), and the
// table keeps what it could read.
TEST(GameDataTables, BadFilesAreLoggedWithFileRowAndField)
{
    struct Case {
        const char* text;
        std::size_t rows;
        const char* logged;
    };
    const Case cases[] = {
        { "{not json", 0, "PackageDataSet.json: not valid JSON" },
        { R"([1, 2])", 0, "PackageDataSet.json: not a JSON object" },
        { R"({"Rows": []})", 0, "PackageDataSet.json: no member PackageDataList" },
        { R"({"PackageDataList": {"id": 1}})", 0, "PackageDataSet.json: PackageDataList: not an array" },
        { R"({"PackageDataList": [{"id": 1}, 7, {"id": 3}]})", 2,
            "PackageDataSet.json row 2: not an object" },
        { R"({"PackageDataList": [{"id": 1}, {"id": 2, "coin": "lots"}]})", 2,
            "PackageDataSet.json row 2: coin: unexpected string \"lots\"" },
    };
    for (const Case& c : cases) {
        TestSupport::LogCapture log;
        auto table = BuildDataSet<PackageDataSet>(c.text);
        EXPECT_EQ(table->PackageDataList.size(), c.rows) << c.text;
        EXPECT_TRUE(log.Has(Engine::LogType::Error, { c.logged })) << c.text;
    }
}

TEST(GameDataTables, ListsThatGoInStepAreCutToTheShortestAndLogged)
{
    TestSupport::LogCapture log;
    auto packages = BuildDataSet<PackageDataSet>(R"({"PackageDataList": [
        {"id": 1, "itemIdList": [101, 102, 103], "itemNumList": [1, 2], "buffIdList": [1], "buffCountList": [1]},
        {"id": 2, "itemIdList": [101], "itemNumList": [1]}]})");
    const PackageData* short1 = packages->GetPackageDataByID(1);
    EXPECT_EQ(short1->itemIdList, (std::vector<int> { 101, 102 }));
    EXPECT_EQ(short1->itemNumList, (std::vector<int> { 1, 2 }));
    EXPECT_EQ(short1->buffIdList.size(), 1u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(
        log.Has(Engine::LogType::Error, { "PackageDataSet.json row 1", "itemIdList 3, itemNumList 2" }));

    auto wheels = BuildDataSet<PrizeWheelDataSet>(R"({"PrizeWheelDataList": [
        {"id": 1, "iconList": ["a", "b", "c"], "packageIDList": [1, 2, 3], "weightList": [5, 5]}]})");
    EXPECT_EQ(wheels->GetPrizeWheelDataByID(1)->iconList.size(), 2u);
    EXPECT_EQ(wheels->GetPrizeWheelDataByID(1)->packageIDList.size(), 2u);

    auto gifts = BuildDataSet<LevelAssetAdditionalDataSet>(R"({"LevelAssetAdditionalDataList": [
        {"id": 5, "itemList": [201, 202], "itemProbabilityList": [3]}]})");
    EXPECT_EQ(gifts->GetLevelAssetAdditionalDataByID(5)->itemList, std::vector<int> { 201 });

    auto days = BuildDataSet<SignInGiftDataSet>(R"({"SignInGiftDataList": [
        {"id": 1, "iconList": ["icn_05"], "numList": []}]})");
    EXPECT_TRUE(days->GetSignInGiftDataByID(1)->iconList.empty());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 4u);
}

TEST(GameDataTables, OnlyTheKnownTableNamesAreAccepted)
{
    for (std::string_view name : DataSetNames::All)
        EXPECT_TRUE(DataSetNames::IsKnown(name)) << name;
    for (const char* name : { "", "../NormalConstantDataSet", "ItemDataSet.json", "itemdataset",
             "/etc/passwd", "ItemDataSet/..", "LevelData" })
        EXPECT_FALSE(DataSetNames::IsKnown(name)) << name;
}

TEST(GameDataTables, RequestBatchCallsOnlyTheKnownFamiliesAndOperations)
{
    for (std::string_view className : RequestInterfaceCatalog::ClassNames) {
        EXPECT_TRUE(RequestInterfaceCatalog::IsCallable(className, "SendReq"));
        EXPECT_TRUE(RequestInterfaceCatalog::IsCallable(className, "GetDefaultAck"));
    }
    TestSupport::LogCapture log;
    EXPECT_FALSE(RequestInterfaceCatalog::IsCallable("System.Diagnostics.Process", "SendReq"));
    EXPECT_FALSE(RequestInterfaceCatalog::IsCallable("GetUserBaseInfoEvent", "Start"));
    EXPECT_FALSE(RequestInterfaceCatalog::IsCallable("StartLevelEvent", "SendReq"));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 3u);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "System.Diagnostics.Process" }));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "\"Start\"", "GetUserBaseInfoEvent" }));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "StartLevelEvent" }));
}
