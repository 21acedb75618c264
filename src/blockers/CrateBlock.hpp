#pragma once

#include "blockers/BlockLook.hpp"
#include "board/entity/BaseBlock.hpp"

#include <string>

namespace MatchCore {

// A layered crate that takes the whole square (box and stone): a layer sprite per layer left;
// each lost layer but the last plays "die2"; the last locks the square during "die1", then the
// crate is released.
class CrateBlock : public BaseBlock {
public:
    void GetChild() override;
    void SetIcon() override;
    // The sound, then the kind's effect of the layers before the loss.
    void ShowDestroyEffect() override;
    void PostEliminate() override;
    void FinalEliminate() override;
    bool TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;

protected:
    // The kind's sound and its effect name for 1, 2 and 3 or more layers.
    virtual const char* DestroySound() const = 0;
    virtual std::string DestroyEffect(int floor) const = 0;
    // The last layer's exit.
    void LeaveWithLastClip();

    LayerSprites layers_;
};

// The box: a tap plays "triggered", and its release unchains the piece beneath during play.
class BoxBlock final : public CrateBlock {
public:
    MatchCore::BlockType BlockType() const override { return MatchCore::BlockType::Box; }
    void Relase() override;
    void OnSingleClick() override { PlayAnim("triggered"); }

protected:
    const char* DestroySound() const override { return "BoxDestroy3"; }
    std::string DestroyEffect(int floor) const override
    {
        return "daoju_xiangzi_pusui_" + std::to_string(floor >= 3 ? 3 : floor);
    }
};

class StoneBlock final : public CrateBlock {
public:
    MatchCore::BlockType BlockType() const override { return MatchCore::BlockType::Stone; }

protected:
    const char* DestroySound() const override { return "stones_destroy"; }
    std::string DestroyEffect(int floor) const override
    {
        return "daoju_mutong_pusui_" + std::to_string(floor >= 3 ? 3 : floor);
    }
};

} // namespace MatchCore
