#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {

// The project's render layers (0..31). Objects carry one layer; cameras draw the layers in their
// culling mask. The table:
//   0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI",
//   8 "Item" (board), 9 "RT" (distortion quads), 10 "MapBackground", 11 "Map", 12 "MapEffect",
//   13 "Effect", 14 "Background", 15 "Unrender" (drawn by no camera: parked pooled objects).
class LayerMask final {
public:
    static constexpr int kLayerCount = 32;
    static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;

    // The layer of a name, or -1 for a name not in the table.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or "" for an unnamed or out-of-range layer.
    static std::string_view LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    // The bit of one layer; 0 for a layer out of range.
    static constexpr std::uint32_t Bit(int layer)
    {
        return layer >= 0 && layer < kLayerCount ? (1u << layer) : 0u;
    }
    static constexpr bool Contains(std::uint32_t mask, int layer) { return (mask & Bit(layer)) != 0; }
};

} // namespace Engine
