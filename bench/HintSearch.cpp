// The move-hint search alone on a full 9 x 9 board of five colours filled without matches,
// headless, with the game's pieces: the whole search with its choice (what runs each time the
// board comes to rest), and the any-move test the fill and the reshuffle ask.

#include "board/ai/AITipItem.hpp"
#include "board/ai/AITool.hpp"
#include "board/data/FieldData.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/pool/BoardTemplateTypes.hpp"
#include "board/pool/ObjectTool.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "pieces/PieceKinds.hpp"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace MatchCore;

// Every square falls down and takes a piece of the five colours on the first fill.
std::unique_ptr<Field> FullBoard()
{
    RegisterBoardTemplateTypes(Engine::ComponentFactory::Instance());
    RegisterPieceKinds();
    constexpr int kSize = 9;
    Data::FieldData data;
    data.MaxCols = data.MaxRows = kSize;
    data.FillType = static_cast<int>(FillType::FillEmpty);
    data.FallWeights.resize(1);
    for (int kind = 1; kind <= 5; ++kind)
        data.FallWeights[0].Weights.push_back({ 1, kind, 10, 0, 0, 0, 0, 0, 0 });
    data.LevelSquares.resize(kSize * kSize);
    for (int index = 0; index < kSize * kSize; ++index) {
        data.LevelSquares[static_cast<std::size_t>(index)].Position = { index % kSize, index / kSize };
        data.LevelSquares[static_cast<std::size_t>(index)].Direction = { 0, -1 };
        data.LevelSquares[static_cast<std::size_t>(index)].EntityArr.resize(5);
    }
    RandomSeed::Init(11);
    std::unique_ptr<Field> field = ObjectTool::GenField();
    field->InitField(std::move(data), 0);
    field->GenField();
    BoardContext::Instance().SetCurrentField(field.get());
    return field;
}

void BM_HintSearchFullBoard(benchmark::State& state)
{
    Engine::Runtime runtime;
    std::unique_ptr<Field> field = FullBoard();
    AITool& ai = AITool::Instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(ai.SearchTip(*field));
    state.counters["candidates"] = static_cast<double>(ai.TipList().size());
    field->ClearField();
    BoardContext::Instance().ClearLevel();
}
BENCHMARK(BM_HintSearchFullBoard)->Unit(benchmark::kMicrosecond);

void BM_AnyMoveTestFullBoard(benchmark::State& state)
{
    Engine::Runtime runtime;
    std::unique_ptr<Field> field = FullBoard();
    AITool& ai = AITool::Instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(ai.CheckCombinesImmediately(*field));
    field->ClearField();
    BoardContext::Instance().ClearLevel();
}
BENCHMARK(BM_AnyMoveTestFullBoard)->Unit(benchmark::kMicrosecond);

} // namespace
