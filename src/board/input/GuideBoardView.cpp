#include "board/input/GuideBoardView.hpp"

#include "board/ai/AITool.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/level/CoreManager.hpp"
#include "board/pool/CoreObject.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace MatchCore::GuideBoardView {

std::optional<SquareView> GetSquare(Vector2Int position)
{
    const Square* square = CoreManager::Instance().GetSquare(position.x, position.y);
    if (!square || square->IsNull())
        return std::nullopt;
    const MatchCore::CoreObject* object = square->CoreObject();
    return SquareView { square->GetPosition(), object ? object->transform().localScale().x : 1.f };
}

void StopPossibleCombines()
{
    AITool::Instance().StopPossibleCombines();
}

void StartPossibleCombines()
{
    AITool::Instance().StartPossibleCombines();
}

} // namespace MatchCore::GuideBoardView
