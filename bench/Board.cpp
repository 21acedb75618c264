// The board's build and reshuffle on the shipped 9 x 9 level (Level_9001), headless.

#include "board/combine/CombineRules.hpp"
#include "board/data/DataLoader.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/eliminate/EliminateResult.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/pool/BoardTemplateTypes.hpp"
#include "board/pool/CoreObject.hpp"
#include "board/pool/EntityKindRegistry.hpp"
#include "board/pool/ObjectTool.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "pieces/combine/PropCombineChecker.hpp"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace MatchCore;

constexpr int kLevel = 9001;

// A plain coloured piece for the shipped colour records and templates.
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

// Plain pieces in place of the game's colours, and the game's shape rule, which the match search
// of the fill and the reshuffle runs.
void RegisterColours()
{
    RegisterBoardTemplateTypes(Engine::ComponentFactory::Instance());
    CombineRules::Instance().Register(
        [] { return std::make_unique<PropCombineChecker>(); }, nullptr, nullptr);
    EntityKindRegistry& registry = EntityKindRegistry::Instance();
    registry.Register<PlainFairy<FairyType::Red>>("MatchCore.RedFairy");
    registry.Register<PlainFairy<FairyType::Blue>>("MatchCore.BlueFairy");
    registry.Register<PlainFairy<FairyType::Yellow>>("MatchCore.YellowFairy");
    registry.Register<PlainFairy<FairyType::Purple>>("MatchCore.PurpleFairy");
    registry.Register<PlainFairy<FairyType::Green>>("MatchCore.GreenFairy");
}

std::unique_ptr<Field> BuildLevel()
{
    const std::optional<Data::LevelAssetData> level = Data::DataLoader::LoadLevel(kLevel);
    if (!level)
        return nullptr;
    RandomSeed::Init(level->Seed);
    std::unique_ptr<Field> field = ObjectTool::GenField();
    field->InitField(level->Fields.at(0), 0);
    field->GenField();
    return field;
}

// Reading the level file and building its board: squares, markers, chains, walls and the fill
// without ready-made matches. The pools are warm after the first round.
void BM_BuildNineByNineFromItsLevelFile(benchmark::State& state)
{
    Engine::Runtime runtime;
    RegisterColours();
    for (auto _ : state) {
        std::unique_ptr<Field> field = BuildLevel();
        if (!field) {
            state.SkipWithError("the level does not load");
            break;
        }
        state.PauseTiming();
        field->ClearField();
        BoardContext::Instance().ClearLevel();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildNineByNineFromItsLevelFile)->Unit(benchmark::kMillisecond);

// One reshuffle of the full board until it has no match and a move.
void BM_ReshuffleFullNineByNine(benchmark::State& state)
{
    Engine::Runtime runtime;
    RegisterColours();
    std::unique_ptr<Field> field = BuildLevel();
    if (!field) {
        state.SkipWithError("the level does not load");
        return;
    }
    for (auto _ : state)
        field->RealignItems();
    field->ClearField();
}
BENCHMARK(BM_ReshuffleFullNineByNine)->Unit(benchmark::kMicrosecond);

} // namespace
