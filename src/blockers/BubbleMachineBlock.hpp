#pragma once

#include "board/entity/BaseBlock.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"

#include <array>
#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace MatchCore {

// A machine over a rectangle of squares with up to five life rings, one lost per hit. It charges
// once per settled move and, every GenInterval moves, throws GenCount bubbles onto random squares
// holding pieces or power-ups, where they become bubble blockers. Machines spawning after one move
// share one candidate list, so they never pick one square.
class BubbleMachineBlock final : public BaseBlock {
public:
    static constexpr int MaxRings = 5;

    MatchCore::BlockType BlockType() const override { return MatchCore::BlockType::BubbleMachine; }
    // The settings Size, MaxLife, GenInterval, GenCount; a life above the five rings is logged and
    // clamped to five.
    bool LoadData(const Data::EntityAdditionalAttribute& attribute) override;
    void GetChild() override;
    void SetIcon() override;
    void Init(int id, int floor, Square* square) override;
    // A taken hit breaks one ring; no layer is lost.
    void Eliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    // The last ring gone: "die", then it leaves every covered square.
    void PostEliminate() override;
    bool TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    void ReturnIdleAnim() override;
    // Asked once per covered square; the last ask of a settle counts one move, and the move that
    // completes the interval spawns (true: the board waits).
    bool OnFallEndEvent() override;
    void ResetFlag() override;
    bool CheckMotionless() override { return !_isSpawning && BaseBlock::CheckMotionless(); }

    int Life() const { return _life; }
    int CurrentTriggerCount() const { return _currentTriggerCount; }
    bool IsSpawning() const { return _isSpawning; }
    // This machine's picks of its last spawn.
    const std::vector<Square*>& Picks() const { return _itemList; }

private:
    bool Destroyable();
    // Picks up to GenCount candidates and throws a bubble at each; whether any was picked.
    bool Spawn();
    void Throw(Square* target);
    void Leave();
    // "die" when it has the clip, then Leave; Leave at once otherwise.
    void DieThenLeave();

    std::array<Engine::ComponentRef<Engine::SpriteRenderer>, MaxRings> _circleSprites;
    Engine::ComponentRef<Engine::SpriteRenderer> _bodySprite;
    Vector2Int _size { 1, 1 };
    int _life = 0;
    int _genInterval = 0;
    int _genCount = 0;
    int _areaTriggerCount = 0;
    int _currentTriggerCount = 0;
    std::vector<Square*> _itemList;
    bool _isSpawning = false;
    Engine::ObjectRef _spawnPoint;
    int targetCount = 0;
};

} // namespace MatchCore
