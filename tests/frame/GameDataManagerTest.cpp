#include "FakeFileServer.hpp"

#include "engine/io/Files.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "frame/data/GameDataCache.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/LevelDataSet.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

using namespace GameDataModule;

namespace {

const std::vector<std::string> kTables { "NormalConstantDataSet", "LevelDataSet", "ConstantDataSet" };

std::string VersionFile(const std::vector<std::string>& names)
{
    std::string members;
    for (const auto& name : names)
        members += (members.empty() ? "\"" : ", \"") + name + "\": 1";
    return "{\"dataVersionDict\": {" + members + "}, \"gameDataVersion\": 3}";
}

// The text of `table` as the copy at `where` holds it: each copy names itself in the constants.
std::string TableText(const std::string& table, const std::string& where)
{
    if (table == "NormalConstantDataSet")
        return R"({"NormalConstantDataList": [{"id": 1, "key": "source", "valuesList": [")" + where
            + R"("]}]})";
    if (table == "LevelDataSet")
        return R"({"LevelDataList": [{"id": 1, "levelAssetId": 1, "starNeedScoreList": [10, 20, 30]}]})";
    return R"({"ConstantDataList": [{"id": 1, "CapOfLife": 5}]})";
}

class GameDataManagerTest : public DownloadFixture {
protected:
    GameDataManagerTest()
        : DownloadFixture(TestSupport::TempAssets::Yes)
    {
    }

    void SetUp() override
    {
        WriteCopy(assetsDir() / "JsonData", "package");
        for (const auto& table : kTables)
            files.Set("/JsonDatas/" + table + ".json", TableText(table, "server"));
        files.Set("/JsonDatas/DataVersion.json", VersionFile(kTables));
    }

    static void WriteCopy(const std::filesystem::path& folder, const std::string& where)
    {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "DataVersion.json") << VersionFile(kTables);
        for (const auto& table : kTables)
            std::ofstream(folder / (table + ".json")) << TableText(table, where);
    }
    static std::filesystem::path CacheFolder(int version)
    {
        return GameDataSettings::LocalSavePath() / std::to_string(version);
    }
    static int JsonVersion() { return Engine::PlayerPrefs::Instance().GetInt("JsonVersion", -1); }

    void Start(int target, bool useLocalData = false)
    {
        GameDataSettings settings;
        settings.useLocalData = useLocalData;
        GameDataManager::Init(
            settings, [this] { ++finishes; }, [this] { ++failures; });
        GameDataManager::SetAssetsURL(files.Url("/"));
        GameDataManager::SetNetErrorDialog(
            [this](const Native::NetReqErrorArgs& args) { dialogs.push_back(args); });
        GameDataManager::LoadDatas(target);
    }
    bool Finished()
    {
        return DriveUntil([&] { return finishes > 0; });
    }
    bool DialogShown(std::size_t count = 1)
    {
        return DriveUntil([&] { return dialogs.size() >= count; });
    }
    void Confirm() { dialogs.back().ConfirmBtnAction(); }

    static std::string Source()
    {
        return GameDataManager::GetBaseDataSet<NormalConstantDataSet>().GetStringByKey("source");
    }

    int finishes = 0;
    int failures = 0;
    std::vector<Native::NetReqErrorArgs> dialogs;
};

} // namespace

// Where a load takes its tables from, by settings, target version and stored "JsonVersion".
struct SourceCase {
    const char* name;
    bool useLocalData;
    int target;
    std::optional<int> stored;
    const char* source;
    int storedAfter;
};

class GameDataSourceTest : public GameDataManagerTest, public ::testing::WithParamInterface<SourceCase> { };

