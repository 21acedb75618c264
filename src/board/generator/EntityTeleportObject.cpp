#include "board/generator/EntityTeleportObject.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/pool/BaseEffect.hpp"
#include "engine/scene/GameObject.hpp"

#include <string>

namespace MatchCore {

EntityTeleportObject::EntityTeleportObject(MatchCore::TeleportType type, Square& square)
    : type_(type)
    , square_(&square)
{
    const bool enter = type == TeleportType::TeleportEnter;
    if (!effectObject_.Take(enter ? "TeleportEnter" : "TeleportExit", square, {}, enter ? 0.f : 180.f))
        return;
    const std::string base = enter ? "teleport_02" : "teleport_01";
    effectObject_.SetSprite("Sprite_back", base + "_002");
    effectObject_.SetSprite("Sprite_fore", base + "_001");
    effectObject_.SetSortingOrder(MatchGlobalData::SortingOrder_Part);
    effectObject_.SetSortingOrder(9, "Sprite_back");
    effectObject_.SetSortingOrder(0, "Mask");
}

void EntityTeleportObject::ShowEffect()
{
    Engine::GameObject* marker = effectObject_.object();
    if (!marker)
        return;
    const char* name = type_ == TeleportType::TeleportEnter ? "equipment_TeleportEnter_effect"
                                                            : "equipment_TeleportExit_effect";
    if (BaseEffect* effect
        = EffectManager::Instance().ShowEffect(name, MatchGlobalData::LAYERMASK_ITEM, 59)) {
        Engine::Transform& own = effect->gameObject().transform();
        own.SetPosition(marker->transform().position());
        own.SetRotation(marker->transform().rotation());
    }
}

} // namespace MatchCore
