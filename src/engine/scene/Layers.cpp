#include "engine/scene/Layers.hpp"

#include <array>
#include <utility>

namespace Engine {
namespace {
constexpr std::array<std::pair<std::string_view, int>, 6> kNamed { {
    { "Default", Layers::kDefault },
    { "UI", Layers::kUI },
    { "Item", Layers::kItem },
    { "RT", Layers::kRT },
    { "Effect", Layers::kEffect },
    { "Unrender", Layers::kUnrender },
} };
} // namespace

int Layers::NameToLayer(std::string_view name)
{
    for (const auto& [n, layer] : kNamed)
        if (n == name)
            return layer;
    return -1;
}

std::string_view Layers::LayerToName(int layer)
{
    for (const auto& [n, l] : kNamed)
        if (l == layer)
            return n;
    return {};
}

} // namespace Engine
