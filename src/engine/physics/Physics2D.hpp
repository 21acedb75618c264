#pragma once

#include "engine/core/Math.hpp"

#include <vector>

namespace Engine {

class Collider2D;
class ComponentFactory;

// 2D point queries over the live colliders, a Runtime service. Layer masks are bit sets of
// render layers (1 << layer); kAllLayers takes every layer. Main thread only.
class Physics2D final {
public:
    static constexpr int kAllLayers = -1;

    static Physics2D& Instance();

    // The collider under `worldPoint` whose object's layer is in `layerMask`; among several,
    // the one whose object has the lowest world z, ties to the one that became live first.
    // nullptr when none. The result is valid until colliders change.
    Collider2D* OverlapPoint(Vector2 worldPoint, int layerMask = kAllLayers) const;
    // Every such collider, in the order above.
    std::vector<Collider2D*> OverlapPointAll(Vector2 worldPoint, int layerMask = kAllLayers) const;

    // Registers "BoxCollider2D" (fields "size", "offset": [x, y]) and "CircleCollider2D"
    // ("radius", "offset") for templates.
    static void RegisterTemplateTypes(ComponentFactory& factory);

private:
    friend class Collider2D;
    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);

    std::vector<Collider2D*> colliders_; // in the order they became live
};

} // namespace Engine
