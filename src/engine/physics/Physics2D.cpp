#include "engine/physics/Physics2D.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/scene/GameObject.hpp"

#include <algorithm>

namespace Engine {

Physics2D& Physics2D::Instance() { return Service<Physics2D>(); }

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint, int layerMask) const
{
    std::vector<Collider2D*> all = OverlapPointAll(worldPoint, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 worldPoint, int layerMask) const
{
    std::vector<Collider2D*> hits;
    for (Collider2D* c : colliders_) {
        unsigned bit = 1u << static_cast<unsigned>(c->gameObject().layer());
        if ((static_cast<unsigned>(layerMask) & bit) && c->OverlapPoint(worldPoint))
            hits.push_back(c);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->transform().position().z < b->transform().position().z;
    });
    return hits;
}

void Physics2D::Add(Collider2D* collider) { colliders_.push_back(collider); }

void Physics2D::Remove(Collider2D* collider) { std::erase(colliders_, collider); }

} // namespace Engine
