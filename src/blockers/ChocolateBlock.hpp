#pragma once

#include "blockers/CoherentBaseBlock.hpp"
#include "engine/scene/ObjectRef.hpp"

#include <array>
#include <vector>

namespace MatchCore {

// The spread of chocolate for the board in play: after a move in which no chocolate was hit, the
// first chocolate or machine asked at the settle engulfs one square next to any of them. The
// flags are the current Runtime's.
class ChocolateTool final {
public:
    ChocolateTool() = delete;
    // A chocolate was hit since the last settle.
    static bool& BlockHasDestroy();
    // The spread has run in this settle.
    static bool& BlockIsCreated();
    // Every square next to a chocolate or machine of `square`'s board that may be engulfed from
    // there, once per such neighbour, row by row and bottom, top, left, right.
    static std::vector<Square*> Candidates(const Square& square);
    // One candidate, drawn from the level's random source, becomes chocolate; false when there is
    // none (the spread is over for this settle all the same).
    static bool Engulf(const Square& square);
    static bool IsChocolateOrMachine(const std::shared_ptr<CoreEntity>& entity);
};

// Chocolate over a square: joined with the chocolate around it, removed by one hit, and spreading
// when the player leaves it alone for a move.
class ChocolateBlock final : public CoherentBaseBlock {
public:
    MatchCore::BlockType BlockType() const override { return MatchCore::BlockType::Chocolate; }
    void Init(int id, int floor, Square* square) override;
    void GetChild() override;
    void SetIcon() override { ShowBorder(); }
    void ShowDestroyEffect() override;
    // Marks the move as one with a chocolate hit; at the last layer it goes after the delay.
    void PostEliminate() override;
    bool TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    bool OnFallEndEvent() override;
    void ResetFlag() override;
    // False while it is being born.
    bool CheckMotionless() override;
    // Grows out of its source (the first chocolate or machine above, below, left or right):
    // the birth object of that direction, "birth", and at its end the piece beneath is released.
    void Birth();

private:
    std::array<Engine::ObjectRef, 4> _birthEffects; // up, down, left, right
    bool isBirthing = false;
};

// A fixed source of chocolate: only an absolute strike removes it, with its clip "die".
class ChocolateMachineBlock final : public BaseBlock {
public:
    MatchCore::BlockType BlockType() const override { return MatchCore::BlockType::ChocolateMachine; }
    void GetChild() override;
    void SetIcon() override;
    void ShowDestroyEffect() override;
    // "OilDestroy"; a machine whose record lets plain hits take its last layer leaves then, so the
    // board still comes to rest.
    void PostEliminate() override;
    bool TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    bool OnFallEndEvent() override;
    void ResetFlag() override;

private:
    Engine::ComponentRef<Engine::SpriteRenderer> sprite_;
};

} // namespace MatchCore
