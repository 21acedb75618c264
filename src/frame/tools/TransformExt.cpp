#include "frame/tools/TransformExt.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <algorithm>
#include <cctype>

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool Matches(std::string_view objectName, std::string_view name)
{
    if (EqualsIgnoreCase(objectName, name))
        return true;
    const auto colon = objectName.find(':');
    return colon != std::string_view::npos && EqualsIgnoreCase(objectName.substr(colon + 1), name);
}

} // namespace

Engine::Transform* TransformExt::FindTransform(Engine::Transform& root, std::string_view name)
{
    return FindChildTransform(root, name);
}

Engine::Transform* TransformExt::FindChildTransform(Engine::Transform& root, std::string_view name)
{
    if (Matches(root.gameObject().name(), name))
        return &root;
    for (int i = 0; i < root.childCount(); ++i)
        if (Engine::Transform* found = FindChildTransform(*root.GetChild(i), name))
            return found;
    return nullptr;
}

std::vector<Engine::Transform*> TransformExt::GetChildren(const Engine::Transform& transform)
{
    std::vector<Engine::Transform*> children;
    children.reserve(static_cast<std::size_t>(transform.childCount()));
    for (int i = 0; i < transform.childCount(); ++i)
        children.push_back(transform.GetChild(i));
    return children;
}
