#pragma once

#include "board/swap/BaseSwitchAction.hpp"

namespace MatchCore {

// A plain swap: the middle entities of the two squares trade places (SwitchFunction::NormalSwitch)
// with the swap lights from the two start positions. Nothing happens unless both squares hold a
// middle-layer entity.
class NormalSwitchAction : public BaseSwitchAction {
public:
    void Switch(Square& self, Square& other, std::function<void()> afterSwitch) override;

protected:
    // Where the lights start: the squares' positions or the entities' own.
    enum class LightsFrom { Squares, Entities };

    NormalSwitchAction(LightsFrom lightsFrom, bool useAnim)
        : lightsFrom_(lightsFrom)
        , useAnim_(useAnim)
    {
    }

private:
    LightsFrom lightsFrom_;
    bool useAnim_;
};

// The members of the family: which start positions light the swap and whether the swap clips play.
class FairyToFairySwitchAction final : public NormalSwitchAction {
public:
    FairyToFairySwitchAction()
        : NormalSwitchAction(LightsFrom::Squares, true)
    {
    }
};

class FairyToPropSwitchAction final : public NormalSwitchAction {
public:
    FairyToPropSwitchAction()
        : NormalSwitchAction(LightsFrom::Entities, false)
    {
    }
};

class PropToFairySwitchAction final : public NormalSwitchAction {
public:
    PropToFairySwitchAction()
        : NormalSwitchAction(LightsFrom::Entities, false)
    {
    }
};

class FairyToSwitchableBlockSwitchAction final : public NormalSwitchAction {
public:
    FairyToSwitchableBlockSwitchAction()
        : NormalSwitchAction(LightsFrom::Squares, true)
    {
    }
};

class PropToSwitchableBlockSwitchAction final : public NormalSwitchAction {
public:
    PropToSwitchableBlockSwitchAction()
        : NormalSwitchAction(LightsFrom::Squares, false)
    {
    }
};

class RainbowToSwitchableBlockAction final : public NormalSwitchAction {
public:
    RainbowToSwitchableBlockAction()
        : NormalSwitchAction(LightsFrom::Squares, true)
    {
    }
};

class SwitchableBlockToFairySwitchAction final : public NormalSwitchAction {
public:
    SwitchableBlockToFairySwitchAction()
        : NormalSwitchAction(LightsFrom::Squares, true)
    {
    }
};

class SwitchableBlockToPropSwitchAction final : public NormalSwitchAction {
public:
    SwitchableBlockToPropSwitchAction()
        : NormalSwitchAction(LightsFrom::Entities, true)
    {
    }
};

class SwitchableBlockToRainbowSwitchAction final : public NormalSwitchAction {
public:
    SwitchableBlockToRainbowSwitchAction()
        : NormalSwitchAction(LightsFrom::Squares, true)
    {
    }
};

class SwitchableBlockToSwitchableBlockSwitchAction final : public NormalSwitchAction {
public:
    SwitchableBlockToSwitchableBlockSwitchAction()
        : NormalSwitchAction(LightsFrom::Squares, true)
    {
    }
};

} // namespace MatchCore
