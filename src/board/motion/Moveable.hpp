#pragma once

#include "board/data/Vector2Int.hpp"
#include "board/field/CheckedRef.hpp"
#include "engine/core/Math.hpp"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace MatchCore {

class CoreEntity;
class Square;

// The fall motion of one entity. Squares that pull the entity append themselves to its path; each
// physics step the Moveable moves the entity's object along the path with gravity-like
// acceleration (sliding sideways toward a diagonal target), hands the entity from square to square
// as it crosses the midpoints and announces the landing. Owned by its entity (CoreEntity::
// InitMoveable), which drives OnFixedUpdate from its own slot of the per-step event. Positions are
// scene units, speeds units per game second. Main thread only.
class Moveable final {
public:
    enum class MoveStates { MoveIn = 0, MoveInCenter = 1, MoveOut = 2, Static = 3 };

    // `entity` owns this Moveable and outlives it; `square` is the entity's square (may be null).
    Moveable(CoreEntity& entity, Square* square);
    ~Moveable();
    Moveable(const Moveable&) = delete;
    Moveable& operator=(const Moveable&) = delete;

    // Raised when the entity comes to rest, with the fall direction of its square.
    std::function<void(Engine::Vector2)> onReachFinalSquareHandle;
    // Raised when a sideways slide begins, with (sign of the slide, 0).
    std::function<void(Vector2Int)> onHorizontalVelocityChanged;

    // Queues `square` as the next square to enter. Refused (false) when it is already queued, or
    // when its fall direction lies on the axis of the last queued square's (a path turns onto the
    // other axis or not at all). A Moveable at rest aims at the new head at once. `isInit` is not
    // read.
    bool AddTargetSquareToPath(Square* square, bool isInit);
    // Stops the motion where it is: every queued square forgets the path and the head's diagonal
    // arrival mark is cleared.
    void BreakPath();
    void SetMoveState(MoveStates state) { MoveState_ = state; }
    // The square the entity belongs to now (its entity's square). At rest the fall direction
    // follows the new square; while moving it changes only on arrival at a centre.
    void ChangeCurrentSquare(Square* square);

    // One physics step of motion; nothing unless moving and the entity has an object.
    void OnFixedUpdate();

    MoveStates MoveState() const { return MoveState_; }
    // The path head, or none.
    Square* TargetSquare() const { return path_.empty() ? nullptr : path_.front().Get(); }
    Square* currentSquare() const { return currentSquare_.Get(); }
    // The path is not empty and a sideways speed or acceleration is set.
    bool IsFallAndSidling() const { return !path_.empty() && IsFallSliding(); }
    bool IsFallSliding() const { return velocity_Hor_ != 0.f || acc_Hor_ != 0.f; }
    // The path's head is not the current square.
    bool IsLogicFalling() const { return !path_.empty() && path_.front().Get() != currentSquare_.Get(); }
    bool IsViewFalling() const { return needFalling_; }
    bool CurrentSquareCannotFindFalling() const
    {
        return MoveState_ == MoveStates::Static || MoveState_ == MoveStates::MoveIn;
    }
    // The queued square ids joined by "--->", for logs.
    std::string GetPathIdString() const;
    // Number of target positions reached so far.
    int count() const { return count_; }
    float velocity_Ver() const { return velocity_Ver_; }

private:
    void PopHead();
    // Sets the sideways speed toward the target; with none, snaps `position` across the fall axis.
    void UpdateHorAcc(Engine::Vector3& position);
    Engine::Transform* transform() const;

    MoveStates MoveState_ = MoveStates::Static;
    CoreEntity& entity_;
    // The level's drop timings (BoardContext) and the physics step (game seconds), taken when the
    // Moveable is made: the timings are read once per run, before any entity exists, and the step
    // never changes; a step then asks no service.
    float fixedStep_ = 0.f;
    float initVelocity_Ver_ = 0.f;
    float acc_Ver_ = 0.f;
    float acc_Hor_ = 0.f;
    float velocity_Ver_ = 0.f;
    float velocity_Hor_ = 0.f;
    // Checked: the entity (and this motion) may outlive its board, and a release then breaks the
    // path without reading the squares that are gone.
    std::vector<CheckedRef<Square>> path_; // front is the head
    CheckedRef<Square> currentSquare_;
    Engine::Vector2 currentDirection_ { 0.f, -1.f };
    Engine::Vector3 currentTargetPosition_ {};
    CheckedRef<const Square> targetSquare_; // the square at currentTargetPosition_, once aimed
    bool needFalling_ = false;
    int count_ = 0;
};

} // namespace MatchCore
