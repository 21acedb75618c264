#pragma once

#include "board/data/PropInfoData.hpp"
#include "board/data/PropType.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/entity/EntityEffects.hpp"
#include "board/swap/ISwitchable.hpp"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace MatchCore {

class BaseEffect;
class Field;
class IPropAction;

// The base of the power-ups. A power-up sits in its square's middle layer and moves and falls
// like a piece but does not match. When it is destroyed it fires its effect, alone or with the
// entity it was swapped with; the effect then removes it from the board. Its kind is class
// "MatchCore." + PropType name + "Prop". A power-up made by a match cannot be destroyed for a
// short while. It counts once in its board's entity counts from Init to Relase. A swap with a
// power-up always counts and fires it with what it was swapped with, except a rainbow moved into
// an empty square or against a blocker, which goes back.
class BaseProp : public CoreEntity, public ISwitchable {
public:
    // Makes a power-up's effect from its kind; none for a kind without one.
    using PropEffectFactory = std::function<std::shared_ptr<IPropAction>(MatchCore::PropType)>;
    // Registered by the effects library at start-up, for the current Runtime; a later call
    // replaces it. Until then power-ups have no effect: one destroyed leaves its square at once.
    static void SetPropEffectFactory(PropEffectFactory factory);

    MatchCore::EntityType EntityType() const final { return MatchCore::EntityType::Prop; }
    // The power-up kind.
    virtual MatchCore::PropType PropType() const = 0;

    // The kind record, read by LoadData.
    const Data::PropInfoData& PropData() const { return PropData_; }
    // Its effect, made at Init; none without a registered factory.
    const std::shared_ptr<IPropAction>& PropAction() const { return _propAction; }
    // Set on power-ups a rainbow combination made from pieces: such a power-up accepts only
    // strikes that come from the rainbow.
    bool WaitRainbowEliminate() const { return WaitRainbowEliminate_; }
    void SetWaitRainbowEliminate(bool wait) { WaitRainbowEliminate_ = wait; }
    // Game seconds the power-up still cannot be destroyed; counts down in each physics step.
    float InvincibleTime() const { return _invincibleTime; }
    void SetInvincibleTime(float seconds) { _invincibleTime = seconds; }
    // The power-up's word in effect names ("zhadan", "zuantou_heng", "zuantou_shu", "huojian");
    // "" for the rainbow, None and any other value.
    static std::string_view GetColorStrByPropType(MatchCore::PropType propType);

    // --- creation
    // Reads "MatchCoreJsonDatas/Prop/" + kind name into PropData and takes the goal of its kind's
    // name; the attribute is not read. False when the record cannot be read.
    bool LoadData(const Data::EntityAdditionalAttribute& attribute) override;
    // Called by the factory once the object is set: initialises the entity, stores it in the
    // middle layer of `square` at the square's position, names its object "{kind}_{id}", makes its
    // effect, gives it its fall motion, sorting orders from 30 (remembered as the base orders),
    // one more in the board's count of its kind, not waiting for a rainbow.
    virtual void Init(int id, Square* square);

    // --- lifecycle
    // Hides its effects at once, CoreEntity's release, counts itself toward its goal (only while
    // playing), hands the object back to its pool, one less of its kind on its board. A second
    // call does nothing.
    void Relase() override;
    // CoreEntity's, then the invincibility counts down by one physics step.
    void OnFixedUpdate() override;
    // Remembers the mask level; the idle clip when `playAnim`.
    void OnSquareEntityChanged(MatchCore::MaskLevel maskLevel, bool playAnim) override;
    // CoreEntity's, then its square forgets its held power-up if that is this one.
    void DestorySelfFromSquare() override;
    // False while invincible, else CoreEntity's answer.
    bool CanDestroy() override;

