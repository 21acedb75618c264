#include "engine/anim/RendererFields.hpp"

#include "engine/json/JsonRecord.hpp"
#include "engine/render/Renderer.hpp"

namespace Engine {

void ReadRendererFields(const nlohmann::json& fields, Renderer& renderer)
{
    std::string layer = renderer.sortingLayerName();
    Json::ReadField(fields, "sortingLayerName", layer);
    if (layer != renderer.sortingLayerName())
        renderer.SetSortingLayerName(layer);
    int order = renderer.sortingOrder();
    Json::ReadField(fields, "sortingOrder", order);
    renderer.SetSortingOrder(order);
}

} // namespace Engine
