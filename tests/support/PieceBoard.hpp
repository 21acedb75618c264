#pragma once

// Boards for the pieces' tests, built from the shipped records and templates with the kinds of
// this library registered, and drawn as in support/AsciiBoard.hpp:
//
//     Build({"R.#",    // a red piece, an empty square, a hole
//            "*BB"});  // row 0: a bomb and two blue pieces
//
// Colours: R B Y P G O (Bread). Power-ups: * Bomb, - HorStrip, | VerStrip, A AirPlane, @ Rainbow.
// The boards do not fill themselves and nothing spawns; pieces fall into empty squares below them
// as the board's gravity says. The per-step event runs in each physics step, the game state is
// Playing and the board's goals are counted.

#include "board/data/EntityType.hpp"
#include "board/data/FairyType.hpp"
#include "board/data/FieldData.hpp"
#include "board/data/FillType.hpp"
#include "board/data/PropType.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/level/CoreManager.hpp"
#include "board/pool/BoardTemplateTypes.hpp"
#include "board/pool/ObjectTool.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "pieces/PieceKinds.hpp"

#include "engine/core/Runtime.hpp"
#include "support/AsciiBoard.hpp"
#include "support/BoardModelSupport.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace PieceTest {

class PieceBoardFixture : public BoardTest::BoardFixture {
protected:
    // With TempAssets::Yes the shipped board assets are copied into the temporary assets folder, so
    // that a test can add records and templates of its own.
    explicit PieceBoardFixture(TestSupport::TempAssets assets = TestSupport::TempAssets::No)
        : BoardFixture(assets)
    {
        if (assets == TestSupport::TempAssets::Yes)
            for (const char* folder :
                { "MatchCoreAtlas", "MatchCoreEffects", "MatchCoreJsonDatas", "MatchCorePrefabs" })
                std::filesystem::copy(Engine::ShippedAssetsDir() / folder, assetsDir() / folder,
                    std::filesystem::copy_options::recursive);
        MatchCore::RegisterPieceKinds();
        MatchCore::CoreManager::Instance(); // runs the per-step event in each physics step
    }

    void TearDown() override
    {
        CoroutineManager::KillAllDelayToDo();
        if (field_)
            field_->ClearField();
        MatchCore::BoardContext::Instance().ClearLevel();
        BoardFixture::TearDown();
    }

    // The board in play, drawn as above, with `goals` as its (kind, count) goals and the level's
    // random source seeded with `seed`.
    MatchCore::Field& Build(const std::vector<std::string>& rows,
        const std::vector<std::pair<MatchCore::LevelTargetType, int>>& goals = {}, int seed = 7)
    {
        MatchCore::Data::FieldData data = TestSupport::AsciiBoard(rows);
        for (const auto& [kind, count] : goals)
            data.LevelTargetDatas.push_back({ static_cast<int>(kind), count });
        return Build(std::move(data), seed);
    }

    // The board in play from a record made by the test.
    MatchCore::Field& Build(MatchCore::Data::FieldData data, int seed = 7)
    {
        MatchCore::RandomSeed::Init(seed);
        field_ = MatchCore::ObjectTool::GenField();
        field_->InitField(std::move(data), 0);
        field_->GenField();
        MatchCore::BoardContext& context = MatchCore::BoardContext::Instance();
        context.SetCurrentField(field_.get());
        context.LevelTargetCounter().AddTargetCounter(*field_);
        context.SetGameState(MatchCore::GameState::Playing);
        return *field_;
    }

    MatchCore::Field& field() { return *field_; }
    MatchCore::Square* At(int col, int row) const { return field_->GetSquare(col, row); }
    std::vector<std::string> Drawn() const { return TestSupport::Draw(*field_); }
    int Remaining(MatchCore::LevelTargetType kind)
    {
        return MatchCore::BoardContext::Instance().LevelTargetCounter().GetCurrentFieldCount(*field_, kind);
    }

private:
    std::unique_ptr<MatchCore::Field> field_;
};

} // namespace PieceTest
