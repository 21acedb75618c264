#pragma once

// Boards for the swap and board-input tests: the field fixture's test pieces on a board in play
// (game state Playing, moves on the level controller), squares with a touch collider, and plain
// match resolution (each matched square is struck at once, RegisterStrikeAll). Pointer helpers
// inject presses, drags and releases at a square's screen point as the main camera sees it.

#include "board/combine/Combine.hpp"
#include "board/combine/CombineRules.hpp"
#include "board/combine/IEliminateCombineAction.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/input/CoreTouchHandler.hpp"
#include "board/input/InputManager.hpp"
#include "board/level/CoreManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/loop/MainLoop.hpp"
#include "engine/render/Camera.hpp"
#include "frame/render/RenderManager.hpp"
#include "frame/runtime/CoroutineManager.hpp"

#include "support/FieldTestSupport.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace SwapTest {

// Strikes every square of the group with the group's request.
class StrikeAll final : public MatchCore::IEliminateCombineAction {
public:
    void StartAction(const std::shared_ptr<MatchCore::Combine>& combine,
        const std::shared_ptr<MatchCore::EliminateInfo>& info) override
    {
        for (const std::shared_ptr<MatchCore::BaseFairy>& fairy : combine->Fairies)
            if (MatchCore::Square* square = fairy->square())
                square->Eliminate(info);
    }
    bool CheckMotionless() override { return true; }
};

// The plain shape rule, with StrikeAll resolving every match.
inline void RegisterStrikeAll()
{
    MatchCore::CombineRules::Instance().Register([] { return std::make_unique<BoardTest::PlainShapes>(); },
        [] { return std::make_shared<StrikeAll>(); }, [] { return std::make_shared<StrikeAll>(); });
}

// A bomb with no effect: fired, it leaves its square at once.
class TestBomb final : public MatchCore::BaseProp {
public:
    MatchCore::PropType PropType() const override { return MatchCore::PropType::Bomb; }
    void SetIcon() override { }
    std::vector<MatchCore::Square*> NoNearEliminateSquares(MatchCore::Square*) override { return {}; }
    bool CheckMotionless() override { return CurState() == MatchCore::EntityState::Idle; }
};

// The screen point of `square` as the main camera sees it.
inline Engine::Vector2 ScreenOf(const MatchCore::Square& square)
{
    const Engine::Camera* camera = RenderManager::Instance().MainCamera();
    return camera->WorldToScreenPoint(square.GetPosition()).XY();
}

// The primary pointer at `screen`, then one frame.
inline void PointerAt(Engine::PointerEvent::Kind kind, Engine::Vector2 screen)
{
    Engine::PointerInput::Instance().Inject({ kind, screen, Engine::PointerInput::kPrimary });
    Engine::MainLoop::Instance().RunFrames(1, Engine::Time::kFixedDeltaTime);
}
inline void PointerAt(Engine::PointerEvent::Kind kind, const MatchCore::Square& square)
{
    PointerAt(kind, ScreenOf(square));
}

// A press on `from`, a drag onto `to` and the release there, one frame each.
inline void Swipe(const MatchCore::Square& from, const MatchCore::Square& to)
{
    PointerAt(Engine::PointerEvent::Kind::Press, from);
    PointerAt(Engine::PointerEvent::Kind::Drag, to);
    PointerAt(Engine::PointerEvent::Kind::Release, to);
}

class SwapBoardFixture : public BoardTest::FieldFixture {
protected:
    SwapBoardFixture()
    {
        WriteAsset("MatchCoreJsonDatas/Prop/Bomb.json",
            R"({"PropType": 1, "PrefabName": "BombProp", "IconName": "bomb"})");
        WriteBoardTemplate("MatchCorePrefabs/Prop/BombProp");
        MatchCore::EntityKindRegistry::Instance().Register<TestBomb>("MatchCore.BombProp");
        WriteAsset("MatchCorePrefabs/Square/Square.json", R"({
            "layer": "Item",
            "components": [
                {"type": "BaseEffect", "autoRelase": false, "layerObjects": [""]},
                {"type": "CoreObject"},
                {"type": "BoxCollider2D", "size": [1, 1]},
                {"type": "TouchArea"}
            ]
        })");
        RegisterStrikeAll();
        MatchCore::CoreManager::Instance(); // runs the per-step event in each physics step
        MatchCore::CoreTouchHandler::Instance().Init();
    }

    void TearDown() override
    {
        CoroutineManager::KillAllDelayToDo();
        FieldFixture::TearDown();
    }

    // The board in play, drawn as TestSupport::AsciiBoard reads it (no fill), in state Playing with
    // `moves` moves left, one second after start (so that no release before it counts as a first tap).
    MatchCore::Field& Play(const std::vector<std::string>& rows, int moves = 5)
    {
        return Play(TestSupport::AsciiBoard(rows), moves);
    }
    MatchCore::Field& Play(MatchCore::Data::FieldData data, int moves = 5)
    {
        StepSeconds(1.0);
        MatchCore::Field& field = Build(std::move(data));
        MatchCore::BoardContext& context = MatchCore::BoardContext::Instance();
        context.SetCurrentField(&field);
        context.SetGameState(MatchCore::GameState::Playing);
        MatchCore::CoreManager::Instance().AddLimit(moves - MatchCore::CoreManager::Instance().Limit());
        field_ = &field;
        return field;
    }

    MatchCore::Square* At(int col, int row) const { return field_->GetSquare(col, row); }
    std::vector<std::string> Drawn() const { return TestSupport::Draw(*field_); }
    int Moves() const { return MatchCore::CoreManager::Instance().Limit(); }

    // Steps until every field listener is at rest, the board is motionless and no rest check
    // runs, at most `seconds` of game time.
    void Settle(double seconds = 10.0)
    {
        for (double left = seconds; left > 0.0; left -= 0.1) {
            StepSeconds(0.1);
            if (AtRest())
                return;
        }
    }
    bool AtRest() const
    {
        const auto listeners = MatchCore::BoardContext::Instance().FieldListeners();
        return MatchCore::CoreManager::Instance().IsFieldStatic() && field_->IsMotionless()
            && std::all_of(listeners.begin(), listeners.end(),
                [](const auto& listener) { return listener->CheckMotionless(); });
    }

    // --- the pointer (PointerAt), at squares of this board
    void Press(int col, int row) { PointerAt(Engine::PointerEvent::Kind::Press, *At(col, row)); }
    void DragTo(int col, int row) { PointerAt(Engine::PointerEvent::Kind::Drag, *At(col, row)); }
    void Release(int col, int row) { PointerAt(Engine::PointerEvent::Kind::Release, *At(col, row)); }
    void Tap(int col, int row)
    {
        Press(col, row);
        Release(col, row);
    }
    void Swipe(int col, int row, int toCol, int toRow) { SwapTest::Swipe(*At(col, row), *At(toCol, toRow)); }

private:
    MatchCore::Field* field_ = nullptr;
};

} // namespace SwapTest
