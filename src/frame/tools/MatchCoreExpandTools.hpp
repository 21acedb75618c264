#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

namespace MatchCore {

// Counting, summing and visiting arrays and grids. A grid is indexed [first][second]; on a board
// that is [column][row]. Empty elements (null pointers) are skipped by Count and Sum.
class ExpandTools final {
public:
    ExpandTools() = delete;

    template <class T, class Predicate> static int Count(const std::vector<T>& array, Predicate predicate)
    {
        int count = 0;
        for (const T& item : array)
            if (IsPresent(item) && predicate(item))
                ++count;
        return count;
    }

    // Walks the first index outer.
    template <class T, class Predicate>
    static int Count(const std::vector<std::vector<T>>& grid, Predicate predicate)
    {
        int count = 0;
        for (const auto& line : grid)
            count += Count(line, predicate);
        return count;
    }

    // The sum of the selector over the present elements, first index outer.
    template <class T, class Selector>
    static auto Sum(const std::vector<std::vector<T>>& grid, Selector selector)
    {
        decltype(selector(std::declval<const T&>())) sum {};
        for (const auto& line : grid)
            for (const T& item : line)
                if (IsPresent(item))
                    sum += selector(item);
        return sum;
    }

    // Every element, empty ones included, the SECOND index outer: on a board, row by row from
    // row 0, each row from column 0. The board's show and hide animation relies on this order.
    template <class T, class Action> static void Foreach(std::vector<std::vector<T>>& grid, Action action)
    {
        const std::size_t seconds = grid.empty() ? 0 : grid.front().size();
        for (std::size_t j = 0; j < seconds; ++j)
            for (std::size_t i = 0; i < grid.size(); ++i)
                if (j < grid[i].size())
                    action(grid[i][j]);
    }

private:
    template <class T> static bool IsPresent(const T& item)
    {
        if constexpr (std::is_pointer_v<T>)
            return item != nullptr;
        else if constexpr (requires { typename T::element_type; } && std::is_constructible_v<bool, const T&>)
            return static_cast<bool>(item); // smart pointers
        else
            return true;
    }
};

} // namespace MatchCore
