#pragma once

#include "board/data/FairyInfoData.hpp"
#include "board/data/FairyType.hpp"
#include "board/data/GameAnimationData.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/entity/EntityEffects.hpp"
#include "board/swap/ISwitchable.hpp"
#include "engine/routine/Routine.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace MatchCore {

class BaseEffect;
class BaseSwitchAction;
class Field;
struct CombineInfoArgs;

// The base of the coloured pieces. A piece sits in its square's middle layer, falls, is swapped,
// matches with pieces of its colour and is removed by matches and strikes: plainly (collected
// toward its goal or dying), as the centre of a match that turns it into a power-up, or
// absolutely. Its colour is its kind (class "MatchCore." + FairyType name + "Fairy") and never
// changes; a change of colour replaces the entity on its square. It counts once in its board's
// entity counts from Init to Relase.
class BaseFairy : public CoreEntity, public ISwitchable {
public:
    static constexpr std::string_view dieEffectName = "xiaochu_die_guang_0";
    static constexpr std::string_view blendEffectName = "qizi_hecheng_guang_0";

    MatchCore::EntityType EntityType() const final { return MatchCore::EntityType::Fairy; }
    // The piece's colour.
    virtual MatchCore::FairyType FairyType() const = 0;

    // The kind record, read by LoadData.
    const Data::FairyInfoData& FairyData() const { return FairyData_; }
    // The timings of a match that makes a power-up, from the level.
    static const BlendPropAnimationData& _blendFairyAnimData();
    // "<color=red>Red</color>" and the like, for debug lines; "" for a kind above Bread.
    std::string FairyTypeWithColor() const;
    void FairyLog(std::string_view text) const;
    // The colour word effect and sprite names are built from ("hong" for Red ... "cheng" for
    // Bread); "" for None and any value outside 1-6.
    static std::string_view GetColorStrByFairyType(MatchCore::FairyType fairyType);

    // --- creation
    // Reads "MatchCoreJsonDatas/Fairy/" + kind name into FairyData and takes the goal of its
    // colour's name; the attribute is not read. False when the record cannot be read.
    bool LoadData(const Data::EntityAdditionalAttribute& attribute) override;
    // Called by the factory once the object is set: initialises the entity, stores it in the
    // middle layer of `square` at the square's position, names its object "{kind}_{id}", gives it
    // its fall motion, sorting orders from 30 (remembered as the base orders), one more in the
    // board's count of its kind.
    virtual void Init(int id, Square* square);

    // --- lifecycle
    // Hides its effects at once, CoreEntity's release, hands the object back to its pool and
    // counts one less of its kind on its board. A second call does nothing.
    void Relase() override;
    // CoreEntity's, then finds the child "Sprite", under which rainbow lights hang.
    void GetChild() override;
    // When the board in play still has an open goal of the piece's colour, counts it at once.
    void OnEntityTypeChanged() override;

    // --- strikes
    // False, nothing done, when the piece cannot be destroyed. Otherwise marks the result
    // DestroyFairy, Eliminate, PostEliminate, sends its score and true.
    bool TryEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    // Destroying and not finished; then the plain ending (no match record, or a plain match) or
    // the conversion of a power-up match (a routine); last the board's piece-eliminated event.
    // The plain ending: with an open goal of its colour "collect", then counted, off the square,
    // finished; else with the request's effect "die" and the destruction light, then off the
    // square, finished; else off the square at once with the square locked for the "die" clip's
    // length / the request's eliminateSpeed (game seconds), then unlocked and finished.
    void Eliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    void PostEliminate() override;
    // False when the piece cannot be destroyed; otherwise Destroying, not finished, the first two
    // plain endings, true. No result flag, no score, no piece-eliminated event.
    bool TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;

