#include "board/field/Square.hpp"

#include "board/entity/BasePart.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/generator/EntityTeleportObject.hpp"
#include "board/generator/ExitArrow.hpp"
#include "board/pool/CoreObject.hpp"
#include "board/show/BorderOutline.hpp"
#include "engine/scene/GameObject.hpp"

namespace MatchCore {
namespace {

void SetEntityActive(const std::shared_ptr<CoreEntity>& entity, bool active)
{
    if (Engine::GameObject* object = entity ? entity->sceneObject() : nullptr)
        object->SetActive(active);
}

} // namespace

void Square::HideAllObject()
{
    if (MatchCore::CoreObject* object = CoreObject())
        object->gameObject().SetActive(false);
    for (const std::shared_ptr<BasePart>& part : basePartList_)
        SetEntityActive(part, false);
    for (const std::shared_ptr<CoreEntity>& entity : Entities)
        SetEntityActive(entity, false);
    _generator.SetActive(false);
    if (_teleportEnterObject)
        _teleportEnterObject->SetActive(false);
    if (_teleportExitObject)
        _teleportExitObject->SetActive(false);
    if (_exitArrow)
        _exitArrow->SetActive(false);
}

void Square::PlayFirstShowAnim()
{
    if (MatchCore::CoreObject* object = CoreObject())
        object->gameObject().SetActive(true);
    for (const std::shared_ptr<BasePart>& part : basePartList_) {
        SetEntityActive(part, true);
        part->PlayShowAnim();
    }
    PlayAnim("show");
    for (const std::shared_ptr<CoreEntity>& entity : Entities) {
        if (!entity)
            continue;
        SetEntityActive(entity, true);
        entity->PlayShowAnim();
    }
    UpdateEntityAnimStateMaskLevel(true);
    _generator.SetActive(true);
    _generator.PlayShowAnim();
    for (EntityTeleportObject* marker : { _teleportEnterObject.get(), _teleportExitObject.get() })
        if (marker) {
            marker->SetActive(true);
            marker->PlayShowAnim();
        }
}

void Square::PlayFirstHideAnim()
{
    PlayAnim("hide", true);
    for (const std::shared_ptr<CoreEntity>& entity : Entities) {
        if (!entity)
            continue;
        entity->ChangeState(EntityState::Destroying);
        entity->PlayHideAnim(false);
    }
    for (const std::shared_ptr<BasePart>& part : basePartList_)
        part->PlayHideAnim(false);
    _generator.PlayHideAnim();
    for (EntityTeleportObject* marker : { _teleportEnterObject.get(), _teleportExitObject.get() })
        if (marker)
            marker->PlayHideAnim();
}

void Square::PlaySecondShowAnim()
{
    // A hole takes no part in the sweep, but its object carries the outline drawn inside it (the
    // board's inner corners): it shows again with the sweep's end.
    if (IsNull_)
        if (MatchCore::CoreObject* object = CoreObject())
            object->gameObject().SetActive(true);
    if (!_exitArrow)
        return;
    _exitArrow->SetActive(true);
    _exitArrow->PlayShowAnim();
}

void Square::PlaySecondHideAnim()
{
    if (_exitArrow)
        _exitArrow->PlayHideAnim();
}

void Square::SetOutline()
{
    BorderOutline(*this).SetOutline();
}

} // namespace MatchCore
