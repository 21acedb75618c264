#include "pieces/prop/AirPlaneProp.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/field/Square.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/tools/TransformExt.hpp"

namespace MatchCore {

void AirPlaneProp::GetChild()
{
    PropKind::GetChild();
    Engine::Transform* root = transform();
    Engine::Transform* flame = root ? TransformExt::FindTransform(*root, "huo (1)") : nullptr;
    effectTF = flame ? &flame->gameObject() : nullptr;
}

void AirPlaneProp::SetRendererOrder(int startOrder)
{
    PropKind::SetRendererOrder(startOrder);
    const int layerOrder = MatchGlobalData::GetSortingOrderByOrder(Order());
    if (Engine::SpriteRenderer* plane = Sprite().Renderer())
        plane->SetSortingOrder(layerOrder + 1);
    if (Engine::GameObject* flame = effectTF.Get())
        for (Engine::Renderer* renderer : flame->GetComponentsInChildren<Engine::Renderer>(true))
            renderer->SetSortingOrder(layerOrder);
}

std::vector<Square*> AirPlaneProp::NoNearEliminateSquares(Square* square)
{
    return square ? square->GetAllNeghborsCross() : std::vector<Square*> {};
}

} // namespace MatchCore