    // --- strikes
    // False, nothing done, when it cannot be destroyed or waits for a rainbow and the strike is
    // not one. Otherwise marks the result DestroyProp, Eliminate, PostEliminate, score, true.
    bool TryEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    // Destroying, then fires: with the request's swap partner when it names one, else alone.
    void Eliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    void PostEliminate() override;
    // False when it cannot be destroyed; otherwise Destroying, fires alone whatever partner the
    // request names, true. No result flag, no score.
    bool TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    // Sends GetEliminateScore for this power-up, always weighed as an explosion.
    void SendEliminateScoreMessage(const std::shared_ptr<EliminateInfo>& info) override;
    // The squares its own strike reaches, which a double tap or swap spares from the near strike
    // of the elimination that fires it; a new list. `square` is the square it fires from.
    virtual std::vector<Square*> NoNearEliminateSquares(Square* square) = 0;

    // --- swaps (the moving power-up; each ends in OnSwitchSuccess, or OnSwitchFail when the
    // power-up refuses to fire or goes back)
    // With a power-up: the kinds' action and "item_move"; once exchanged, fires on the partner's
    // old square with the partner, nothing spared.
    void Switch(const std::shared_ptr<BaseProp>& other) override;
    // With a piece: PropToFairySwitchAction and "item_move"; once exchanged, the piece's match
    // check (not a player move, skipped for a rainbow), then fires with the piece, sparing its
    // own strike's squares.
    void Switch(const std::shared_ptr<BaseFairy>& other) override;
    // With a blocker: PropToSwitchableBlockSwitchAction and "item_move"; once exchanged, the
    // blocker's collect attempt, then fires with the blocker, sparing its own strike's squares.
    void Switch(const std::shared_ptr<BaseBlock>& other) override;
    // Into an empty square: PropToEmptySwitchAction and "item_move"; once moved, fires alone,
    // spreading grass when its old square had grass, sparing its own strike's squares. A rainbow
    // goes back instead ("MoveLock", OnSwitchFail as the move back starts).
    void Switch(Square& other) override;
    // The action of the two kinds (CreatePropSwitchAction).
    std::shared_ptr<BaseSwitchAction> CreateSwitchAction(const std::shared_ptr<BaseProp>& other) override;
    // PropToFairySwitchAction; PropToSwitchableBlockSwitchAction.
    std::shared_ptr<BaseSwitchAction> CreateSwitchAction(const std::shared_ptr<BaseFairy>& other) override;
    std::shared_ptr<BaseSwitchAction> CreateSwitchAction(const std::shared_ptr<BaseBlock>& other) override;

    // --- looks
    // CoreEntity's hint clip, then the hint frame one order below its layer's at the power-up:
    // "daoju_tixing_kuang_dange" for no direction, else "daoju_tixing_kuang" turned toward it
    // (0 degrees right, 90 up, 180 left, 270 down). The frame goes back to its pool by itself.
    void PlayTipAnim(Engine::Vector2 direction, std::function<void()> callback) override;
    // True when Idle.
    bool CheckMotionless() override;
    // A rainbow ray reached it: the shake light of its word, no clip.
    void RaycastByRainbow();
    // Shows an effect the power-up keeps until it is released.
    BaseEffect* GenerateEffectObject(std::string_view effectName, std::string_view layerName, int order);
    void GenerateElementShakeLight(std::string_view colorStr, Engine::Vector3 position);
    void ClearEffectObjects() { effectObjs.ClearEffectObjects(); }

protected:
    // A swap that only goes there and back: "MoveLock", the action twice, the entities exchanged
    // after each, OnSwitchFail at the end.
    void SwitchThereAndBack(std::shared_ptr<BaseSwitchAction> action, Square& to);

private:
    void PlaySwitch(
        std::shared_ptr<BaseSwitchAction> action, Square& to, std::function<void(Square&, Square&)> after);
    void Fire(const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& partner);
    Engine::Vector3 Position() const;

    Data::PropInfoData PropData_;
    std::shared_ptr<IPropAction> _propAction;
    bool WaitRainbowEliminate_ = false;
    float _invincibleTime = 0.f;
    EntityEffects effectObjs;
    CheckedRef<Field> countedField_; // the board whose count holds this power-up
    bool released_ = false;
};

} // namespace MatchCore
