#include "engine/render/LayerMask.hpp"

#include <array>
#include <utility>

namespace Engine {
namespace {
constexpr std::array<std::pair<int, std::string_view>, 13> kLayers{{
    {0, "Default"},
    {1, "TransparentFX"},
    {2, "Ignore Raycast"},
    {4, "Water"},
    {5, "UI"},
    {8, "Item"},
    {9, "RT"},
    {10, "MapBackground"},
    {11, "Map"},
    {12, "MapEffect"},
    {13, "Effect"},
    {14, "Background"},
    {15, "Unrender"},
}};
} // namespace

int LayerMask::NameToLayer(std::string_view name)
{
    for (const auto& [layer, layerName] : kLayers)
        if (layerName == name)
            return layer;
    return -1;
}

std::string_view LayerMask::LayerToName(int layer)
{
    for (const auto& [number, layerName] : kLayers)
        if (number == layer)
            return layerName;
    return {};
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names)
{
    std::uint32_t mask = 0;
    for (std::string_view name : names)
        mask |= Bit(NameToLayer(name));
    return mask;
}

} // namespace Engine
