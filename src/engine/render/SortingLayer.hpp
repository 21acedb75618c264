#pragma once

#include <string_view>

namespace Engine {

// Sorting layers order renderers before their sorting order does: a renderer on a later sorting
// layer is drawn above every renderer of an earlier one. The project has one, "Default" (value 0).
class SortingLayer final {
public:
    // The sort value of a sorting layer name. An unknown name is logged and sorts as "Default";
    // renderers resolve their name once, when it is set.
    static int GetLayerValueFromName(std::string_view name);
    static bool Exists(std::string_view name);
};

} // namespace Engine
