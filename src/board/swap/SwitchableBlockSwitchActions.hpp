#pragma once

#include "board/swap/BaseSwitchAction.hpp"

namespace MatchCore {

// The swap animations a movable blocker (cookie, pizza) plays with its partner: both middle
// entities trade places (SwitchFunction::NormalSwitch, without the pieces' swap clips). Nothing
// happens when either square has no middle entity.
class SwitchableBlockToFairySwitchAction final : public BaseSwitchAction {
public:
    void Switch(Square& self, Square& other, std::function<void()> afterSwitch) override;
};
class SwitchableBlockToPropSwitchAction final : public BaseSwitchAction {
public:
    void Switch(Square& self, Square& other, std::function<void()> afterSwitch) override;
};
class SwitchableBlockToSwitchableBlockSwitchAction final : public BaseSwitchAction {
public:
    void Switch(Square& self, Square& other, std::function<void()> afterSwitch) override;
};
class SwitchableBlockToRainbowSwitchAction final : public BaseSwitchAction {
public:
    void Switch(Square& self, Square& other, std::function<void()> afterSwitch) override;
};
// The blocker moves into the empty square (SwitchFunction::SwitchToEmpty), both squares locked
// meanwhile.
class SwitchableBlockToEmptySwitchAction final : public BaseSwitchAction {
public:
    void Switch(Square& self, Square& other, std::function<void()> afterSwitch) override;
};

} // namespace MatchCore
