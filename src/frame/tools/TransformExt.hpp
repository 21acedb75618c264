#pragma once

#include <string_view>
#include <vector>

namespace Engine {
class Transform;
}

// Searches of a transform tree by name.
class TransformExt final {
public:
    TransformExt() = delete;

    // Depth-first, pre-order, the root itself first, children in index order, inactive objects
    // included. A transform matches when its name equals `name` ignoring case, or when its name
    // holds a ":" and the part after the first ":" does. nullptr when none matches.
    static Engine::Transform* FindTransform(Engine::Transform& root, std::string_view name);
    static Engine::Transform* FindChildTransform(Engine::Transform& root, std::string_view name);
    // The direct children in index order.
    static std::vector<Engine::Transform*> GetChildren(const Engine::Transform& transform);
};
