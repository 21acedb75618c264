#pragma once

#include "engine/reflect/InvokeError.hpp"

#include <any>
#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

// The argument array of a call by name; values travel boxed.
using Arguments = std::vector<std::any>;

// Readable name of a boxed type, for error lines.
std::string DescribeType(const std::type_info& type);

// Argument `index` as T. An enumeration also accepts an int of the same value (numbers travel as
// ints); T = std::any takes the box as it is. Throws ArgumentError when the argument is missing
// or of another type.
template <class T> T Arg(const Arguments& args, std::size_t index)
{
    if (index >= args.size())
        throw ArgumentError(
            "argument " + std::to_string(index) + " missing (" + std::to_string(args.size()) + " given)");
    const std::any& box = args[index];
    if constexpr (std::is_same_v<T, std::any>) {
        return box;
    } else {
        if (const T* value = std::any_cast<T>(&box))
            return *value;
        if constexpr (std::is_enum_v<T>) {
            if (const int* number = std::any_cast<int>(&box))
                return static_cast<T>(*number);
        }
        throw ArgumentError("argument " + std::to_string(index) + ": expected " + DescribeType(typeid(T))
            + ", got " + DescribeType(box.type()));
    }
}

} // namespace Engine
