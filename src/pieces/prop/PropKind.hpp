#pragma once

#include "board/entity/BaseProp.hpp"
#include "pieces/KindSprite.hpp"

namespace MatchCore {

// What a power-up kind adds to the shared power-up: its constant kind and its picture, the board
// sprite of its record's icon on the child "Sprite".
template <MatchCore::PropType Kind> class PropKind : public BaseProp {
public:
    MatchCore::PropType PropType() const final { return Kind; }
    void GetChild() override
    {
        CoreEntity::GetChild();
        _spriteRenderer.Find(transform());
    }
    void SetIcon() override { _spriteRenderer.Show(PropData().IconName); }

protected:
    const KindSprite& Sprite() const { return _spriteRenderer; }

private:
    KindSprite _spriteRenderer;
};

} // namespace MatchCore
