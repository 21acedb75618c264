#include "engine/reflect/Arguments.hpp"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Engine {

std::string DescribeType(const std::type_info& type)
{
    if (type == typeid(void))
        return "nothing";
    if (type == typeid(std::string))
        return "std::string";
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace Engine