TEST_P(GameDataSourceTest, LoadsFromTheChosenSource)
{
    const SourceCase& c = GetParam();
    WriteCopy(CacheFolder(7), "cache");
    WriteCopy(CacheFolder(8), "cache");
    if (c.stored)
        Engine::PlayerPrefs::Instance().SetInt("JsonVersion", *c.stored);
    Start(c.target, c.useLocalData);
    ASSERT_TRUE(Finished());
    StepFrames(3);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(GameDataManager::DataIsReady());
    EXPECT_EQ(Source(), c.source);
    EXPECT_EQ(JsonVersion(), c.storedAfter);
    EXPECT_EQ(files.Requests().empty(), std::string(c.source) != "server");
    if (std::string(c.source) == "server") {
        for (const auto& table : kTables) {
            std::ifstream in(CacheFolder(c.target) / (table + ".json"));
            EXPECT_TRUE(in.good()) << table;
        }
        if (c.stored) {
            EXPECT_FALSE(std::filesystem::exists(CacheFolder(*c.stored))) << "the old version's folder goes";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Decisions, GameDataSourceTest,
    ::testing::Values(SourceCase { "Version0ReadsThePackage", false, 0, std::nullopt, "package", 0 },
        SourceCase { "Version0ReadsThePackageWhateverIsStored", false, 0, 8, "package", 0 },
        SourceCase { "UseLocalDataReadsThePackageAndKeepsTheCache", true, 8, 8, "package", 8 },
        SourceCase { "StoredVersionIsTheTargetReadsTheCache", false, 8, 8, "cache", 8 },
        SourceCase { "NewVersionComesFromTheServer", false, 8, 7, "server", 8 },
        SourceCase { "NothingStoredComesFromTheServer", false, 3, std::nullopt, "server", 3 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameDataManagerTest, TheVersionChangesOnlyAfterTheLastTable)
{
    WriteCopy(CacheFolder(7), "cache");
    Engine::PlayerPrefs::Instance().SetInt("JsonVersion", 7);
    files.Hold(true, { "/JsonDatas/LevelDataSet.json" });
    Start(8);
    ASSERT_TRUE(DriveUntil([&] { return files.Requests().size() == 1 + kTables.size(); }));
    StepFrames(20);
    EXPECT_EQ(finishes, 0);
    EXPECT_FALSE(GameDataManager::DataIsReady());
    EXPECT_EQ(JsonVersion(), 7);
    EXPECT_TRUE(std::filesystem::exists(CacheFolder(7)));

    files.Hold(false);
    ASSERT_TRUE(Finished());
    EXPECT_EQ(JsonVersion(), 8);
    EXPECT_FALSE(std::filesystem::exists(CacheFolder(7)));
    EXPECT_EQ(Source(), "server");
}

TEST_F(GameDataManagerTest, AWipedCacheOpensTheDialogAndItsRetryFetchesEverythingFromTheServer)
{
    Engine::PlayerPrefs::Instance().SetInt("JsonVersion", 8);
    Start(8);
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(dialogs[0].ContentTextKey, "NetErrorTryAgain_Content");
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(finishes, 0);

    Confirm();
    ASSERT_TRUE(Finished());
    EXPECT_EQ(files.Count("/JsonDatas/DataVersion.json"), 1);
    for (const auto& table : kTables)
        EXPECT_TRUE(std::filesystem::exists(CacheFolder(8) / (table + ".json"))) << table;
    EXPECT_EQ(Source(), "server");
    EXPECT_EQ(JsonVersion(), 8);
}

TEST_F(GameDataManagerTest, ALoadWithSeveralFailedFilesFinishesOnceAfterItsRetries)
{
    // The package lists three tables but holds one; the first retry finds the server short of one.
    std::filesystem::remove(assetsDir() / "JsonData" / "NormalConstantDataSet.json");
    std::filesystem::remove(assetsDir() / "JsonData" / "LevelDataSet.json");
    files.Remove("/JsonDatas/LevelDataSet.json");
    Start(0);
    ASSERT_TRUE(DialogShown());
    StepFrames(10);
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(dialogs.size(), 1u) << "one dialog per round";

    Confirm();
    ASSERT_TRUE(DialogShown(2));
    StepFrames(10);
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(failures, 3);

    files.Set("/JsonDatas/LevelDataSet.json", TableText("LevelDataSet", "server"));
    Confirm();
    ASSERT_TRUE(Finished());
    StepFrames(20);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(Source(), "server");
    EXPECT_TRUE(std::filesystem::exists(CacheFolder(0) / "LevelDataSet.json")) << "the retry made its folder";
    EXPECT_EQ(
        GameDataManager::GetBaseDataSet<LevelDataSet>().GetLevelDataByID(1)->starNeedScoreList.size(), 3u);
}

TEST_F(GameDataManagerTest, AFailedVersionFileIsFetchedFromTheServerBeforeItsTables)
{
    std::filesystem::remove(assetsDir() / "JsonData" / "DataVersion.json");
    Start(0);
    ASSERT_TRUE(DialogShown());
    Confirm();
    ASSERT_TRUE(Finished());
    EXPECT_EQ(files.Requests().front(), "/JsonDatas/DataVersion.json");
    EXPECT_EQ(Source(), "server");
}

TEST_F(GameDataManagerTest, ADownloadedVersionFileNamesOnlyGameTables)
{
    files.Set("/JsonDatas/DataVersion.json",
        R"({"dataVersionDict": {"../../outside": 1, "NotATable": 1, "LevelDataSet": "x"}, "gameDataVersion": 1})");
    files.Set("/JsonDatas/LevelDataSet.json", R"({"LevelDataList": [{"id": 1}, {"id": "two"}]})");
    TestSupport::LogCapture log;
    Start(5);
    ASSERT_TRUE(Finished());
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "DataVersion.json", "unknown table \"../../outside\"" }));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "DataVersion.json", "unknown table \"NotATable\"" }));
    EXPECT_EQ(files.Count("/JsonDatas/NotATable.json"), 0);
    EXPECT_EQ(files.Requests().size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(
        GameDataSettings::LocalSavePath().parent_path().parent_path() / "outside.json"));

    auto& levels = GameDataManager::GetBaseDataSet<LevelDataSet>();
    EXPECT_EQ(levels.LevelDataList.size(), 2u);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "LevelDataSet.json row 2", "id" }));
}

