#pragma once

#include "engine/core/AnimationCurve.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"

#include <memory>
#include <vector>

namespace Engine {
class ComponentFactory;
class Material;
class SpriteRenderer;
} // namespace Engine

namespace MatchCore {

// Wobbles a board picture for a moment, when its piece lands or a blast nearby pushes it, by
// offsetting its texture: each physics step it sets "_BoomOffsetX" and "_BoomOffsetY" on its
// renderer's own material, summed over the running pushes; each push lasts 0.8 s whatever its
// curve, and the material at rest comes back the step after the last one ends. Set up in a board
// template; the entity reaches it through its CoreObject.
class UVAnimator final : public Engine::Component {
public:
    // One running push: seconds since it began, its direction's x (Sin) and y (Cos) parts, its
    // strength and its curve of strength over time.
    struct UVMoveBehaviour {
        float Timer = 0.f;
        float Sin = 0.f;
        float Cos = 0.f;
        float Power = 0.f;
        Engine::AnimationCurve Curve;
    };

    // Takes the first sprite renderer on the parent object or below it (inactive ones included)
    // when none is set, and that renderer's material as the material at rest when none is set;
    // then InitShaderParams and idle. Called whenever the entity sets its renderers' orders.
    void Init();
    // Forgets the pushes and puts the material at rest back on the renderer.
    void InitShaderParams();
    // A landing bounce with BounceCurve against the fall `direction` (down, up, left or right;
    // any other direction moves nothing). The centre is not used.
    void BounceMove(Engine::Vector2 center, float power, Engine::Vector2 direction);
    // A push away from a blast at `blastPosition` with BoomCurve, AirPlaneBoomCurve or
    // StripBoomCurve; nothing when both positions coincide.
    void BoomMove(Engine::Vector2 blastPosition, Engine::Vector2 piecePosition, float power);
    void AirPlaneBoomMove(Engine::Vector2 blastPosition, Engine::Vector2 piecePosition, float power);
    void StripBoomMove(Engine::Vector2 blastPosition, Engine::Vector2 piecePosition, float power);

    bool isDirty() const { return isDirty_; }
    Engine::SpriteRenderer* spriteRenderer() const { return _spriteRenderer.Get(); }

    // Registers "UVAnimator" for templates. Fields (all optional): "BounceCurve", "BoomCurve",
    // "AirPlaneBoomCurve", "StripBoomCurve" (curves: {"keys": [...]}).
    static void RegisterTemplateType(Engine::ComponentFactory& factory);

protected:
    void FixedUpdate() override;

private:
    void AddPush(const Engine::AnimationCurve& curve, float power, float sin, float cos);
    void AddPushAway(const Engine::AnimationCurve& curve, Engine::Vector2 blastPosition,
        Engine::Vector2 piecePosition, float power);

    Engine::AnimationCurve BounceCurve;
    Engine::AnimationCurve BoomCurve;
    Engine::AnimationCurve AirPlaneBoomCurve;
    Engine::AnimationCurve StripBoomCurve;
    std::vector<UVMoveBehaviour> _uvMoveBehaviours;
    Engine::ComponentRef<Engine::SpriteRenderer> _spriteRenderer;
    std::shared_ptr<Engine::Material> _originMaterial;
    bool isDirty_ = false;
};

} // namespace MatchCore
