#pragma once

#include <algorithm>
#include <vector>

// List helpers.
class ExpandTools final
{
public:
    ExpandTools() = delete;

    // The first occurrence of each element, in order (by the element type's ==).
    template <class T> static std::vector<T> Distinct(const std::vector<T>& list)
    {
        std::vector<T> result;
        for (const T& item : list)
            if (std::find(result.begin(), result.end(), item) == result.end())
                result.push_back(item);
        return result;
    }

    // The greatest element, the first of equal ones; T{} for an empty list.
    template <class T> static T Max(const std::vector<T>& list)
    {
        if (list.empty())
            return T {};
        return *std::max_element(list.begin(), list.end());
    }
};
