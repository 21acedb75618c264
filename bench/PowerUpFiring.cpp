// A bomb and a row rocket swapped with a piece in the middle of a full 9 x 9 board, headless,
// with the shipped kinds, records, templates and effects, stepped one physics step per frame
// from the swap until every effect has ended and no square is locked. Nothing refills the board.
// "steps" counts the physics steps of one firing, "firings/s" firings per second of this core.

#include "board/data/FieldData.hpp"
#include "board/data/FillType.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/level/CoreManager.hpp"
#include "board/pool/BoardTemplateTypes.hpp"
#include "board/pool/ObjectTool.hpp"
#include "board/swap/SwitchManager.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Time.hpp"
#include "engine/loop/MainLoop.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "pieces/PieceKinds.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace MatchCore;

constexpr int kSize = 9;
constexpr int kMaxFrames = 3000;

Engine::RuntimeOptions Options()
{
    Engine::RuntimeOptions options;
    options.headless = true;
    options.dataDir = std::filesystem::temp_directory_path() / "match3-bench-powerups";
    options.cacheDir = options.dataDir / "cache";
    std::filesystem::create_directories(options.cacheDir);
    return options;
}

// Three colours without a line of three, the power-up `kind` at the centre.
Data::FieldData Board(PropType kind)
{
    Data::FieldData data;
    data.MaxRows = kSize;
    data.MaxCols = kSize;
    data.FillType = static_cast<int>(FillType::NoFill);
    for (int row = 0; row < kSize; ++row)
        for (int col = 0; col < kSize; ++col) {
            Data::SquareData square;
            square.Position = { col, row };
            square.Direction = { 0, -1 };
            square.EntityArr.resize(5);
            const bool centre = col == kSize / 2 && row == kSize / 2;
            square.EntityArr[2].EntityType = static_cast<int>(centre ? EntityType::Prop : EntityType::Fairy);
            square.EntityArr[2].Type = centre ? static_cast<int>(kind) : 1 + (col + row * 2) % 3;
            data.LevelSquares.push_back(square);
        }
    return data;
}

bool AtRest(const Field& field)
{
    for (const auto& listener : BoardContext::Instance().FieldListeners())
        if (!listener->CheckMotionless())
            return false;
    for (Square* square : field.GetAllSquare(true))
        if (square->IsBlocking())
            return false;
    return true;
}

void BM_FirePowerUp(benchmark::State& state)
{
    Engine::Runtime runtime(Options());
    Engine::Debug::SetEcho(false);
    const Engine::Debug::Sink previous = Engine::Debug::SetSink([](Engine::LogType, std::string_view) {});
    RegisterBoardTemplateTypes(Engine::ComponentFactory::Instance());
    RegisterPieceKinds();
    CoreManager::Instance();
    const auto kind = static_cast<PropType>(state.range(0));
    std::int64_t steps = 0, firings = 0;
    for (auto _ : state) {
        RandomSeed::Init(7);
        std::unique_ptr<Field> field = ObjectTool::GenField();
        field->InitField(Board(kind), 0);
        field->GenField();
        BoardContext& context = BoardContext::Instance();
        context.SetCurrentField(field.get());
        context.SetGameState(GameState::Playing);
        SwitchManager::Instance().TrySwitch(
            field->GetSquare(kSize / 2, kSize / 2), field->GetSquare(kSize / 2 + 1, kSize / 2));
        int frames = 0;
        // The swap first, then the effects.
        for (; frames < kMaxFrames && (frames < 20 || !AtRest(*field)); ++frames)
            Engine::MainLoop::Instance().RunFrame(Engine::Time::kFixedDeltaTime);
        steps += frames;
        ++firings;
        state.PauseTiming();
        CoroutineManager::KillAllDelayToDo();
        field->ClearField();
        context.ClearLevel();
        state.ResumeTiming();
    }
    state.counters["steps"] = benchmark::Counter(static_cast<double>(steps) / static_cast<double>(firings));
    state.counters["firings/s"]
        = benchmark::Counter(static_cast<double>(firings), benchmark::Counter::kIsRate);
    Engine::MainLoop::Instance().Quit();
    Engine::Debug::SetSink(previous);
    Engine::Debug::SetEcho(true);
}

// Bomb (1) and row rocket (2).
BENCHMARK(BM_FirePowerUp)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
