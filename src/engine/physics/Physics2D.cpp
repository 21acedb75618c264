#include "engine/physics/Physics2D.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/render/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/templates/ComponentFactory.hpp"

#include <algorithm>

namespace Engine {

Physics2D& Physics2D::Instance()
{
    return Service<Physics2D>();
}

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

void Physics2D::RegisterTemplateTypes(ComponentFactory& factory)
{
    auto readOffset = [](const nlohmann::json& fields, Collider2D& collider) {
        Vector2 offset = collider.offset();
        TemplateFields::ReadVector2(fields, "offset", offset);
        collider.SetOffset(offset);
    };
    factory.Register("BoxCollider2D", [readOffset](GameObject& object, const nlohmann::json& fields) {
        auto* box = object.AddComponent<BoxCollider2D>();
        readOffset(fields, *box);
        Vector2 size = box->size();
        TemplateFields::ReadVector2(fields, "size", size);
        box->SetSize(size);
    });
    factory.Register("CircleCollider2D", [readOffset](GameObject& object, const nlohmann::json& fields) {
        auto* circle = object.AddComponent<CircleCollider2D>();
        readOffset(fields, *circle);
        float radius = circle->radius();
        Json::ReadField(fields, "radius", radius);
        circle->SetRadius(radius);
    });
}

void Physics2D::Add(Collider2D* collider)
{
    colliders_.push_back(collider);
}

void Physics2D::Remove(Collider2D* collider)
{
    std::erase(colliders_, collider);
}

} // namespace Engine
