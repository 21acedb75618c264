/*
 * Drives the bundle manager's start-up from packing to opening, against a test file server that
 * can hold, fail or falsify its answers. A test packs its bundles, serves them, may seed the local
 * cache, and only then calls Start, because the manager compares what it downloads with what the
 * cache already records. The base load takes the manifest and the stage-0 bundles and reports one
 * finish; a background load of the stage-1 bundles follows. Tests step frames until a condition
 * holds, then read the request counts, the finish and event counters, the dialogs and the log.
 */
#include "BundleFixture.hpp"

#include "engine/prefs/PlayerPrefs.hpp"
#include "frame/bundles/AssetBundle.hpp"
#include "frame/bundles/BundleChecksum.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using Engine::LogType;

// Adds to the bundle fixture what these tests share: numbered bundles, a wait for the finish, and
// a way to write and read the local cache.
class AssetBundleManagerTest : public BundleFixture {
protected:
    // Bundles b0..b(n-1) of stage 0 with one text each.
    void AddBundles(int count)
    {
        for (int i = 0; i < count; ++i)
            AddBundle("b" + std::to_string(i), { { "Text" + std::to_string(i) + ".json", "{}" } });
    }

    // The finish counter only adds up, so this returns true at once if the finish came earlier.
    // Tests that expect no second finish therefore step more frames and compare the count.
    bool Finished(int count = 1)
    {
        return DriveUntil([&] { return finishes >= count; });
    }

    // Gives the paths as the server counts them. The manifest is listed among the bundles, so
    // eight added bundles give nine paths.
    static std::set<std::string> BundlePaths(const BundlesVersionInfo& info)
    {
        std::set<std::string> paths;
        for (const auto& entry : info.bundleInfos)
            paths.insert(BundleUrlPath(entry.first));
        return paths;
    }

    // A missing or unreadable file reads as an empty list, so a test that compares its size fails
    // plainly instead of crashing here.
    static BundlesVersionInfo LocalVersionFile()
    {
        const auto path = AssetBundleSettings::LocalSavePath() / "BundlesVersionInfo.json";
        return BundlesVersionInfo::Read(Engine::Files::ReadText(path).value_or("{}"), "local")
            .value_or(BundlesVersionInfo {});
    }

    // Places the base bundles of a pack in the bundle cache as an earlier run's base load would
    // have left them, for bundle version `version`.
    void SeedCache(const BundlesVersionInfo& info, int version, bool withManifest = true)
    {
        const auto root = AssetBundleSettings::LocalSavePath();
        BundlesVersionInfo local;
        for (const auto& [name, entry] : info.bundleInfos) {
            // The manifest is skipped only when the caller wants it absent, other bundles when
            // they are not stage 0. With android, b0 and a stage-1 extra, the first two are copied
            // and extra is left to be downloaded.
            if (name == "android" ? !withManifest : entry.LoadStage != 0)
                continue;
            // Each cached bundle lies under its name and then its hash, so a new hash leads to a
            // new folder and never finds the old data.
            const auto file = root / name / entry.Hash / "__data";
            std::filesystem::create_directories(file.parent_path());
            std::filesystem::copy_file(packed / name, file);
            // The manifest's file is cached but not recorded in the local version file, just as a
            // real base load leaves it.
            if (name != "android")
                local.bundleInfos[name] = entry;
        }
        Engine::Files::WriteTextAtomic(root / "BundlesVersionInfo.json", local.ToJson());
        // This stored number is what a later Start is compared with: seeding 4 and calling
        // Start(4) takes the cached path.
        Engine::PlayerPrefs::Instance().SetInt("BundleVersion", version);
    }
};

