#pragma once

#include "board/swap/BaseSwitchAction.hpp"

namespace MatchCore {

// A power-up of higher rank meets one of lower rank: only the moving power-up travels onto the
// partner, which stays. It covers the partner (SwitchFunction::SelfCoverTo) or goes under it
// (SelfBeCoverForOther); the light "qizi_jiaohuan_guang" shows at the midpoint after the cover
// record's effectDelay. Nothing happens unless both squares hold a middle-layer entity.
class CoverSwitchAction : public BaseSwitchAction {
public:
    void Switch(Square& self, Square& other, std::function<void()> afterSwitch) override;
    bool Covers() const { return covers_; }

protected:
    explicit CoverSwitchAction(bool covers)
        : covers_(covers)
    {
    }
    // The midpoint light of a cover swap from the two start positions.
    static void ShowCoverLight(Engine::Vector3 selfStart, Engine::Vector3 otherStart);

private:
    bool covers_;
};

class AirplaneToBombSwitchAction final : public CoverSwitchAction {
public:
    AirplaneToBombSwitchAction()
        : CoverSwitchAction(true)
    {
    }
};

class AirplaneToHorStripSwitchAction final : public CoverSwitchAction {
public:
    AirplaneToHorStripSwitchAction()
        : CoverSwitchAction(true)
    {
    }
};

class AirplaneToVerStripSwitchAction final : public CoverSwitchAction {
public:
    AirplaneToVerStripSwitchAction()
        : CoverSwitchAction(true)
    {
    }
};

class RainbowToBombSwitchAction final : public CoverSwitchAction {
public:
    RainbowToBombSwitchAction()
        : CoverSwitchAction(true)
    {
    }
};

class RainbowToVerStripSwitchAction final : public CoverSwitchAction {
public:
    RainbowToVerStripSwitchAction()
        : CoverSwitchAction(true)
    {
    }
};

class RainbowToAirplaneSwitchAction final : public CoverSwitchAction {
public:
    RainbowToAirplaneSwitchAction()
        : CoverSwitchAction(true)
    {
    }
};

class BombToAirplaneSwitchAction final : public CoverSwitchAction {
public:
    BombToAirplaneSwitchAction()
        : CoverSwitchAction(false)
    {
    }
};

class BombToRainbowSwicthAction final : public CoverSwitchAction {
public:
    BombToRainbowSwicthAction()
        : CoverSwitchAction(false)
    {
    }
};

class HorStripToAirplaneSwitchAction final : public CoverSwitchAction {
public:
    HorStripToAirplaneSwitchAction()
        : CoverSwitchAction(false)
    {
    }
};

class HorStripToRainbowSwitchAction final : public CoverSwitchAction {
public:
    HorStripToRainbowSwitchAction()
        : CoverSwitchAction(false)
    {
    }
};

class VerStripToAirplaneSwitchAction final : public CoverSwitchAction {
public:
    VerStripToAirplaneSwitchAction()
        : CoverSwitchAction(false)
    {
    }
};

class VerStripToRainbowSwitchAction final : public CoverSwitchAction {
public:
    VerStripToRainbowSwitchAction()
        : CoverSwitchAction(false)
    {
    }
};

class AirplaneToRainbowSwitchAction final : public CoverSwitchAction {
public:
    AirplaneToRainbowSwitchAction()
        : CoverSwitchAction(false)
    {
    }
};

// The rainbow moves onto a row rocket by itself: no state changes, the rocket's child shrinks to
// half of reduceScale while the rainbow travels, and the rainbow's child ends at half scale.
class RainbowSwitchToHorStripSwitchAction final : public CoverSwitchAction {
public:
    RainbowSwitchToHorStripSwitchAction()
        : CoverSwitchAction(true)
    {
    }
    void Switch(Square& self, Square& other, std::function<void()> afterSwitch) override;
};

} // namespace MatchCore