    // --- swaps (this piece moves from its square; the swap manager has checked both squares)
    // With a piece: FairyToFairySwitchAction and "item_move". Once both have traded places the
    // swap counts when either piece now matches: the partner's match, then this piece's, are
    // resolved as player moves and OnSwitchSuccess follows; otherwise "MoveLock", both go back
    // (exchanged again at the end of the move back) and OnSwitchFail as the move back starts.
    void Switch(const std::shared_ptr<BaseFairy>& other) override;
    // Into an empty square: FairyToEmptySwitchAction and "item_move", then the same outcome with
    // this piece's match alone.
    void Switch(Square& other) override;
    // With a power-up: FairyToPropSwitchAction, silent until the pieces have traded places; then
    // "item_move", this piece's match check (not a player move; none against a rainbow) and the
    // power-up fires on this piece's old square with this piece as partner, nothing spared. The
    // swap counts unless the power-up refuses to fire.
    void Switch(const std::shared_ptr<BaseProp>& other) override;
    // A cookie or pizza partner swaps as if it had moved (its own swap); any other blocker: no
    // swap, OnSwitchFail at once.
    void Switch(const std::shared_ptr<BaseBlock>& other) override;
    // A new FairyToFairySwitchAction.
    std::shared_ptr<BaseSwitchAction> CreateSwitchAction(const std::shared_ptr<BaseFairy>& other) override;
    // A new FairyToPropSwitchAction.
    std::shared_ptr<BaseSwitchAction> CreateSwitchAction(const std::shared_ptr<BaseProp>& other) override;
    // FairyToSwitchableBlockSwitchAction for a cookie or pizza; none for any other blocker.
    std::shared_ptr<BaseSwitchAction> CreateSwitchAction(const std::shared_ptr<BaseBlock>& other) override;

    // --- motion
    // CoreEntity's landing, then the match search's landing check of this piece.
    void OnReachFinalSquareHandle(Engine::Vector2 direction) override;

    // --- looks
    // CoreEntity's hint clip, the renderers raised by 201, and the hint effect of its colour
    // (order 202 above its layer's) under the animator child.
    void PlayTipAnim(Engine::Vector2 direction, std::function<void()> callback) override;
    // CoreEntity's; the idle clip while playing; the hint effect hidden; base sorting orders back.
    void StopTipAnim() override;
    // True when Idle.
    bool CheckMotionless() override;

    // A chaining blocker over the piece opened: Unchaining, then after the unchain delay (game
    // seconds) Idle unless it is Destroying by then.
    void StartUnchain();
    // A rainbow ray reached the piece: "xiaochu_caihong_doudong", then the shake light of its
    // colour word.
    void RaycastByRainbow();
    // The blend light "qizi_hecheng_guang_0" + kind number at the piece (order 600, scale one);
    // not kept by the piece. Null when it cannot be made.
    BaseEffect* GenerateBlendEffect();
    // The destruction light "xiaochu_die_guang_0" + kind number at the piece (order 600), scale
    // 0.7 shrinking to 0 over 0.4 game seconds.
    void ShowDestroyEffect();
    // Shows an effect the piece keeps until it is released.
    BaseEffect* GenerateEffectObject(std::string_view effectName, std::string_view layerName, int order);
    void GenerateElementShakeLight(std::string_view colorStr, Engine::Vector3 position);
    void ClearEffectObjects() { effectObjs.ClearEffectObjects(); }

private:
    // Plays `action` from this piece's square to `to` and decides the swap as the two swaps above
    // say; `partner` is the piece on `to` (none for an empty square), `block` the movable blocker
    // on `to` (none but for a cookie or pizza).
    void PlayPlayerSwitch(std::shared_ptr<BaseSwitchAction> action, Square& to,
        std::shared_ptr<BaseFairy> partner, std::shared_ptr<BaseBlock> block = nullptr);
    // The centre of a power-up match turns into the power-up `args` names; any other piece of
    // such a match merges and dies.
    static Engine::Routine Conversion(std::shared_ptr<BaseFairy> self, std::shared_ptr<CombineInfoArgs> args);
    void EliminateByNormal(const std::shared_ptr<EliminateInfo>& info);
    // The ending with "collect" or "die"; false when neither applies (no open goal, no effect).
    bool PlayEndingClip(bool playEffect);
    // Plays `clip` and then `then`; when the clip cannot play, `then` runs at once so the piece
    // never stays on its square half destroyed.
    void PlayThen(std::string_view clip, std::function<void()> then);
    // Off the square and finished.
    void LeaveSquareFinished();
    bool HasOpenGoal() const;
    Engine::Vector3 Position() const;

    Data::FairyInfoData FairyData_;
    Engine::ComponentRef<BaseEffect> _tipEffectObj;
    Engine::ObjectRef entitySpriteTrans;
    EntityEffects effectObjs;
    CheckedRef<Field> countedField_; // the board whose count holds this piece
    bool released_ = false;
};

} // namespace MatchCore