TEST_F(AssetBundleManagerTest, EightBundlesAtMostFiveAtOnceInQueueOrderWithTheManifestFirst)
{
    AddBundles(8);
    const BundlesVersionInfo info = Pack();
    Serve();
    // Only the bundle paths are held. The version file still gets through, since without it no
    // bundle would be requested at all.
    files.Hold(true, BundlePaths(info));
    Start(1);

    ASSERT_TRUE(DriveUntil([&] { return files.Requests().size() >= 6; }))
        << "the version file and five bundles";
    // The extra frames give a sixth bundle the chance to start wrongly; the count of six requests
    // includes the version file.
    StepFrames(20);
    EXPECT_EQ(files.Requests().size(), 6u) << "no sixth bundle while five run";
    EXPECT_EQ(Started(), (std::vector<std::string> { "android", "b0", "b1", "b2", "b3" }));
    EXPECT_EQ(AssetBundleManager::TotalCount(), 9);
    // Nine bundles are counted, the manifest included, but none has completed while the server
    // holds them, so progress is still zero.
    EXPECT_EQ(AssetBundleManager::LoadProgress(0.f), 0.f);

    files.Hold(false);
    ASSERT_TRUE(Finished());
    EXPECT_EQ(
        Started(), (std::vector<std::string> { "android", "b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7" }));
    // One request for each path shows that filling the freed slots neither repeats nor loses a
    // bundle.
    for (const std::string& path : BundlePaths(info))
        EXPECT_EQ(files.Count(path), 1) << path;
    EXPECT_EQ(events, 1);
    EXPECT_EQ(Engine::PlayerPrefs::Instance().GetInt("BundleVersion", -1), 1);
    EXPECT_EQ(LocalVersionFile().bundleInfos.size(), 8u) << "every bundle but the manifest is recorded";
    EXPECT_EQ(AssetBundleManager::TotalCount(), 0);
    EXPECT_EQ(AssetBundleManager::LoadProgress(0.f), 1.f) << "no load running";
    // Lookup ignores case: "B3" finds the bundle packed as b3.
    ASSERT_TRUE(AssetBundleManager::GetAssetBundle("B3"));
    EXPECT_TRUE(AssetBundleManager::GetAssetBundle("b3")->Find("Text3.json"));
}

// A bundle that cannot be had ends in the network-error dialog, not in a start-up that waits
// forever; its retry finishes the load, and the base finish runs once.
struct FailureCase {
    const char* name;
    bool serveWrongBytes; // else the server answers 500
};

// Runs the same failure and retry with an error answer and with a normal answer of wrong content,
// since both must end in the same dialog.
class BundleFailureTest : public AssetBundleManagerTest,
                          public ::testing::WithParamInterface<FailureCase> { };

TEST_P(BundleFailureTest, LastAttemptOpensTheDialogAndItsRetryFinishesOnce)
{
    AddBundles(3);
    Pack();
    Serve();
    const std::string bad = BundleUrlPath("b1");
    const std::string goodBytes = *Engine::Files::ReadText(packed / "b1");
    // Wrong bytes arrive as a successful download, so only a check of the content can reject them.
    // The 1000 failures far exceed the three attempts, so the server cannot recover by itself
    // before the dialog.
    if (GetParam().serveWrongBytes)
        files.Set(bad, "not the bundle the version file names");
    else
        files.FailNext(bad, 1000);
    Start(1);

    ASSERT_TRUE(DriveUntil([&] { return !dialogs.empty(); }));
    // More frames after the dialog would reveal a fourth attempt or a second dialog.
    StepFrames(10);
    EXPECT_EQ(files.Count(bad), 3) << "MaxRetryTime attempts";
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].ContentTextKey, "NetErrorTryAgain_Content");
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(log.Has(LogType::Error, { " ，下载失败：", bad }));

    // Ends the remaining failures and restores the real content, so the retry can succeed in
    // either case.
    files.FailNext(bad, 0);
    files.Set(bad, goodBytes);
    ASSERT_TRUE(dialogs[0].ConfirmBtnAction);
    dialogs[0].ConfirmBtnAction();
    ASSERT_TRUE(Finished());
    // A finish or event reported twice could come some frames after the first, so the counts are
    // read only after this wait.
    StepFrames(10);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(files.Count(BundleUrlPath("b0")), 1) << "bundles already cached are not fetched again";
    EXPECT_TRUE(AssetBundleManager::GetAssetBundle("b1"));
}

INSTANTIATE_TEST_SUITE_P(Failures, BundleFailureTest,
    ::testing::Values(FailureCase { "ServerError", false }, FailureCase { "WrongBytes", true }),
    [](const auto& info) { return std::string(info.param.name); });

