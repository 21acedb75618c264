#include "frame/runtime/TypeName.hpp"

#include "engine/core/TypeName.hpp"

std::string FullTypeName(const std::type_info& type)
{
    const std::string raw = Engine::TypeName(type);
    std::string name;
    name.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw.compare(i, 2, "::") == 0) {
            name += '.';
            ++i;
        } else {
            name += raw[i];
        }
    }
    return name;
}
