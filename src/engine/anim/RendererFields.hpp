#pragma once

#include <nlohmann/json.hpp>

namespace Engine {

class Renderer;

// Reads the template fields every effect renderer has: "sortingLayerName", "sortingOrder".
void ReadRendererFields(const nlohmann::json& fields, Renderer& renderer);

} // namespace Engine
