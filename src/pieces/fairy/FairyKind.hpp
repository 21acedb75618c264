#pragma once

#include "board/entity/BaseFairy.hpp"
#include "pieces/KindSprite.hpp"

namespace MatchCore {

// What a colour adds to the shared piece: its constant kind and its picture, the board sprite of
// its record's icon on the child "Sprite".
template <MatchCore::FairyType Kind> class FairyKind : public BaseFairy {
public:
    MatchCore::FairyType FairyType() const final { return Kind; }
    void GetChild() override
    {
        BaseFairy::GetChild();
        _spriteRenderer.Find(transform());
    }
    void SetIcon() override { _spriteRenderer.Show(FairyData().IconName); }

private:
    KindSprite _spriteRenderer;
};

} // namespace MatchCore
