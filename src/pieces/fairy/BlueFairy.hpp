#pragma once

#include "pieces/fairy/FairyKind.hpp"

namespace MatchCore {

class BlueFairy final : public FairyKind<MatchCore::FairyType::Blue> { };

} // namespace MatchCore
