/*
 * Turns the board's score and combo messages into lists that a test can compare with a drawing of
 * the board. The constructor subscribes to the bus, loads the sound clips and writes and registers
 * the blocker, all before a test builds its board. A test then fires something and calls
 * StepToRest, which runs frames until the listeners and the square locks are quiet. After that the
 * recorded squares, combos and sounds are complete and can be compared.
 */
#pragma once

// Boards for the power-up effect tests: PieceBoard's boards with the shipped kinds, a record of
// which pieces each explosion struck (by square, in order), the sounds played, the combo steps
// announced, and a blocker kind "Box" that stops rockets (placed with PutObstruct).

#include "board/data/BlockType.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BaseBlock.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/pool/EntityKindRegistry.hpp"
#include "board/score/EliminateScoreArgs.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/headless/HeadlessAudioBackend.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/events/Native/GameEvent.hpp"

#include "support/BoardModelSupport.hpp"
#include "support/PieceBoard.hpp"

#include <set>
#include <string>
#include <vector>

namespace PieceTest {

using ObstructBlock = BoardTest::TestBlock<MatchCore::BlockType::Box>;

class PowerUpBoardFixture : public PieceBoardFixture {
protected:
    // Temporary assets are asked for because the constructor writes two JSON files of its own.
    PowerUpBoardFixture()
        : PieceBoardFixture(TestSupport::TempAssets::Yes)
    {
        Engine::MessageBus& bus = Engine::MessageBus::Instance();
        // One message feeds both lists: each piece still on a square goes into hit, and into
        // struck as well if an explosion did it. So struck is always a part of hit, and a piece
        // reported twice appears twice.
        bus.AddListener<MatchCore::EliminateScoreArgs>(
            Native::GameEvent::GetEliminateScore, [this](const MatchCore::EliminateScoreArgs& args) {
                // The position is read while the message is delivered and not later, when the
                // piece may have left its square. An entity without a square is passed over, and
                // so is one that is not a piece, such as the blocker.
                const MatchCore::Square* at = args.CEntity ? args.CEntity->square() : nullptr;
                if (!at || args.CEntity->EntityType() != MatchCore::EntityType::Fairy)
                    return;
                hit.push_back(at->GetFieldPosition());
                if (args.calRatioType == MatchCore::ScoreCalculateRatioType::ExplosionEliminateType)
                    struck.push_back(at->GetFieldPosition());
            });
        // Adds one for each message whatever its destroy type, so a bomb that sets off a rocket
        // gives 2.
        bus.AddListener<MatchCore::DestroyType>(
            Native::GameEvent::CastOneTimesEliminateCombo, [this](MatchCore::DestroyType) { ++combos; });
        for (const char* sound :
            { "item_move", "MoveLock", "Drop", "BombExplosion1_comp", "LightningBlast_comp", "not_allow" })
            AudioManager::Instance().LoadFinish(std::make_shared<Engine::AudioClip>(sound, 0.1f));
        // PrefabName ties three things together: this record, the name of the prefab file written
        // next, and the key registered below after "MatchCore.".
        WriteAsset("MatchCoreJsonDatas/Block/Box.json",
            R"({"BlockType": 1, "Order": 2, "PrefabName": "BoxBlock", "IsStripObstruct": "true",
                "DestroyType": 14, "CanDestroy": true})");
        WriteAsset("MatchCorePrefabs/Block/BoxBlock.json", R"({
            "layer": "Item",
            "components": [
                {"type": "BaseEffect", "autoRelase": false, "layerObjects": [""]},
                {"type": "CoreObject"}
            ],
            "children": [{"name": "Tween", "children": [{"name": "TweenAnimator"}]}]
        })");
        MatchCore::EntityKindRegistry::Instance().Register<ObstructBlock>("MatchCore.BoxBlock");
    }

    // A rocket-stopping blocker in the middle layer of an empty square.
    std::shared_ptr<ObstructBlock> PutObstruct(int col, int row)
    {
        MatchCore::Square* square = At(col, row);
        // The static cast holds because the constructor registered this very class for the Box
        // prefab.
        auto block
            = std::static_pointer_cast<ObstructBlock>(square->GenBlock(MatchCore::BlockType::Box, 0, {}));
        // The square is brought up to date before the block is handed back, so a test can question
        // the square straight away.
        square->UpdateEntities();
        return block;
    }

    // The squares struck so far, as a set of (column, row).
    std::set<std::pair<int, int>> StruckSet() const { return AsSet(struck); }
    std::set<std::pair<int, int>> HitSet() const { return AsSet(hit); }
    // A set drops order and repeats, so a test that cares about either must also look at the list
    // itself.
    static std::set<std::pair<int, int>> AsSet(const std::vector<MatchCore::Vector2Int>& squares)
    {
        std::set<std::pair<int, int>> set;
        for (const MatchCore::Vector2Int at : squares)
            set.insert({ at.x, at.y });
        return set;
    }

    // The squares marked 'X' in rows drawn top row first.
    static std::set<std::pair<int, int>> Marked(const std::vector<std::string>& rows)
    {
        std::set<std::pair<int, int>> set;
        for (std::size_t line = 0; line < rows.size(); ++line)
            for (std::size_t col = 0; col < rows[line].size(); ++col)
                if (rows[line][col] == 'X')
                    set.insert({ static_cast<int>(col), static_cast<int>(rows.size() - 1 - line) });
        return set;
    }

    // One listener still in motion is enough for false; with no listeners at all the answer is
    // true.
    static bool ListenersAtRest()
    {
        for (const auto& listener : MatchCore::BoardContext::Instance().FieldListeners())
            if (!listener->CheckMotionless())
                return false;
        return true;
    }

    bool AnySquareLocked()
    {
        for (MatchCore::Square* square : field().GetAllSquare(true))
            if (square->LockCount() != 0)
                return true;
        return false;
    }

    // Steps until every field listener is at rest and no square is locked; false after `maxSeconds`.
    bool StepToRest(double maxSeconds = 20.0)
    {
        // The time limit becomes a whole number of fixed steps; with a step of 0.02 s, 20 s would
        // be about 1000 frames.
        const int frames = static_cast<int>(maxSeconds / Engine::Time::kFixedDeltaTime);
        for (int frame = 0; frame < frames; ++frame) {
            // Steps before it looks, so at least one frame runs after whatever the test has just
            // started.
            StepFrames(1);
            // Both conditions are needed: a listener may have finished while a square is still
            // locked, and locks may be gone while a listener still has work to do.
            if (ListenersAtRest() && !AnySquareLocked())
                return true;
        }
        // Reached only on a timeout. ADD_FAILURE does not stop the function, so each locked square
        // is reported, and then the totals, before false is returned.
        for (MatchCore::Square* square : field().GetAllSquare(true))
            if (square->LockCount() != 0)
                ADD_FAILURE() << "locked " << square->Col() << "," << square->Row() << " x"
                              << square->LockCount();
        ADD_FAILURE() << "listeners at rest " << ListenersAtRest() << " struck " << struck.size()
                      << " combos " << combos;
        return false;
    }

    // Returns a copy of the names played so far, oldest first. The cast to a reference throws if
    // the audio system runs on another backend than the headless one.
    static std::vector<std::string> Sounds()
    {
        std::vector<std::string> played
            = dynamic_cast<Engine::HeadlessAudioBackend&>(Engine::AudioSystem::Instance().Backend()).Played();
        return played;
    }

    std::vector<MatchCore::Vector2Int> struck; // pieces struck by an explosion
    std::vector<MatchCore::Vector2Int> hit; // pieces struck in any way
    int combos = 0;
};

} // namespace PieceTest
