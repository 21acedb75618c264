#pragma once

#include "board/data/PropType.hpp"
#include "board/level/BaseItem.hpp"

namespace MatchCore {

// A pre-level booster: when the board is first filled, `count` random coloured pieces of it
// (squares that allow pre-level boosters, shown, unchained) become power-ups of one kind. Fewer
// suitable pieces give fewer power-ups; the booster is paid all the same.
class MultiplePropItem : public BaseItem {
public:
    void Execute(Field& field) override;

protected:
    MultiplePropItem(int count, PropType propType)
        : count_(count)
        , propType_(propType)
    {
    }

private:
    int count_;
    // Either rocket, drawn per piece, for HorStrip.
    PropType propType_;
};

class MultipleBombItem final : public MultiplePropItem {
public:
    MultipleBombItem()
        : MultiplePropItem(2, PropType::Bomb)
    {
    }
    ItemEffectType ItemType() const override { return ItemEffectType::MultipleBomb; }
};

class MultipleStripItem final : public MultiplePropItem {
public:
    MultipleStripItem()
        : MultiplePropItem(2, PropType::HorStrip)
    {
    }
    ItemEffectType ItemType() const override { return ItemEffectType::MultipleStrip; }
};

class MultipleAirPlaneItem final : public MultiplePropItem {
public:
    MultipleAirPlaneItem()
        : MultiplePropItem(2, PropType::AirPlane)
    {
    }
    ItemEffectType ItemType() const override { return ItemEffectType::MultipleAirPlane; }
};

class MultipleRainbowItem final : public MultiplePropItem {
public:
    MultipleRainbowItem()
        : MultiplePropItem(1, PropType::Rainbow)
    {
    }
    ItemEffectType ItemType() const override { return ItemEffectType::MultipleRainbow; }
};

} // namespace MatchCore