// A version file that cannot be had offers a retry: before the base finish it restarts the base
// load, after it the stage-1 load; either way the base finish runs once.
TEST_F(AssetBundleManagerTest, VersionFileFailureBeforeTheBaseFinishRetriesTheBaseLoad)
{
    AddBundles(1);
    Pack();
    Serve();
    const std::string versionFile = BundleUrlPath("BundlesVersionInfo.json");
    // Two failed answers lead to the dialog and are then used up, so the confirmed retry receives
    // the real file.
    files.FailNext(versionFile, 2);
    Start(1);
    ASSERT_TRUE(DriveUntil([&] { return !dialogs.empty(); }));
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(failures, 1);

    dialogs[0].ConfirmBtnAction();
    ASSERT_TRUE(Finished());
    EXPECT_TRUE(log.Has(LogType::Log, { "开始重新下载地址：", versionFile, " 的bundle" }));
    EXPECT_EQ(events, 1);
}

TEST_F(AssetBundleManagerTest, VersionFileFailureAfterTheBaseFinishRetriesTheStageOneLoadOnly)
{
    AddBundles(1);
    AddBundle("extra", { { "Extra.json", "{}" } }, { 1, false, {} });
    const BundlesVersionInfo info = Pack();
    Serve();
    // The cache matches the version passed to Start, so the base finish comes within that call.
    // The version file is then needed only by the stage-1 load, which is where the two failures
    // strike.
    SeedCache(info, 4);
    const std::string versionFile = BundleUrlPath("BundlesVersionInfo.json");
    files.FailNext(versionFile, 2);
    Start(4);
    EXPECT_EQ(finishes, 1);
    ASSERT_TRUE(DriveUntil([&] { return !dialogs.empty(); }));

    dialogs[0].ConfirmBtnAction();
    ASSERT_TRUE(
        DriveUntil([&] { return log.Has(LogType::Log, { "Addition Download Bundle Success Finish" }); }));
    // Leaves time for a repeated base finish to show up before the counters are checked.
    StepFrames(5);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(files.Count(BundleUrlPath("b0")), 0) << "the base load is not repeated";
    EXPECT_EQ(files.Count(BundleUrlPath("extra")), 1);
}

// Names and hashes of a downloaded version file become cache paths.
TEST_F(AssetBundleManagerTest, UnusableNamesAndHashesAreRefusedAndTheRestLoads)
{
    AddBundles(2);
    Pack();
    Serve();
    nlohmann::json version
        = nlohmann::json::parse(*Engine::Files::ReadText(packed / "BundlesVersionInfo.json"));
    // Each bad entry is a copy of the valid b0 entry with only its name and hash replaced, so
    // nothing else about it can be the reason for the refusal.
    const nlohmann::json good = version["bundleInfos"]["b0"];
    auto add = [&](const std::string& key, const std::string& hash) {
        nlohmann::json entry = good;
        entry["Name"] = key;
        entry["Hash"] = hash;
        version["bundleInfos"][key] = entry;
    };
    // The first three names would leave the bundle's own folder or add a level to it, although
    // their hash is valid.
    add("../../escape", good["Hash"]);
    add("a/b", good["Hash"]);
    add("..", good["Hash"]);
    // These names are fine but their hashes are not: one is too short, one is a path, and one has
    // the right 32 characters but "g" is no hex digit.
    add("shorthash", "abc123");
    add("pathhash", "../../../../../../../../../../../x");
    add("nothex", std::string(32, 'g'));
    files.Set(BundleUrlPath("BundlesVersionInfo.json"), version.dump());
    Start(1);

    ASSERT_TRUE(Finished());
    EXPECT_EQ(files.Requests().size(), 4u) << "the version file, the manifest, b0 and b1 only";
    for (const char* key : { "../../escape", "a/b", "..", "shorthash", "pathhash", "nothex" })
        EXPECT_TRUE(log.Has(LogType::Error, { "Refused bundle \"", key })) << key;
    EXPECT_FALSE(std::filesystem::exists(tempRoot() / "escape"));
    // Only b0 and b1 are recorded; a refused entry must not enter the local file, or a later run
    // would take it as cached.
    EXPECT_EQ(LocalVersionFile().bundleInfos.size(), 2u);
}

