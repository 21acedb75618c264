#pragma once

#include "engine/scene/Component.hpp"

namespace Engine {
class ComponentFactory;
}

namespace MatchCore {

class BaseEffect;
class UVAnimator;

// The scene component on the root of every board template (board, square, entity): the handle
// through which a logical board object reaches its pooled scene object.
class CoreObject final : public Engine::Component {
public:
    // The pooled object's BaseEffect on the same scene object, looked up when the object is
    // made; null (logged then) when the template has none.
    BaseEffect* baseEffect() const { return baseEffect_; }
    // The template's texture wobble: the first UVAnimator on the object or below it, inactive
    // ones included; null when the template has none.
    MatchCore::UVAnimator* UVAnimator() const { return uvAnimator_; }

    // Hands the object back to its pool. The kinds' releases end with it.
    void Relase();

    // Registers "CoreObject" for templates; it has no fields.
    static void RegisterTemplateType(Engine::ComponentFactory& factory);

protected:
    void Awake() override;

private:
    // Components of this object's tree, made and destroyed with it.
    BaseEffect* baseEffect_ = nullptr;
    MatchCore::UVAnimator* uvAnimator_ = nullptr;
};

} // namespace MatchCore