TEST_F(GameDataManagerTest, EachCacheBuildsATableOnceAndBothHoldTheSameRows)
{
    {
        TestSupport::LogCapture log;
        EXPECT_EQ(GameDataManager::GetNormalConstantDataSet().GetIntByKey("CapOfLife"), 0);
        EXPECT_TRUE(log.Has(Engine::LogType::Error, { "key:CapOfLife is not find!" }));
    }
    Start(0);
    ASSERT_TRUE(Finished());
    auto& base = GameDataManager::GetBaseDataSet<LevelDataSet>();
    EXPECT_EQ(&base, &GameDataManager::GetBaseDataSet<LevelDataSet>());
    auto& second = GameDataCache::GetDataSet<LevelDataSet>();
    EXPECT_NE(&base, &second);
    EXPECT_EQ(&second, &GameDataCache::GetDataSet<LevelDataSet>());
    ASSERT_EQ(second.LevelDataList.size(), base.LevelDataList.size());
    EXPECT_EQ(second.GetLevelDataByID(1)->starNeedScoreList, base.GetLevelDataByID(1)->starNeedScoreList);

    GameDataManager::CacheBaseSets();
    EXPECT_EQ(&GameDataManager::GetNormalConstantDataSet(),
        &GameDataManager::GetBaseDataSet<NormalConstantDataSet>());
    EXPECT_EQ(GameDataManager::GetNormalConstantDataSet().GetStringByKey("source"), "package");
    EXPECT_EQ(GameDataManager::GetConstantData().CapOfLife, 5);
}

