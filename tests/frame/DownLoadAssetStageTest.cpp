#include "BundleFixture.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "frame/localui/DownLoadAssetStage.hpp"
#include "frame/localui/LocalUIManager.hpp"
#include "frame/render/AtlasManager.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Native::GameEvent;

// The bundle stage over real bundles from the loopback server.
class DownLoadAssetStageTest : public BundleFixture {
protected:
    // The bundle tests' package folder is a fresh one: it gets the local windows' templates.
    DownLoadAssetStageTest()
    {
        AtlasManager::Init();
        for (const char* name : { "LoadingWindow", "LoadingMask", "LocalEnforceNetReqErrorWindow" }) {
            const std::string file = std::string("UIPrefabs/") + name + ".json";
            WriteAsset(file, *Engine::Files::ReadText(Engine::ShippedAssetsDir() / file));
        }
    }

    // The loading window's stages up to the bundle stage, as the start-up's events end them.
    static void ReachTheBundleStage()
    {
        LocalUIManager::Instance().Init();
        Window().StartLoading();
        for (const char* event : { GameEvent::GetGameVersionInfoFinish, GameEvent::AutoLoginFinish,
                 GameEvent::LoadDllFinish, GameEvent::LoadGameDataFinish, GameEvent::GetUserInfoFinish })
            Engine::MessageBus::Instance().Broadcast(event);
    }
    // The bundle load the start-up's DownloadGameAssets starts, its failures shown in the
    // network-error window as the start-up shows them.
    void StartLoad()
    {
        AssetBundleSettings settings;
        settings.resourceServer = ResourceServer::Server;
        AssetBundleManager::Init(settings, {});
        AssetBundleManager::SetNetErrorDialog([](const Native::NetReqErrorArgs& args) {
            LocalUIManager::Instance().ShowLocalWindow(LocalUIWindows::LocalEnforceNetReqErrorWindow, args);
        });
        AssetBundleManager::SetAssetsUrl(files.Url(""));
        AssetBundleManager::SetDownLoadFinishAction([this] { ++finishes; });
        Engine::MessageBus::Instance().AddListener(
            GameEvent::DownLoadAssetFinsh, [this](const std::any&) { ++events; });
        AssetBundleManager::LoadBaseBundles(1);
    }
    static LoadingWindow& Window() { return *LocalUIManager::Instance().LoadingWindow.Get(); }
    static std::string Line() { return Window().loadingText()->text(); }
    static float Bar() { return Window().ProgressBar()->fillAmount(); }
};

TEST_F(DownLoadAssetStageTest, TheLineCountsTheBundlesAsTheyArriveAndTheBarShowsTheWholeLoad)
{
    AddBundle("b0", { { "Text0.json", "{}" } });
    AddBundle("b1", { { "Text1.json", "{}" } });
    Pack();
    Serve();
    ReachTheBundleStage();
    EXPECT_TRUE(Line().starts_with("Detect resource updates"));

    files.Hold(true, { BundleUrlPath("b1") });
    StartLoad();
    ASSERT_TRUE(DriveUntil([] { return AssetBundleManager::DownloadedCount() == 2; }));
    // The manifest and b0 are in; the manager reports each arrival before it counts it.
    EXPECT_TRUE(Line().starts_with("Download progress100%(1/3)")) << Line();
    EXPECT_NEAR(Bar(), 2.f / 3.f, 1e-5f);

    files.Hold(false);
    ASSERT_TRUE(DriveUntil([&] { return events > 0; }));
    EXPECT_TRUE(LoadingWindow::LoadInfoDic().Find("DownLoadAssetStage")) << "DownLoadAssetFinsh ended it";
    EXPECT_EQ(Line(), "Load game resources") << "the next stage runs";
}

TEST_F(DownLoadAssetStageTest, TheLineMovesWhileABundleDownloads)
{
    AddBundle("b0", { { "Big.json", "\"" + std::string(256 * 1024, 'x') + "\"" } });
    Pack();
    Serve();
    ReachTheBundleStage();
    files.HoldHalfway(BundleUrlPath("b0"));
    StartLoad();
    // The manifest and half of b0 are in: the line shows b0's share before it has arrived.
    ASSERT_TRUE(DriveUntil([] {
        const std::string line = Line();
        return AssetBundleManager::DownloadedCount() == 1 && line.starts_with("Download progress")
            && !line.starts_with("Download progress100%") && !line.starts_with("Download progress0%");
    })) << Line();
    EXPECT_NE(Line().find("(1/2)"), std::string::npos) << Line();
    EXPECT_GT(Bar(), 0.5f);
    EXPECT_LT(Bar(), 1.f);

    files.Release(BundleUrlPath("b0"));
    ASSERT_TRUE(DriveUntil([&] { return events > 0; }));
}

TEST_F(DownLoadAssetStageTest, ABundleThatFailsItsLastAttemptOpensTheErrorWindowWhoseConfirmRetries)
{
    AddBundle("b0", { { "Text0.json", "{}" } });
    Pack();
    Serve();
    const std::string bad = BundleUrlPath("b0");
    const std::string goodBytes = *Engine::Files::ReadText(packed / "b0");
    files.FailNext(bad, 1000);
    ReachTheBundleStage();
    StartLoad();
    auto window = [] {
        return LocalUIManager::Instance().GetLocalWindow(LocalUIWindows::LocalEnforceNetReqErrorWindow);
    };
    ASSERT_TRUE(DriveUntil([&] { return window() != nullptr; }));
    EXPECT_EQ(events, 0);

    files.FailNext(bad, 0);
    files.Set(bad, goodBytes);
    window()
        ->transform()
        .Find("_Canvas/FirstAnimControl/_ConfirmButton")
        ->gameObject()
        .GetComponent<Engine::UI::Button>()
        ->onClick()
        .Invoke();
    ASSERT_TRUE(DriveUntil([&] { return events > 0; }));
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(window());
}

TEST_F(DownLoadAssetStageTest, ProgressWithNoBundlesReadsCompleteNeverNaN)
{
    auto& scene = Engine::SceneGraph::Instance();
    auto* bar = scene.CreateGameObject("Bar")->AddComponent<Engine::UI::Image>();
    auto* line = scene.CreateGameObject("Line")->AddComponent<Engine::UI::Text>();
    std::vector<float> set;
    DownLoadAssetStage stage(nullptr);
    stage.Init(
        line, bar, [&](float value) { set.push_back(value); }, 1.f, false);
    stage.StartExcute();

    stage.SetProgress(0.f);
    EXPECT_EQ(line->text(), "Detect resource updates.  ") << "nothing downloads yet";
    stage.SetProgress(0.5f);
    EXPECT_EQ(line->text(), "Download progress50%(0/0).  ");
    ASSERT_FALSE(set.empty());
    EXPECT_FALSE(std::isnan(set.back()));
    EXPECT_FLOAT_EQ(set.back(), 1.f);
}

} // namespace
