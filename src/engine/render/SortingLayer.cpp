#include "engine/render/SortingLayer.hpp"

#include "engine/core/Log.hpp"

#include <array>
#include <string>

namespace Engine {
namespace {
constexpr std::array<std::string_view, 1> kSortingLayers { "Default" };
} // namespace

bool SortingLayer::Exists(std::string_view name)
{
    for (std::string_view known : kSortingLayers)
        if (known == name)
            return true;
    return false;
}

int SortingLayer::GetLayerValueFromName(std::string_view name)
{
    for (std::size_t i = 0; i < kSortingLayers.size(); ++i)
        if (kSortingLayers[i] == name)
            return static_cast<int>(i);
    Debug::LogWarning("SortingLayer: unknown sorting layer \"" + std::string(name) + "\", using Default");
    return 0;
}

} // namespace Engine
