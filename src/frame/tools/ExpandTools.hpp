#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace Engine {
class Animator;
}

// List and animator helpers.
class ExpandTools final {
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

    // Seconds the animator takes to play its controller's clip of exactly that name (the clip's
    // length over the animator's speed); 0 without animator, controller or such a clip.
    static float GetDurationByName(const Engine::Animator* animator, std::string_view clipName);
    // Whether the animator's controller has a clip of exactly that name.
    static bool HasAnimation(const Engine::Animator* animator, std::string_view clipName);
};
