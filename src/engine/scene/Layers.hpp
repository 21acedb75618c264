#pragma once

#include <string_view>

namespace Engine {

// The project's render layer table: 32 layers, a few of them named. Cameras and renderers
// select objects by layer number; game code names them. "Unrender" lies outside every camera's
// culling mask, which is what hides a pooled object without deactivating it.
class Layers final {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kUI = 5;
    static constexpr int kItem = 8;
    static constexpr int kRT = 12;
    // Effects on board objects (drawn with the board).
    static constexpr int kEffect = 13;
    static constexpr int kUnrender = 31;

    // The layer number of a name; -1 for a name the table does not hold. Case-sensitive.
    static int NameToLayer(std::string_view name);
    // The name of a layer; empty for an unnamed or out-of-range layer.
    static std::string_view LayerToName(int layer);
};

} // namespace Engine
