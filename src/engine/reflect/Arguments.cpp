#include "engine/reflect/Arguments.hpp"

#include "engine/core/TypeName.hpp"

namespace Engine {

std::string DescribeType(const std::type_info& type)
{
    if (type == typeid(void))
        return "nothing";
    if (type == typeid(std::string))
        return "std::string";
    return TypeName(type);
}

} // namespace Engine