TEST_F(AssetBundleManagerTest, ADependencyCycleOpensEachBundleOnce)
{
    // a and b depend on each other, and c enters the cycle through a. Opening c leads to a, then
    // to b, then back to a, where it must stop.
    AddBundle("a", { { "A.json", "{}" } }, { 0, false, { "b" } });
    AddBundle("b", { { "B.json", "{}" } }, { 0, false, { "a" } });
    AddBundle("c", { { "C.json", "{}" } }, { 0, false, { "a" } });
    Pack();
    Serve();
    Start(1);
    ASSERT_TRUE(Finished());

    std::shared_ptr<AssetBundle> c = AssetBundleManager::GetAssetBundle("c");
    ASSERT_TRUE(c);
    EXPECT_TRUE(log.Has(LogType::Log, { "c需要加载依赖：a" }));
    // c lists only a, so this line shows that dependencies of dependencies are gathered as well.
    EXPECT_TRUE(log.Has(LogType::Log, { "c需要加载依赖：b" }));
    EXPECT_TRUE(log.Has(LogType::Log, { "a需要加载依赖：b" }));
    EXPECT_TRUE(log.Has(LogType::Log, { "b需要加载依赖：a" }));
    EXPECT_EQ(AssetBundleManager::GetAssetBundle("c"), c) << "opened once, then shared";
    EXPECT_FALSE(log.Has(LogType::Log, { "Manifest Does not exist" }));
}

// The background load after the base finish fetches only the stage-1 bundles whose hash changed,
// and a request for one of them is served as soon as it and its dependency are in.
TEST_F(AssetBundleManagerTest, StageOneFetchesChangedBundlesOnlyAndServesWaitingRequests)
{
    AddBundle("base", { { "Base.json", "{}" } });
    AddBundle("same", { { "Same.json", "{}" } }, { 1, false, {} });
    AddBundle("changed", { { "Changed.json", "{}" } }, { 1, false, {} });
    AddBundle("added", { { "Added.json", "{}" } }, { 1, false, { "changed" } });
    const BundlesVersionInfo info = Pack();
    Serve();
    // The local record covers three cases: same has the current hash, changed has another one, and
    // added is absent. No data file is placed for same, so its skipping rests on the record alone.
    BundlesVersionInfo local;
    local.bundleInfos["same"] = info.bundleInfos.at("same");
    local.bundleInfos["changed"] = info.bundleInfos.at("changed");
    local.bundleInfos["changed"].Hash = std::string(32, 'f');
    Engine::Files::CreateFolder(AssetBundleSettings::LocalSavePath());
    Engine::Files::WriteTextAtomic(
        AssetBundleSettings::LocalSavePath() / "BundlesVersionInfo.json", local.ToJson());

    const std::set<std::string> stageOne { BundleUrlPath("same"), BundleUrlPath("changed"),
        BundleUrlPath("added") };
    // Holding the stage-1 bundles keeps the background load unfinished while the base finish and
    // the waiting request are checked.
    files.Hold(true, stageOne);
    Start(1);
    std::shared_ptr<AssetBundle> served;
    int calls = 0;
    // Asked for before its bundle is available, so the callback has to wait; it must run once,
    // after both added and changed have arrived.
    AssetBundleManager::GetAssetBundleAsync("added", [&](const std::shared_ptr<AssetBundle>& bundle) {
        served = bundle;
        ++calls;
    });
    ASSERT_TRUE(Finished());
    EXPECT_EQ(AssetBundleManager::TotalCount(), 2) << "changed and added; same is cached";
    EXPECT_EQ(calls, 0);

    files.Hold(false);
    ASSERT_TRUE(
        DriveUntil([&] { return log.Has(LogType::Log, { "Addition Download Bundle Success Finish" }); }));
    EXPECT_EQ(files.Count(BundleUrlPath("same")), 0);
    EXPECT_EQ(files.Count(BundleUrlPath("changed")), 1);
    EXPECT_EQ(files.Count(BundleUrlPath("added")), 1);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(served);
    EXPECT_EQ(served->Name(), "added");
    // The record takes over the new hash after the download, otherwise every later start would
    // fetch the bundle again.
    EXPECT_EQ(LocalVersionFile().bundleInfos.at("changed").Hash, info.bundleInfos.at("changed").Hash);
    EXPECT_EQ(finishes, 1);
}

