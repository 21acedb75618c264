#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MatchCore {

template <class E> struct EnumEntry {
    E value;
    std::string_view name;
};

// Specialised next to each enumeration whose member names the game uses as text (file names,
// class names, log lines): `static constexpr std::array<EnumEntry<E>, N> entries`, in value order.
template <class E> struct EnumNames;

// The member's name; a value without a member gives its number in decimal.
template <class E> std::string EnumName(E value)
{
    for (const auto& entry : EnumNames<E>::entries)
        if (entry.value == value)
            return std::string(entry.name);
    return std::to_string(static_cast<long long>(value));
}

// The member of that exact name, or none.
template <class E> std::optional<E> EnumParse(std::string_view name)
{
    for (const auto& entry : EnumNames<E>::entries)
        if (entry.name == name)
            return entry.value;
    return std::nullopt;
}

// Every member's name, in value order.
template <class E> std::vector<std::string_view> EnumNameList()
{
    std::vector<std::string_view> names;
    for (const auto& entry : EnumNames<E>::entries)
        names.push_back(entry.name);
    return names;
}

} // namespace MatchCore
