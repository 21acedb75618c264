#pragma once

#include "blockers/BlockLook.hpp"
#include "board/entity/BaseBlock.hpp"

namespace MatchCore {

// A chain of one or two pieces over a piece: it takes the hits meant for the piece beneath and
// keeps it in place. Piece i ("daoju_suolian_shouji_left", "..._right") shows while i < Floor.
class ChainBlock final : public BaseBlock {
public:
    MatchCore::BlockType BlockType() const override { return MatchCore::BlockType::Chain; }
    // A layer count other than 1 or 2 is logged and clamped to that range.
    void Init(int id, int floor, Square* square) override;
    void GetChild() override;
    void SetIcon() override;
    // "ChainDestroy" and the break of the piece lost: the right one at 2 layers, the left at 1.
    void ShowDestroyEffect() override;
    void PostEliminate() override;
    // Leaves at once; then "ChainDestroy" and a break for each piece it still had.
    bool TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    void OnSingleClick() override { PlayAnim("triggered"); }
    void OnPushed() override { PlayAnim("triggered"); }
    void PlayShowAnim() override { PlayAnim("show"); }
    void PlaySwitchForbiddenAnim(Direction, bool) override { PlayAnim("triggered"); }
    // While the hint moves the piece beneath, the chain is drawn above it.
    void PlayTipAnim(Engine::Vector2 direction, std::function<void()> callback) override;
    void StopTipAnim() override { ResetRenderer(); }

private:
    void ShowPieces() const;

    std::array<Engine::ComponentRef<Engine::SpriteRenderer>, 2> pieces_;
};

} // namespace MatchCore