// A version already cached finishes in the call, with the manifest loaded so that dependencies
// open; with no bundles to fetch the progress reads complete.
TEST_F(AssetBundleManagerTest, CachedVersionFinishesAtOnceWithTheManifest)
{
    AddBundle("common", { { "Common.json", "{}" } });
    AddBundle("ui", { { "Ui.json", "{}" } }, { 0, false, { "common" } });
    const BundlesVersionInfo info = Pack();
    Serve();
    SeedCache(info, 4);
    Start(4);

    EXPECT_EQ(finishes, 1) << "in the same call";
    EXPECT_EQ(events, 1);
    EXPECT_EQ(AssetBundleManager::TotalCount(), 0);
    // With a total of zero, dividing finished by total would give 0 / 0, which is not a number, so
    // that result is ruled out before comparing with 1.
    const float progress = AssetBundleManager::LoadProgress(0.f);
    EXPECT_FALSE(std::isnan(progress));
    EXPECT_EQ(progress, 1.f);
    ASSERT_TRUE(AssetBundleManager::GetAssetBundle("ui"));
    EXPECT_TRUE(log.Has(LogType::Log, { "ui需要加载依赖：common" }));
    EXPECT_FALSE(log.Has(LogType::Log, { "Manifest Does not exist" }));
    // The background load still runs after a cached start and reports its end even when it has
    // nothing to download.
    ASSERT_TRUE(
        DriveUntil([&] { return log.Has(LogType::Log, { "Addition Download Bundle Success Finish" }); }));
    EXPECT_EQ(files.Count(BundleUrlPath("ui")), 0) << "nothing to fetch";
}

// The cache folder is temporary: when the manifest is gone the version is fetched again.
TEST_F(AssetBundleManagerTest, CachedVersionWithoutItsManifestIsFetchedAgain)
{
    AddBundle("ui", { { "Ui.json", "{}" } });
    const BundlesVersionInfo info = Pack();
    Serve();
    SeedCache(info, 4, false);
    Start(4);
    // The stored version matches, but without the manifest Start must not finish in the call; it
    // goes on to a normal base load.
    EXPECT_EQ(finishes, 0);
    ASSERT_TRUE(Finished());
    EXPECT_EQ(files.Count(BundleUrlPath("android")), 1);
    EXPECT_EQ(files.Count(BundleUrlPath("ui")), 0) << "the cached bundle still matches its hash";
}

TEST_F(AssetBundleManagerTest, PermanentBundlesStayOpen)
{
    AddBundle("resident", { { "R.json", "{}" } }, { 0, true, {} });
    AddBundle("plain", { { "P.json", "{}" } });
    Pack();
    Serve();
    Start(1);
    ASSERT_TRUE(Finished());

    auto resident = AssetBundleManager::GetAssetBundle("resident");
    auto plain = AssetBundleManager::GetAssetBundle("plain");
    // The capital letter is deliberate: the permanent flag must be found whatever the case, and
    // the error shows the name in lower case.
    AssetBundleManager::Unload("Resident");
    AssetBundleManager::Unload("plain");
    // Unloading a name that was never opened must be accepted without harm to the bundles that are
    // open.
    AssetBundleManager::Unload("never-opened");
    EXPECT_TRUE(log.Has(LogType::Error, { "不必卸载常驻Bundle：resident" }));
    EXPECT_EQ(AssetBundleManager::GetAssetBundle("resident"), resident);
    // The test still holds the old plain bundle, so the new one cannot reuse its address and
    // different pointers do mean a second opening.
    EXPECT_NE(AssetBundleManager::GetAssetBundle("plain"), plain) << "opened anew from the cache";
}

} // namespace
