#include "board/motion/Moveable.hpp"

#include "board/data/GameTime.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Square.hpp"
#include "board/motion/FallSearch.hpp"
#include "engine/scene/Transform.hpp"

#include <algorithm>
#include <cmath>

namespace MatchCore {
namespace {

constexpr float kSamePosition = 0.00001f;

Engine::Vector2 ToVector2(Vector2Int v)
{
    return { static_cast<float>(v.x), static_cast<float>(v.y) };
}

// The component of `v` along the fall direction.
float Along(Engine::Vector3 v, Engine::Vector2 direction)
{
    return v.x * direction.x + v.y * direction.y;
}

// The scene position of `square`, from that of `known` on the same board (one unit per cell), so
// a step reads one square object instead of two.
Engine::Vector3 PositionBeside(const Square& square, const Square& known, Engine::Vector3 knownPosition)
{
    if (square.Field() != known.Field())
        return square.GetPosition();
    const Vector2Int offset = square.GetFieldPosition() - known.GetFieldPosition();
    return { knownPosition.x + static_cast<float>(offset.x), knownPosition.y + static_cast<float>(offset.y),
        knownPosition.z };
}

} // namespace

Moveable::Moveable(CoreEntity& entity, Square* square)
    : entity_(entity)
    , fixedStep_(GameTime::fixedDeltaTime())
    , initVelocity_Ver_(BoardContext::Instance().GameAnimationData().dropAnimationData.initVelocity_Ver)
    , acc_Ver_(BoardContext::Instance().GameAnimationData().dropAnimationData.acc_Ver)
    , velocity_Ver_(initVelocity_Ver_)
    , currentSquare_(square)
{
    if (square)
        currentDirection_ = ToVector2(square->Direction());
    path_.reserve(4);
}

Moveable::~Moveable()
{
    BreakPath();
}

Engine::Transform* Moveable::transform() const
{
    return entity_.transform();
}

bool Moveable::AddTargetSquareToPath(Square* square, bool)
{
    if (!square)
        return false;
    if (!path_.empty()) {
        const Square* tail = path_.back().Get();
        if (!tail)
            return false;
        const Vector2Int last = tail->Direction();
        const Vector2Int next = square->Direction();
        if ((last.y != 0 && next.x == last.x) || (last.x != 0 && next.y == last.y))
            return false;
    }
    if (std::any_of(path_.begin(), path_.end(),
            [square](const CheckedRef<Square>& queued) { return queued.Holds(square); }))
        return false;
    path_.push_back(square);
    square->Fall().OnAddToPath(this);
    square->Fall().SetWillEnterCoreEntity(entity_.shared_from_this());
    if (!needFalling_) {
        const Square* head = path_.front().Get();
        targetSquare_ = head;
        currentTargetPosition_ = head->GetPosition();
        if (Engine::Transform* own = transform()) {
            Engine::Vector3 position = own->position();
            UpdateHorAcc(position);
            own->SetPosition(position);
        } else {
            Engine::Vector3 ignored;
            UpdateHorAcc(ignored);
        }
    }
    needFalling_ = true;
    return true;
}

void Moveable::BreakPath()
{
    needFalling_ = false;
    // Squares of a cleared board are gone: they are skipped, not read.
    if (Square* head = path_.empty() ? nullptr : path_.front().Get())
        head->SetHasNearEntity(false);
    for (const CheckedRef<Square>& queued : path_)
        if (Square* square = queued.Get())
            square->Fall().OnRemoveFormPath(this);
    path_.clear();
}

void Moveable::ChangeCurrentSquare(Square* square)
{
    currentSquare_ = square;
    if (square && !needFalling_)
        currentDirection_ = ToVector2(square->Direction());
}

void Moveable::PopHead()
{
    Square* head = path_.front().Get();
    path_.erase(path_.begin());
    if (head)
        head->Fall().OnRemoveFormPath(this);
}

void Moveable::OnFixedUpdate()
{
    Engine::Transform* own = transform();
    if (!needFalling_ || !own)
        return;
    // The squares are read through their handles once per step; a path into a board that is gone
    // ends the motion.
    Square* current = currentSquare_.Get();
    Square* head = path_.empty() ? nullptr : path_.front().Get();
    if (!path_.empty() && !head) {
        BreakPath();
        return;
    }
    const float dt = fixedStep_;
    velocity_Ver_ += acc_Ver_ * dt;
    velocity_Hor_ += acc_Hor_ * dt;

    const Engine::Vector2 direction = currentDirection_;
    const Engine::Vector3 position = own->position();
    const Engine::Vector3 offset = direction.x == 0.f
        ? Engine::Vector3 { velocity_Hor_ * dt, direction.y * velocity_Ver_ * dt, 0.f }
        : Engine::Vector3 { direction.x * velocity_Ver_ * dt, velocity_Hor_ * dt, 0.f };
    Engine::Vector3 p = position + offset;

    // The three tests look at the step before anything changes. The square's centre is found from
    // the target's, which is known, so a step reads no square object.
    Engine::Vector3 centre = position;
    if (current) {
        const Square* target = targetSquare_.Get();
        centre = target ? PositionBeside(*current, *target, currentTargetPosition_) : current->GetPosition();
    }
    bool leaving = false;
    if (current) {
        leaving = std::fabs(position.x - centre.x) <= kSamePosition
            && std::fabs(position.y - centre.y) <= kSamePosition && Along(p - centre, direction) > 0.f;
    }
    bool crossing = false;
    if (!path_.empty()) {
        const Engine::Vector3 headPosition
            = current ? PositionBeside(*head, *current, centre) : head->GetPosition();
        const Engine::Vector3 line { headPosition.x - direction.x * 0.5f, headPosition.y - direction.y * 0.5f,
            headPosition.z };
        crossing = Along(position - line, direction) * Along(p - line, direction) < 0.f;
    }
    const bool arriving
        = Along(position - currentTargetPosition_, direction) * Along(p - currentTargetPosition_, direction)
        <= 0.f;

    if (leaving)
        MoveState_ = MoveStates::MoveOut;

    Square* const crossedFrom = current;
    if (crossing) {
        if (head == current) {
            PopHead();
        } else {
            Square* old = current;
            const std::shared_ptr<CoreEntity> self = entity_.shared_from_this();
            if (old && old->Fall().willEnterCoreEntity() == self)
                old->Fall().SetWillEnterCoreEntity(nullptr);
            Square* next = head;
            PopHead();
            currentSquare_ = next;
            current = next;
            next->OnEntityMoveInLogic(self);
            if (old && old->MiddleEntity() == self)
                old->OnEntityMoveOutLogic();
        }
        MoveState_ = MoveStates::MoveIn;
        head = path_.empty() ? nullptr : path_.front().Get();
    }

    if (arriving) {
        ++count_;
        if (current)
            currentDirection_ = ToVector2(current->Direction());
        if (!path_.empty()) {
            currentTargetPosition_
                = crossedFrom ? PositionBeside(*head, *crossedFrom, centre) : head->GetPosition();
            targetSquare_ = head;
        }
        UpdateHorAcc(p);
        if (path_.empty()) {
            // At rest. Everything is settled before the landing is announced: whoever hears it may
            // pull, strike or release the entity.
            needFalling_ = false;
            velocity_Ver_ = initVelocity_Ver_;
            velocity_Hor_ = 0.f;
            MoveState_ = MoveStates::Static;
            own->SetPosition(currentTargetPosition_);
            if (onReachFinalSquareHandle)
                onReachFinalSquareHandle(currentDirection_);
            return;
        }
    }

    if (!IsFallSliding() && current) {
        // The current square may have changed above.
        const Engine::Vector3 own
            = crossedFrom ? PositionBeside(*current, *crossedFrom, centre) : current->GetPosition();
        if (currentDirection_.x == 0.f)
            p.x = own.x;
        else
            p.y = own.y;
    }
    own->SetPosition(p);
}

void Moveable::UpdateHorAcc(Engine::Vector3& position)
{
    const Square* current = currentSquare_.Get();
    const Engine::Vector3 centre = current ? current->GetPosition() : currentTargetPosition_;
    const bool vertical = currentDirection_.x == 0.f;
    const float across = vertical ? currentTargetPosition_.x - centre.x : currentTargetPosition_.y - centre.y;
    if (std::fabs(across) <= kSamePosition) {
        acc_Hor_ = 0.f;
        velocity_Hor_ = 0.f;
        if (vertical)
            position.x = currentTargetPosition_.x;
        else
            position.y = currentTargetPosition_.y;
        position.z = 0.f;
        return;
    }
    const float sign = across > 0.f ? 1.f : -1.f;
    acc_Hor_ = sign * acc_Ver_;
    velocity_Hor_ = sign * std::fabs(velocity_Ver_);
    if (onHorizontalVelocityChanged)
        onHorizontalVelocityChanged({ static_cast<int>(sign), 0 });
}

std::string Moveable::GetPathIdString() const
{
    std::string text;
    for (const CheckedRef<Square>& square : path_)
        if (const Square* alive = square.Get())
            text += std::to_string(alive->ID()) + "--->";
    while (!text.empty() && (text.back() == '-' || text.back() == '>'))
        text.pop_back();
    return text;
}

} // namespace MatchCore
