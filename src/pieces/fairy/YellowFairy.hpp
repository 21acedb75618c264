#pragma once

#include "pieces/fairy/FairyKind.hpp"

namespace MatchCore {

class YellowFairy final : public FairyKind<MatchCore::FairyType::Yellow> { };

} // namespace MatchCore
