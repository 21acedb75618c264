#pragma once

#include "board/data/EntityType.hpp"
#include "board/entity/BaseBlock.hpp"
#include "engine/anim/IAnimationEventReceiver.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"

#include <array>
#include <functional>
#include <vector>

namespace Engine {
class ComponentFactory;
class SpriteRenderer;
} // namespace Engine

namespace MatchCore {

// The relay on a magic hat's animated child: its opening clip calls StartGen, GenEntity and
// GenFinish by name as animation events.
class MagicHatBlockAnimationEvent final : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    void OnAnimationEvent(const Engine::AnimationEvent& event) override;
    void Init() { isGeningEntity = false; }
    void StartGen() { isGeningEntity = true; }
    void GenEntity();
    void GenFinish() { isGeningEntity = false; }

    // Registers "MagicHatBlockAnimationEvent" for templates (no fields), once.
    static void RegisterTemplateType(Engine::ComponentFactory& factory);

    bool isGeningEntity = false;
    std::function<void()> genEntityAction;
};

// A hat that charges by one per hit; full (1 to 3 charges) it opens and throws its target icon
// onto a few squares, each of which becomes its target (a piece, power-up or blocker). It picks
// first the pieces no goal needs, then empty squares, then pieces a goal needs, last pieces that
// already are the target. Only an absolute strike removes it.
class MagicHatBlock final : public BaseBlock {
public:
    enum class MagicHatStates { Charge0 = 0, Charge1 = 1, Charge2 = 2, Charge3 = 3, GenEntity = 4 };

    MatchCore::BlockType BlockType() const override { return MatchCore::BlockType::MagicHat; }
    // The five settings; a charge count outside 1 to 3 is logged and clamped into it.
    bool LoadData(const Data::EntityAdditionalAttribute& attribute) override;
    // The variant child "TweenAnimator_" + MaxChargeCount is shown and animates the hat.
    void GetAnimtor() override;
    void SetIcon() override;
    void Init(int id, int floor, Square* square) override;
    void Relase() override;
    // A taken hit charges; no state test, layer, score or mark.
    bool TryEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    bool TryNearEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    void Eliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult&) override { }
    bool TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    void ReturnIdleAnim() override;
    void OnSingleClick() override;
    bool OnFallEndEvent() override;
    // False while it opens or its icons fly.
    bool CheckMotionless() override;

    // The squares it would convert now, in order (at most MaxGenCountPerChargeFull).
    std::vector<Square*> ChooseTargets() const;

    MagicHatStates MagicHatState() const { return magicHatState; }
    int CurrentChargeCount() const { return currentChargeCount; }
    int ChargeCountToOpen() const { return MaxChargeCount; }
    bool IsPlayingGenAnim() const;

private:
    void Charge();
    void ShowChargeLights();
    void GenEntity();
    void Throw(Square* target);
    void Arrive(Square* target);
    void OnArrivalCounted();
    MagicHatBlockAnimationEvent* Relay() const { return magicHatBlockAnimationEvent.Get(); }

    MagicHatStates magicHatState = MagicHatStates::Charge0;
    int MaxChargeCount = 3;
    int MaxGenCountPerChargeFull = 3;
    int MaxGenCountPerUnit = 3;
    int currentChargeCount = 0;
    int genCountCurrentUnit = 0;
    MatchCore::EntityType targetEntityType = MatchCore::EntityType::Prop;
    int targetType = 1;
    int targetCount = 0;
    bool isGenEntityMoveToTargetSquare = false;
    Engine::ComponentRef<MagicHatBlockAnimationEvent> magicHatBlockAnimationEvent;
    Engine::ComponentRef<Engine::SpriteRenderer> entityIcon;
    std::array<Engine::ComponentRef<Engine::SpriteRenderer>, 7> spriteRenderers;
    std::vector<Square*> chosen_;
    bool genRaised_ = false; // the current opening has generated
    int openings_ = 0;
};

} // namespace MatchCore
