#include "engine/templates/EngineComponents.hpp"

#include "engine/anim/Animation.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/LineRenderer.hpp"
#include "engine/anim/ParticleSystem.hpp"
#include "engine/anim/TrailRenderer.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "engine/ui/UiTemplateTypes.hpp"

namespace Engine {

void RegisterEngineComponents(ComponentFactory& factory)
{
    SpriteRenderer::RegisterTemplateType(factory);
    Camera::RegisterTemplateType(factory);
    Physics2D::RegisterTemplateTypes(factory);
    UI::RegisterTemplateTypes(factory);
    Animator::RegisterTemplateType(factory);
    Animation::RegisterTemplateType(factory);
    ParticleSystem::RegisterTemplateType(factory);
    TrailRenderer::RegisterTemplateType(factory);
    LineRenderer::RegisterTemplateType(factory);
}

} // namespace Engine
