// Whole shipped levels played headless from their start to their end by a player who always
// takes the hinted move, with the game's pieces, records and tables and the level runner's
// recording bridge answering for the pop-ups. One physics step per frame. "steps/s" counts the
// physics steps played per second of this core, "plays/s" whole plays (start to win or loss),
// "step" the time of one whole game step (one frame), "allocs/step" the heap allocations of a
// frame; the level's set-up before its first frame counts in neither.

#include "board/level/CoreManager.hpp"
#include "board/pool/BoardTemplateTypes.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Time.hpp"
#include "engine/loop/MainLoop.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "frame/data/GameDataManager.hpp"
#include "pieces/PieceKinds.hpp"

#include "pieces/HintBot.hpp"
#include "support/LevelRunner.hpp"

#include "AllocationCounter.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

// One headless Runtime over the shipped assets, ready to play any shipped level.
class Session final {
public:
    Session()
        : runtime_(Options())
    {
        // The level's log lines would cost more than the play.
        Engine::Debug::SetEcho(false);
        previousSink_ = Engine::Debug::SetSink([](Engine::LogType, std::string_view) {});
        for (const auto& entry :
            std::filesystem::directory_iterator(Engine::ShippedAssetsDir() / "JsonData")) {
            if (entry.path().stem() == "DataVersion")
                continue;
            std::ifstream file(entry.path(), std::ios::binary);
            std::stringstream text;
            text << file.rdbuf();
            GameDataModule::GameDataManager::CacheDataSet(entry.path().stem().string(), text.str());
        }
        GameDataModule::GameDataManager::CacheBaseSets();
        MatchCore::RegisterBoardTemplateTypes(Engine::ComponentFactory::Instance());
        MatchCore::RegisterPieceKinds();
        bridge_.emplace(LevelTest::Bridge::Recording);
        MatchCore::CoreManager::Instance().Init({});
    }
    ~Session()
    {
        MatchCore::CoreManager::Instance().ClearLevel();
        Engine::MainLoop::Instance().Quit();
        bridge_.reset();
        Engine::Debug::SetSink(previousSink_);
        Engine::Debug::SetEcho(true);
    }

    // Level `levelID` from its start to its end; the result of the play.
    LevelTest::HintBot::Result Play(int levelID, long& frameAllocations)
    {
        MatchCore::StartLevelData data;
        data.LevelID = levelID;
        MatchCore::CoreManager& core = MatchCore::CoreManager::Instance();
        core.InitLevel(&data);
        core.StartLevel();
        LevelTest::HintBot bot;
        return bot.PlayToEnd(
            [&frameAllocations] {
                const long before = BenchSupport::Allocations();
                Engine::MainLoop::Instance().RunFrame(Engine::Time::kFixedDeltaTime);
                frameAllocations += BenchSupport::Allocations() - before;
            },
            kMaxFrames);
    }

private:
    static constexpr int kMaxFrames = 30000;

    static Engine::RuntimeOptions Options()
    {
        Engine::RuntimeOptions options;
        options.headless = true;
        options.dataDir = std::filesystem::temp_directory_path() / "match3-bench-playlevel";
        options.cacheDir = options.dataDir / "cache";
        std::filesystem::create_directories(options.cacheDir);
        return options;
    }

    Engine::Debug::Sink previousSink_;
    Engine::Runtime runtime_;
    std::optional<LevelTest::RecordingBridge> bridge_;
};

void BM_PlayLevel(benchmark::State& state)
{
    Session session;
    const int level = static_cast<int>(state.range(0));
    std::int64_t steps = 0, plays = 0, moves = 0, wins = 0;
    long allocations = 0;
    for (auto _ : state) {
        const LevelTest::HintBot::Result result = session.Play(level, allocations);
        steps += result.frames;
        moves += result.movesMade;
        wins += result.won ? 1 : 0;
        ++plays;
    }
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["plays/s"] = benchmark::Counter(static_cast<double>(plays), benchmark::Counter::kIsRate);
    state.counters["step"] = benchmark::Counter(
        static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/step"]
        = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(steps));
    state.counters["steps"] = benchmark::Counter(static_cast<double>(steps) / static_cast<double>(plays));
    state.counters["moves"] = benchmark::Counter(static_cast<double>(moves) / static_cast<double>(plays));
    state.counters["won"] = benchmark::Counter(static_cast<double>(wins) / static_cast<double>(plays));
}

// Level 1, the first level with a full 25-move limit (4), teleports (11) and three boards (30).
BENCHMARK(BM_PlayLevel)->Arg(1)->Arg(4)->Arg(11)->Arg(30)->Unit(benchmark::kMillisecond);

} // namespace
