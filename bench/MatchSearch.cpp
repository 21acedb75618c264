// The whole-board match search of a 9 x 9 board, headless, with the game's pieces and shape rule:
// on a board filled without matches (the search after every move that finds nothing) and on one
// with three lines of three in every column. "allocs" counts heap allocations per search.

#include "board/combine/Combine.hpp"
#include "board/data/FieldData.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/match/CombineManager.hpp"
#include "board/pool/BoardTemplateTypes.hpp"
#include "board/pool/ObjectTool.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "pieces/PieceKinds.hpp"

#include "AllocationCounter.hpp"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace MatchCore;

constexpr int kSize = 9;

std::unique_ptr<Field> BuildBoard(bool withMatches)
{
    RegisterBoardTemplateTypes(Engine::ComponentFactory::Instance());
    RegisterPieceKinds();

    Data::FieldData data;
    data.MaxCols = data.MaxRows = kSize;
    data.FillType = static_cast<int>(withMatches ? FillType::NoFill : FillType::FillEmpty);
    Data::FallWeightData table;
    for (int kind = 1; kind <= 5; ++kind)
        table.Weights.push_back({ 1, kind, 10, 0, 0, 0, 0, 0, 0 });
    data.FallWeights.push_back(table);
    for (int row = 0; row < kSize; ++row) {
        for (int col = 0; col < kSize; ++col) {
            Data::SquareData square;
            square.Position = { col, row };
            square.Direction = { 0, -1 };
            square.EntityArr.resize(5);
            if (withMatches) {
                // Three-high stripes: every column holds three vertical lines of three.
                square.EntityArr[2].EntityType = static_cast<int>(EntityType::Fairy);
                square.EntityArr[2].Type = 1 + (col + row / 3) % 5;
            }
            data.LevelSquares.push_back(square);
        }
    }
    RandomSeed::Init(3);
    std::unique_ptr<Field> field = ObjectTool::GenField();
    field->InitField(std::move(data), 0);
    field->GenField();
    return field;
}

void Search(benchmark::State& state, bool withMatches)
{
    Engine::Runtime runtime;
    std::unique_ptr<Field> field = BuildBoard(withMatches);
    CombineManager& manager = CombineManager::Instance();
    std::size_t found = 0;
    long allocated = 0;
    long searches = 0;
    for (auto _ : state) {
        const long before = BenchSupport::Allocations();
        const std::vector<std::shared_ptr<Combine>> combines = manager.GetCombines(*field);
        found = combines.size();
        allocated += BenchSupport::Allocations() - before;
        ++searches;
        benchmark::DoNotOptimize(found);
    }
    state.counters["groups"] = static_cast<double>(found);
    state.counters["allocs"]
        = benchmark::Counter(static_cast<double>(allocated) / static_cast<double>(searches));
    field->ClearField();
    BoardContext::Instance().ClearLevel();
}

void BM_WholeBoardMatchSearchNoMatch(benchmark::State& state)
{
    Search(state, false);
}
BENCHMARK(BM_WholeBoardMatchSearchNoMatch)->Unit(benchmark::kMicrosecond);

void BM_WholeBoardMatchSearchTwentySevenLines(benchmark::State& state)
{
    Search(state, true);
}
BENCHMARK(BM_WholeBoardMatchSearchTwentySevenLines)->Unit(benchmark::kMicrosecond);

} // namespace
