#include "board/entity/EntityPlacement.hpp"

#include "board/entity/CoreEntity.hpp"
#include "board/field/Square.hpp"
#include "engine/scene/GameObject.hpp"

#include <string>

namespace MatchCore {

void PlaceOnSquare(CoreEntity& entity, int id, Square* square, std::string_view kindName)
{
    entity.InitCoreEntity(id, square);
    if (square) {
        square->SetEntity(entity.Order(), entity.shared_from_this(), true);
        if (Engine::Transform* own = entity.transform())
            own->SetPosition(square->GetPosition());
    }
    if (Engine::GameObject* object = entity.sceneObject())
        object->SetName(std::string(kindName) + "_" + std::to_string(id));
}

} // namespace MatchCore
