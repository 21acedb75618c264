// One physics step of a full 9 x 9 board in a cascade, headless, with the shipped piece records
// and templates. Each cascade takes the bottom row away: the 72 pieces above fall one square.
// Without generators the bottom row's pieces go back in on the top row (nothing is made); with
// generators on the top row the board spawns nine new pieces. "allocs" counts heap allocations
// per step, "quiet" the share of steps that made none (those in which nothing lands or spawns).

#include "board/data/FieldData.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/eliminate/EliminateResult.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/motion/Moveable.hpp"
#include "board/pool/BoardTemplateTypes.hpp"
#include "board/pool/CoreObject.hpp"
#include "board/pool/EntityKindRegistry.hpp"
#include "board/pool/ObjectTool.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/templates/ComponentFactory.hpp"

#include "AllocationCounter.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace MatchCore;

template <MatchCore::FairyType Kind> class PlainFairy final : public BaseFairy {
public:
    MatchCore::FairyType FairyType() const override { return Kind; }
    void SetIcon() override { }
    bool TryEliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult&) override { return false; }
    void Eliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult&) override { }
    void PostEliminate() override { }
    bool TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult&) override
    {
        return false;
    }
    bool CheckMotionless() override { return true; }
    void Relase() override
    {
        CoreEntity::Relase();
        if (MatchCore::CoreObject* object = CoreObject())
            object->Relase();
    }
};

void RegisterColours()
{
    RegisterBoardTemplateTypes(Engine::ComponentFactory::Instance());
    EntityKindRegistry& registry = EntityKindRegistry::Instance();
    registry.Register<PlainFairy<FairyType::Red>>("MatchCore.RedFairy");
    registry.Register<PlainFairy<FairyType::Blue>>("MatchCore.BlueFairy");
    registry.Register<PlainFairy<FairyType::Yellow>>("MatchCore.YellowFairy");
    registry.Register<PlainFairy<FairyType::Purple>>("MatchCore.PurpleFairy");
    registry.Register<PlainFairy<FairyType::Green>>("MatchCore.GreenFairy");
}

constexpr int kSize = 9;

std::unique_ptr<Field> BuildFullBoard(bool generators)
{
    Data::FieldData data;
    data.MaxCols = data.MaxRows = kSize;
    data.FillType = static_cast<int>(FillType::FillEmpty);
    Data::FallWeightData table;
    for (int kind = 1; kind <= 5; ++kind)
        table.Weights.push_back({ 1, kind, 10, 0, 0, 0, 0, 0, 0 });
    data.FallWeights.push_back(table);
    for (int row = 0; row < kSize; ++row) {
        for (int col = 0; col < kSize; ++col) {
            Data::SquareData square;
            square.Position = { col, row };
            square.Direction = { 0, -1 };
            square.IsGenerator = generators && row == kSize - 1;
            square.EntityArr.resize(5);
            data.LevelSquares.push_back(square);
        }
    }
    RandomSeed::Init(5);
    std::unique_ptr<Field> field = ObjectTool::GenField();
    field->InitField(std::move(data), 0);
    field->GenField();
    return field;
}

bool AtRest(const Field& field)
{
    for (int row = 0; row < kSize; ++row) {
        for (int col = 0; col < kSize; ++col) {
            const Square* square = field.GetSquare(col, row);
            if (square->IsPathed())
                return false;
            const std::shared_ptr<CoreEntity> piece = square->MiddleEntity();
            const Moveable* moveable = piece ? piece->moveable() : nullptr;
            if (moveable && moveable->IsViewFalling())
                return false;
        }
    }
    return true;
}

// The bottom row's pieces leave the board and wait; the nine that waited before enter one square
// above the (empty) top row and fall in with the rest.
void Recycle(Field& field, std::vector<std::shared_ptr<CoreEntity>>& waiting)
{
    std::vector<std::shared_ptr<CoreEntity>> entering;
    entering.swap(waiting);
    for (int col = 0; col < kSize; ++col) {
        Square& bottom = *field.GetSquare(col, 0);
        waiting.push_back(bottom.MiddleEntity());
        bottom.OnEntityMoveOutLogic();
    }
    for (int col = 0; col < kSize && col < static_cast<int>(entering.size()); ++col) {
        Square& top = *field.GetSquare(col, kSize - 1);
        const std::shared_ptr<CoreEntity>& piece = entering[static_cast<std::size_t>(col)];
        top.SetEntity(MatchGlobalData::INDEX_MIDDLE, piece, true);
        const Engine::Vector3 at = top.GetPosition();
        piece->transform()->SetPosition({ at.x, at.y + 1.f, 0.f });
        piece->moveable()->SetMoveState(Moveable::MoveStates::MoveIn);
        piece->StartFall(&top, true);
    }
}

void RunCascade(benchmark::State& state, bool generators)
{
    Engine::Runtime runtime;
    RegisterColours();
    std::unique_ptr<Field> field = BuildFullBoard(generators);
    BoardContext& context = BoardContext::Instance();
    context.SetGameState(GameState::Playing);
    long steps = 0;
    long allocated = 0;
    long cascades = 0;
    long quiet = 0; // steps that allocated nothing
    std::vector<std::shared_ptr<CoreEntity>> waiting;
    for (auto _ : state) {
        if (AtRest(*field)) {
            ++cascades;
            state.PauseTiming();
            if (generators) {
                for (int col = 0; col < kSize; ++col)
                    field->GetSquare(col, 0)->ClearEntity(MatchGlobalData::INDEX_MIDDLE);
            } else {
                Recycle(*field, waiting);
            }
            state.ResumeTiming();
        }
        const long before = BenchSupport::Allocations();
        context.onFixedUpdateEvent.Invoke();
        const long made = BenchSupport::Allocations() - before;
        allocated += made;
        quiet += made == 0 ? 1 : 0;
        ++steps;
    }
    state.counters["allocs"]
        = benchmark::Counter(static_cast<double>(allocated) / static_cast<double>(steps));
    state.counters["quiet"] = benchmark::Counter(static_cast<double>(quiet) / static_cast<double>(steps));
    state.counters["steps/cascade"]
        = benchmark::Counter(static_cast<double>(steps) / static_cast<double>(cascades));
    field->ClearField();
    context.ClearLevel();
}

void BM_PhysicsStepNineByNineAllFalling(benchmark::State& state)
{
    RunCascade(state, false);
}
BENCHMARK(BM_PhysicsStepNineByNineAllFalling)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepNineByNineRefill(benchmark::State& state)
{
    RunCascade(state, true);
}
BENCHMARK(BM_PhysicsStepNineByNineRefill)->Unit(benchmark::kMicrosecond);

} // namespace
