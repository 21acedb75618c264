#include "engine/render/LayerMask.hpp"

#include "engine/scene/Layers.hpp"

namespace Engine {

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names)
{
    std::uint32_t mask = 0;
    for (std::string_view name : names)
        mask |= Bit(Layers::NameToLayer(name));
    return mask;
}

} // namespace Engine
