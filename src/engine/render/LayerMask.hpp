#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {

// Culling masks: one bit per render layer (Layers holds the layer table). A camera draws the
// objects whose layer bit is in its mask.
class LayerMask final {
public:
    static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;

    // The mask of the named layers; names the layer table does not hold add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    // The bit of one layer; 0 for a layer out of range.
    static constexpr std::uint32_t Bit(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }
    static constexpr bool Contains(std::uint32_t mask, int layer) { return (mask & Bit(layer)) != 0; }
};

} // namespace Engine