TEST_F(GameDataManagerTest, AMalformedTableFromTheServerIsNeitherKeptNorVouchedFor)
{
    WriteCopy(CacheFolder(7), "cache");
    Engine::PlayerPrefs::Instance().SetInt("JsonVersion", 7);
    const char* broken[] = { R"({"LevelDataList": [{"id": 1e400}]})", "{\"LevelDataList\": [", "[1, 2]" };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        dialogs.clear();
        files.Set("/JsonDatas/LevelDataSet.json", text);
        TestSupport::LogCapture log;
        Start(8);
        ASSERT_TRUE(DialogShown());
        StepFrames(10);
        EXPECT_EQ(finishes, 0);
        EXPECT_EQ(JsonVersion(), 7) << "a broken table must not be recorded as version 8";
        EXPECT_FALSE(std::filesystem::exists(CacheFolder(8) / "LevelDataSet.json"));
        EXPECT_TRUE(log.Has(Engine::LogType::Error, { "LevelDataSet.json", "not kept" }));
    }
    files.Set("/JsonDatas/LevelDataSet.json", TableText("LevelDataSet", "server"));
    Confirm();
    ASSERT_TRUE(Finished());
    EXPECT_EQ(JsonVersion(), 8);
    ASSERT_NE(GameDataManager::GetBaseDataSet<LevelDataSet>().GetLevelDataByID(1), nullptr);
}

TEST_F(GameDataManagerTest, ACachedTableThatDoesNotReadIsDroppedAndFetchedAgain)
{
    WriteCopy(CacheFolder(8), "cache");
    std::ofstream(CacheFolder(8) / "LevelDataSet.json") << R"({"LevelDataList": [{"id": 1e999}]})";
    Engine::PlayerPrefs::Instance().SetInt("JsonVersion", 8);
    TestSupport::LogCapture log;
    Start(8);
    ASSERT_TRUE(Finished());
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "LevelDataSet.json", "fetching it again" }));
    EXPECT_EQ(files.Requests(), std::vector<std::string> { "/JsonDatas/LevelDataSet.json" });
    EXPECT_EQ(
        Engine::Files::ReadText(CacheFolder(8) / "LevelDataSet.json"), TableText("LevelDataSet", "server"));
    ASSERT_NE(GameDataManager::GetBaseDataSet<LevelDataSet>().GetLevelDataByID(1), nullptr);
    EXPECT_EQ(Source(), "cache");
    EXPECT_EQ(JsonVersion(), 8);
}

TEST_F(GameDataManagerTest, ATableAskedForBeforeItsTextIsRefusedAndBuiltWhenItArrives)
{
    TestSupport::LogCapture log;
    auto& early = GameDataManager::GetBaseDataSet<LevelDataSet>();
    EXPECT_TRUE(early.LevelDataList.empty());
    EXPECT_TRUE(
        log.Has(Engine::LogType::Error, { "LevelDataSet", "before its data was loaded", "not built" }));
    Start(0);
    ASSERT_TRUE(Finished());
    auto& table = GameDataManager::GetBaseDataSet<LevelDataSet>();
    EXPECT_NE(&table, &early);
    ASSERT_NE(table.GetLevelDataByID(1), nullptr);
    EXPECT_EQ(&table, &GameDataManager::GetBaseDataSet<LevelDataSet>());
    EXPECT_TRUE(early.LevelDataList.empty());
}

TEST(GameDataManagerShipped, EveryShippedTableLoadsFromThePackageWithoutAProblem)
{
    TestSupport::TempFolder temp;
    Engine::RuntimeOptions options;
    options.dataDir = temp.Path() / "data";
    Engine::Runtime runtime(options);
    TestSupport::LogCapture log;
    int finishes = 0;
    GameDataManager::Init({}, [&] { ++finishes; }, {});
    GameDataManager::LoadDatas(0);
    for (int frame = 0; frame < 100000 && finishes == 0; ++frame)
        Engine::MainLoop::Instance().RunFrame(Engine::Time::kFixedDeltaTime);
    ASSERT_EQ(finishes, 1);
    GameDataManager::CacheBaseSets();
    EXPECT_EQ(GameDataManager::GetNormalConstantDataSet().GetIntByKey("CapOfLife"), 5);
    EXPECT_EQ(GameDataManager::GetBaseDataSet<LevelDataSet>().LevelDataList.size(), 47u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    Engine::MainLoop::Instance().Quit();
}
