#pragma once

#include "pieces/fairy/FairyKind.hpp"

namespace MatchCore {

class GreenFairy final : public FairyKind<MatchCore::FairyType::Green> { };

} // namespace MatchCore
