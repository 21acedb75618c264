#include "app/ArtDemo.hpp"
#include "app/EmbeddedBackend.hpp"
#include "app/Options.hpp"
#include "app/Replay.hpp"
#include "backend/BackendTypes.hpp"
#include "blockers/BlockerKinds.hpp"
#include "board/level/LevelFlow.hpp"
#include "board/pool/BoardTemplateTypes.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/Files.hpp"
#include "engine/loop/MainLoop.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/platform/Device.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "frame/data/LevelDataSet.hpp"
#include "frame/localui/LocalWindowsService.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/render/RenderTemplateTypes.hpp"
#include "frame/startup/GameManager.hpp"
#include "frame/startup/StartScene.hpp"
#include "map/InterfaceServices.hpp"
#include "pieces/PieceKinds.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

namespace {

// A real frame longer than this (a stall, a debugger stop) counts as this long, so the game
// does not try to catch up with hundreds of fixed steps at once.
constexpr float kMaxFrameDelta = 0.25f;
constexpr std::chrono::duration<double> kFramePeriod(1.0 / 60.0);
constexpr int kNetworkWaitMilliseconds = 20;

bool MoreFrames(const App::Options& options, std::int64_t done, const Engine::MainLoop& loop)
{
    return !loop.HasQuit() && (options.frames < 0 || done < options.frames);
}

// Headless: every frame is one fixed step long and follows the last at once, except that while
// a request is on its way a frame first waits (a little) for the network, so that a reply takes a
// few frames rather than hundreds.
std::int64_t RunHeadless(const App::Options& options, Engine::MainLoop& loop)
{
    std::int64_t done = 0;
    Engine::HttpClient& http = Engine::HttpClient::Instance();
    for (; MoreFrames(options, done, loop); ++done) {
        if (http.PendingCount() != 0)
            http.WaitForActivity(kNetworkWaitMilliseconds);
        loop.RunFrame(Engine::Time::kFixedDeltaTime);
        // Routines that hop to a worker (file reads) resume in a later frame: let the workers run.
        std::this_thread::yield();
    }
    return done;
}

// In real time: each frame is as long as the steady clock says, paced to the display rate.
std::int64_t RunRealTime(const App::Options& options, Engine::MainLoop& loop)
{
    using Clock = std::chrono::steady_clock;
    std::int64_t done = 0;
    auto last = Clock::now();
    for (; MoreFrames(options, done, loop); ++done) {
        const auto now = Clock::now();
        const float delta = std::min(std::chrono::duration<float>(now - last).count(), kMaxFrameDelta);
        last = now;
        loop.RunFrame(delta);
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(kFramePeriod));
    }
    return done;
}

int Refuse(const std::string& error)
{
    std::fprintf(stderr, "game: %s\n%.*s", error.c_str(), static_cast<int>(App::Options::Usage().size()),
        App::Options::Usage().data());
    return 2;
}

// Whether the level table shipped in `assetsDir` holds level `id`.
bool LevelTableHolds(const std::filesystem::path& assetsDir, int id)
{
    const std::optional<std::string> text = Engine::Files::ReadText(assetsDir / "JsonData/LevelDataSet.json");
    if (!text)
        return false;
    const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded())
        return false;
    GameDataModule::LevelDataSet table;
    table.ReadJson(document);
    table.OnLoadFinished();
    return table.GetLevelDataByID(id) != nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    const auto options = App::Options::Parse(argc, argv, error);
    if (!options)
        return Refuse(error);
    if (options->help) {
        std::fwrite(App::Options::Usage().data(), 1, App::Options::Usage().size(), stdout);
        return 0;
    }

    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.headless = options->headless;
    runtimeOptions.dataDir = options->dataDir;
    Engine::Runtime runtime(runtimeOptions);
    Engine::Platform::Device::Instance().SetProductName("FairyGarden");
    if (options->level > 0 && !LevelTableHolds(runtime.Options().assetsDir, options->level))
        return Refuse("--level: the level table holds no level " + std::to_string(options->level));
    App::Replay replay;
    if (!options->replay.empty() && !replay.Load(options->replay))
        return 2;
    Engine::MainLoop& loop = Engine::MainLoop::Instance();
    // The window opens here; closing it ends the loop.
    Engine::RenderSystem& render = Engine::RenderSystem::Instance();
    AtlasManager::Init();
    RegisterRenderTemplateTypes(Engine::ComponentFactory::Instance());
    std::optional<App::ArtDemo> demo;
    App::EmbeddedBackend backend;
    if (options->demo) {
        demo.emplace();
    } else {
        if (!backend.Start(options->server, error)) {
            std::fprintf(stderr, "game: %s\n", error.c_str());
            return 2;
        }
        BackendTypes::Register();
        InterfaceServices::Register(
            options->replay.empty() ? InterfaceServices::Guides::On : InterfaceServices::Guides::Off);
        LocalWindowsService::Register();
        MatchCore::RegisterBoardTemplateTypes(Engine::ComponentFactory::Instance());
        MatchCore::RegisterPieceKinds();
        MatchCore::RegisterBlockerKinds();
        MatchCore::LevelFlow::Register();
        // The configuration the start scene holds: the package file's.
        GameManager::Instance().ConfigSettings = GameManager::LoadConfigSettings();
        GameManager::Instance().DirectEnterLevelID
            = options->replay.empty() ? options->level : replay.LevelID();
        StartScene::Open();
    }

    std::int64_t frames = options->headless ? RunHeadless(*options, loop) : RunRealTime(*options, loop);
    bool shot = options->screenshot.empty() || render.SaveScreenshot(options->screenshot);
    demo.reset();
    loop.Quit();
    Engine::Debug::Log("game: ran " + std::to_string(frames) + " frames");
    if (!options->replay.empty())
        return replay.Report();
    return shot ? 0 : 1;
}
