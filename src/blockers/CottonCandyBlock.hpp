#pragma once

#include "board/data/CottonCandyEntityData.hpp"
#include "board/entity/BaseBlock.hpp"
#include "engine/scene/ComponentRef.hpp"

namespace Engine {
class SpriteRenderer;
}

namespace MatchCore {

// Cotton candy over a rectangle of squares (`Size` columns to the right, rows downwards from its
// own square): it stands in the layer of every covered square, and once collected it pops,
// striking each covered square with a blast.
class CottonCandyBlock final : public BaseBlock {
public:
    MatchCore::BlockType BlockType() const override { return MatchCore::BlockType::CottonCandy; }
    // The settings; without them 1 x 1.
    bool LoadData(const Data::EntityAdditionalAttribute& attribute) override;
    // Covers its rectangle. A rectangle that is empty, leaves the board or covers a hole or
    // another blocker's place is logged and shrunk to the blocker's own square.
    void Init(int id, int floor, Square* square) override;
    void GetChild() override;
    void SetIcon() override;
    // Released once, taken out of every covered square; the entities there get their orders back.
    void FinalEliminate() override;
    // Only when no covered square holds ice in the layer above: the pop.
    void CollectBlock() override;
    // The goal report carries the whole rectangle's picture and size.
    void DoTarget(bool useAnim) override;
    Vector2Int Size() const { return _size; }

private:
    bool HasIceAbove() const;

    Engine::ComponentRef<Engine::SpriteRenderer> _spriteRender;
    Vector2Int _size { 1, 1 };
    int _cottonCandyBlock = 0; // the settings' style; nothing reads it
    bool _isRotate = false;
};

} // namespace MatchCore
