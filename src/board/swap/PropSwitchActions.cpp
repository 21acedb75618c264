/*
 * Maps a pair of power-up kinds to a newly built swap action. Both kinds are turned into indices
 * for a 5 by 5 table of maker functions, and the chosen maker is called.
 */
#include "board/swap/PropSwitchActions.hpp"

#include "board/swap/CoverSwitchAction.hpp"
#include "board/swap/RainbowToRainbowSwitchAction.hpp"
#include "board/swap/SpecialSwitchAction.hpp"

namespace MatchCore {
namespace {

// One instance per action type, all with the same signature, so the table can hold plain function
// pointers and build nothing until a pair is looked up.
template <class Action> std::shared_ptr<BaseSwitchAction> Make()
{
    return std::make_shared<Action>();
}

using Maker = std::shared_ptr<BaseSwitchAction> (*)();

// Rows: the moving kind, columns: the partner's, both Bomb, HorStrip, VerStrip, AirPlane, Rainbow.
constexpr Maker kPairs[5][5] = {
    { Make<BombToBombSwitchAction>, Make<BombToHorStripSwitchAction>, Make<BombToVerStripSwitchAction>,
        Make<BombToAirplaneSwitchAction>, Make<BombToRainbowSwicthAction> },
    { Make<HorStripToBombSwitchAction>, Make<HorStripToHorStripSwitchAction>,
        Make<HorStripToVerStripSwitchAction>, Make<HorStripToAirplaneSwitchAction>,
        Make<HorStripToRainbowSwitchAction> },
    { Make<VerStripToBombSwitchAction>, Make<VerStripToHorStripSwitchAction>,
        Make<VerStripToVerStripSwitchAction>, Make<VerStripToAirplaneSwitchAction>,
        Make<VerStripToRainbowSwitchAction> },
    { Make<AirplaneToBombSwitchAction>, Make<AirplaneToHorStripSwitchAction>,
        Make<AirplaneToVerStripSwitchAction>, Make<AirplaneToAirplaneSwitchAction>,
        Make<AirplaneToRainbowSwitchAction> },
    { Make<RainbowToBombSwitchAction>, Make<RainbowSwitchToHorStripSwitchAction>,
        Make<RainbowToVerStripSwitchAction>, Make<RainbowToAirplaneSwitchAction>,
        Make<RainbowToRainbowSwitchAction> },
};

// Kinds start at 1, table indices at 0: Bomb (1) gives 0, Rainbow (5) gives 4, anything outside
// gives -1.
int Index(PropType kind)
{
    const int value = static_cast<int>(kind);
    return value >= static_cast<int>(PropType::Bomb) && value <= static_cast<int>(PropType::Rainbow)
        ? value - 1
        : -1;
}

} // namespace

// The order of the arguments matters: Bomb moving onto Rainbow reads row 0, column 4, while
// Rainbow onto Bomb reads row 4, column 0.
std::shared_ptr<BaseSwitchAction> CreatePropSwitchAction(PropType moving, PropType partner)
{
    const int row = Index(moving);
    const int col = Index(partner);
    if (row < 0 || col < 0)
        return nullptr;
    return kPairs[row][col]();
}

} // namespace MatchCore
