#include "board/combine/Combine.hpp"
#include "board/data/FieldData.hpp"
#include "board/data/FillType.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/pool/BoardTemplateTypes.hpp"
#include "board/pool/ObjectTool.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "pieces/PieceKinds.hpp"
#include "pieces/combine/PropCombineChecker.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace MatchCore;

// A 9 x 9 board whose red pieces lie on rows 1, 4, 7 and columns 1, 4, 7: one group of 45 pieces
// in crossing lines of nine; the other squares alternate blue and green.
Data::FieldData CrossingLines()
{
    Data::FieldData data;
    data.MaxCols = data.MaxRows = 9;
    data.FillType = static_cast<int>(FillType::NoFill);
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            Data::SquareData square;
            square.Position = { col, row };
            square.Direction = { 0, -1 };
            square.EntityArr.resize(5);
            const bool onLine = row % 3 == 1 || col % 3 == 1;
            square.EntityArr[2].EntityType = static_cast<int>(EntityType::Fairy);
            square.EntityArr[2].Type = static_cast<int>(onLine ? FairyType::Red
                    : (col + row) % 2                          ? FairyType::Blue
                                                               : FairyType::Green);
            data.LevelSquares.push_back(square);
        }
    }
    return data;
}

// One run of the shape rule over that group: the box, the scan of its 81 cells, and the group
// written back (three rainbows and crossings; no draw).
void BM_ShapeRuleOnCrossingLines(benchmark::State& state)
{
    Engine::RuntimeOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / "match3-bench-shape-rule";
    Engine::Runtime runtime(options);
    RegisterBoardTemplateTypes(Engine::ComponentFactory::Instance());
    RegisterPieceKinds();
    RandomSeed::Init(7);
    std::unique_ptr<Field> field = ObjectTool::GenField();
    field->InitField(CrossingLines(), 0);
    field->GenField();

    std::vector<std::shared_ptr<BaseFairy>> reds;
    for (Square* square : field->GetAllSquare(false))
        if (square->HasFairy() && square->Fairy()->FairyType() == FairyType::Red)
            reds.push_back(square->Fairy());
    const std::shared_ptr<Combine> combine = Combine::ConvertToCombine(reds);
    PropCombineChecker checker;
    for (auto _ : state) {
        combine->Fairies = reds;
        combine->genPropSquare = nullptr;
        checker.Init(combine->HCount, combine->VCount, combine->originPos);
        checker.SetPropInfoFromComb(*combine);
        benchmark::DoNotOptimize(combine->genPropSquare);
    }
    if (combine->genPropType != PropType::Rainbow || combine->Fairies.size() != reds.size())
        state.SkipWithError("the crossing lines did not make a rainbow of the whole group");
    field->ClearField();
}
BENCHMARK(BM_ShapeRuleOnCrossingLines)->Unit(benchmark::kMicrosecond);

} // namespace
