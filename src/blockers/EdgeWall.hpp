#pragma once

#include "board/entity/BasePart.hpp"
#include "engine/scene/ComponentRef.hpp"

#include <array>
#include <string>

namespace Engine {
class SpriteRenderer;
}

namespace MatchCore {

// What the two edge walls share: the side read from the settings, the sprites "Sprite1" ..
// placed on that side (turned a quarter for Up and Down), the strike clips along the side, the
// break and the release.
class EdgeWall : public BasePart {
public:
    bool LoadData(const Data::EntityAdditionalAttribute& attribute) override;
    void Init(int id, int floor, Square* square) override;
    void GetChild() override;
    void Relase() override;
    bool CheckMotionless() override { return true; }
    // Breaks the wall at once whatever its layers: its effect, then the break and the score.
    virtual void TryAbsoluteDestory(Direction direction, const std::shared_ptr<EliminateInfo>& info);
    // One layer less; the wall breaks at 0: released and taken off both squares and the board.
    void Destory();
    // The strike clip toward `direction` (also the refused-swap feedback when idle or stopped).
    void PlayStrikeAnim(Direction direction);
    void PlaySwitchForbiddenAnim(Direction direction, bool isTouchedEntity) override;
    void Eliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult&) override { }
    void PostEliminate() override { }

protected:
    // The effect of one strike, at the first sprite's place and turn.
    void ShowWallEffect(const std::string& name) const;
    void Break();
    virtual int SpriteCount() const = 0;
    std::array<Engine::ComponentRef<Engine::SpriteRenderer>, 3> sprites_;

private:
    bool released_ = false;
};

// A plank: up to three layers, any crossing strike costs one, at most one per 20 board frames.
class CrossPlankPart final : public EdgeWall {
public:
    static constexpr int EliminateInterval = 20;
    MatchCore::PartType PartType() const override { return MatchCore::PartType::CrossPlank; }
    void SetIcon() override;
    bool CanBlockSwitch() override { return true; }
    bool CanBlockGrow() override { return true; }
    bool CanBlockNearEliminate() override { return true; }
    void TryDestory(Direction direction, const std::shared_ptr<EliminateInfo>& info) override;
    void TryAbsoluteDestory(Direction direction, const std::shared_ptr<EliminateInfo>& info) override;
    // The strike effect for the layers before a strike toward `direction`; empty when none.
    std::string StrikeEffect(Direction direction) const;

protected:
    int SpriteCount() const override { return 3; }

private:
    int _lastEliminateFrame = -EliminateInterval - 1;
};

// A rope: broken only by an absolute strike along its own axis.
class CrossRopePart final : public EdgeWall {
public:
    MatchCore::PartType PartType() const override { return MatchCore::PartType::CrossRope; }
    void SetIcon() override;
    bool CanBlockSwitch() override { return true; }
    void TryDestory(Direction direction, const std::shared_ptr<EliminateInfo>& info) override;
    void TryAbsoluteDestory(Direction direction, const std::shared_ptr<EliminateInfo>& info) override;
    // Whether a strike toward `direction` crosses the rope's side.
    bool Crosses(Direction direction) const;

protected:
    int SpriteCount() const override { return 1; }
};

} // namespace MatchCore
