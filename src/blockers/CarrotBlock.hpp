#pragma once

#include "board/data/Vector2Int.hpp"
#include "board/entity/BaseBlock.hpp"
#include "engine/scene/ComponentRef.hpp"

namespace Engine {
class SpriteRenderer;
}

namespace MatchCore {

// A carrot that grows one square further along its direction at each taken hit, removing what
// stands there with an absolute strike, until it has its length; the next hit removes it.
class CarrotBlock final : public BaseBlock {
public:
    MatchCore::BlockType BlockType() const override { return MatchCore::BlockType::Carrot; }
    // Length 4 and direction (0, -1) without settings.
    bool LoadData(const Data::EntityAdditionalAttribute& attribute) override;
    // One square long; turned toward its direction. A direction that is no unit step is logged:
    // such a carrot never grows, and its first taken hit removes it.
    void Init(int id, int floor, Square* square) override;
    void GetChild() override;
    void SetIcon() override;
    // A taken hit grows it (absorbed while growing or when it grew in this move) or removes it.
    void Eliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    void PostEliminate() override { }
    void FinalEliminate() override { SetElimanateFinished(true); }
    bool TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    bool OnFallEndEvent() override;
    bool CheckMotionless() override;
    int CurLength() const { return _curLength; }

private:
    // One square further; false when the next square is off the board or no usable square.
    bool TryGrow();
    void Remove();

    Engine::ComponentRef<Engine::SpriteRenderer> sprite_;
    int _maxLength = 4;
    int _curLength = 1;
    Vector2Int direction { 0, -1 };
    Vector2Int _range {};
    bool _isGrowing = false;
    bool _grew = false;
    bool unitDirection_ = true;
};

} // namespace MatchCore
