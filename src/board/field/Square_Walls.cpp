#include "board/field/Square.hpp"

#include "board/effects/EffectManager.hpp"
#include "board/effects/SpriteManager.hpp"
#include "board/effects/UVAnimator.hpp"
#include "board/eliminate/BaseEliminate.hpp"
#include "board/entity/BaseBlock.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BasePart.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Container.hpp"
#include "board/field/Field.hpp"
#include "board/field/PathBlockerChecker.hpp"
#include "board/field/SquareDetail.hpp"
#include "board/generator/EntityTeleportObject.hpp"
#include "board/generator/ExitArrow.hpp"
#include "board/input/TouchArea.hpp"
#include "board/level/CoreManager.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/pool/CoreObject.hpp"
#include "board/pool/ObjectTool.hpp"
#include "board/score/SetGrassArgs.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/io/Resources.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"

#include <algorithm>
#include <optional>
#include <string>

namespace MatchCore {

using namespace SquareDetail;

// --- walls

const std::shared_ptr<BasePart>& Square::GetBasePart(RelativeLocation side) const
{
    return basePartDict_[SideSlot(side)];
}

std::shared_ptr<BasePart> Square::GetAbsolutePart(RelativeLocation location) const
{
    for (const std::shared_ptr<BasePart>& part : basePartList_)
        if (part->RelativeLocation() == location)
            return part;
    return nullptr;
}

std::vector<std::shared_ptr<BasePart>> Square::GetAroundBaseParts() const
{
    return { basePartDict_.begin(), basePartDict_.end() };
}

bool Square::ArroundHasBasePart() const
{
    for (const std::shared_ptr<BasePart>& part : basePartDict_)
        if (part)
            return true;
    return false;
}

bool Square::RemoveBasePart(const BasePart& part)
{
    for (RelativeLocation side : kSides) {
        if (basePartDict_[SideSlot(side)].get() != &part)
            continue;
        const Vector2Int neighbourPos = _currentFieldPosition + SideStep(side);
        basePartDict_[SideSlot(side)].reset();
        if (Square* neighbour = SquareAt(SideStep(side))) {
            std::shared_ptr<BasePart>& facing = neighbour->basePartDict_[SideSlot(Opposite(side))];
            if (facing.get() == &part)
                facing.reset();
        }
        if (MatchCore::Field* board = Field())
            board->RemoveBasePart(_currentFieldPosition, neighbourPos);
        return true;
    }
    return false;
}

bool Square::CanMoveInOfPart() const
{
    const Square* previous = GetPreviousSquare();
    return !previous || PathBlockerChecker::CanMoveIn(this, previous);
}

bool Square::CanMoveOutOfPart() const
{
    const Square* next = GetNextSquare();
    return !next || PathBlockerChecker::CanMoveIn(next, this);
}

bool Square::IsValidMoveInOfPart(const Square* from) const
{
    return !from || PathBlockerChecker::CanMoveIn(this, from);
}

} // namespace MatchCore
