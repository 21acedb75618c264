#include "pieces/effects/StripedData.hpp"

#include "board/entity/BasePart.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"

namespace MatchCore {

StripBasePartData StripBasePartData::Of(const std::shared_ptr<BasePart>& wall)
{
    if (!wall || !wall->square())
        return {};
    return { wall->square(), wall->RelativeLocation() };
}

void StripBasePartData::Strike(Direction direction, const std::shared_ptr<EliminateInfo>& request) const
{
    if (!square)
        return;
    if (const std::shared_ptr<BasePart> wall = square->GetAbsolutePart(relativeLocation))
        wall->TryDestory(direction, request);
}

Vector2Int DrillStep(DrillDirection dir)
{
    switch (dir) {
    case DrillDirection::Ver_Up:
        return { 0, 1 };
    case DrillDirection::Ver_Down:
        return { 0, -1 };
    case DrillDirection::Hor_Left:
        return { -1, 0 };
    case DrillDirection::Hor_Right:
        return { 1, 0 };
    }
    return {};
}

StripedSubData::StripedSubData(DrillDirection direction, const std::vector<Square*>& squares, Square* centre)
    : dir(direction)
    , center(centre)
{
    for (Square* square : squares) {
        targets.push_back(square);
        if (square->IsStripObstruct())
            break;
    }
    const Field* field = centre ? centre->Field() : nullptr;
    if (!field)
        return;
    const Vector2Int step = DrillStep(dir);
    Vector2Int at = centre->GetFieldPosition();
    const std::size_t entries = targets.size() + 1;
    for (std::size_t i = 0; i < entries; ++i, at = at + step)
        stripBasePartDataList.push_back(
            StripBasePartData::Of(field->GetbasePartByFieldPosition(at, at + step)));
}

std::vector<Square*> StripedData::AllTargets() const
{
    std::vector<Square*> all;
    for (const StripedSubData& sub : stripedSubDatas)
        all.insert(all.end(), sub.targets.begin(), sub.targets.end());
    return all;
}

std::vector<Square*> StripRange::GetHorRange(const Square& square)
{
    std::vector<Square*> range;
    if (const Field* field = square.Field())
        for (Square* other : field->GetSquaresByRow(square.Row()))
            if (other && other != &square)
                range.push_back(other);
    return range;
}

std::vector<Square*> StripRange::GetVerRange(const Square& square)
{
    std::vector<Square*> range;
    if (const Field* field = square.Field())
        for (Square* other : field->GetSquaresByCol(square.Col()))
            if (other && other != &square)
                range.push_back(other);
    return range;
}

} // namespace MatchCore
