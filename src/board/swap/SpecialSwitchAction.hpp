#pragma once

#include "board/swap/BaseSwitchAction.hpp"

#include <string_view>

namespace MatchCore {

struct GameAnimationData;

// Two power-ups of equal rank (or a bomb with a rocket) vanish together and an effect plays in
// their place (SwitchFunction::SpecialSwitch): "SwitchEffect_" + the direction from the moving
// side to the partner + "_" + the pair word, for the duration of the pair's record. Nothing happens
// unless both squares hold a middle-layer entity.
class SpecialSwitchAction : public BaseSwitchAction {
public:
    void Switch(Square& self, Square& other, std::function<void()> afterSwitch) override;
    std::string_view PairWord() const { return pairWord_; }

protected:
    using Duration = float (*)(const GameAnimationData&);

    SpecialSwitchAction(std::string_view pairWord, Duration duration)
        : pairWord_(pairWord)
        , duration_(duration)
    {
    }

private:
    std::string_view pairWord_;
    Duration duration_;
};

class BombToBombSwitchAction final : public SpecialSwitchAction {
public:
    BombToBombSwitchAction();
};

class BombToHorStripSwitchAction final : public SpecialSwitchAction {
public:
    BombToHorStripSwitchAction();
};

class BombToVerStripSwitchAction final : public SpecialSwitchAction {
public:
    BombToVerStripSwitchAction();
};

class HorStripToBombSwitchAction final : public SpecialSwitchAction {
public:
    HorStripToBombSwitchAction();
};

class VerStripToBombSwitchAction final : public SpecialSwitchAction {
public:
    VerStripToBombSwitchAction();
};

class HorStripToHorStripSwitchAction final : public SpecialSwitchAction {
public:
    HorStripToHorStripSwitchAction();
};

class HorStripToVerStripSwitchAction final : public SpecialSwitchAction {
public:
    HorStripToVerStripSwitchAction();
};

class VerStripToHorStripSwitchAction final : public SpecialSwitchAction {
public:
    VerStripToHorStripSwitchAction();
};

class VerStripToVerStripSwitchAction final : public SpecialSwitchAction {
public:
    VerStripToVerStripSwitchAction();
};

class AirplaneToAirplaneSwitchAction final : public SpecialSwitchAction {
public:
    AirplaneToAirplaneSwitchAction();
};

} // namespace MatchCore
