#pragma once

#include "pieces/fairy/FairyKind.hpp"

namespace MatchCore {

class RedFairy final : public FairyKind<MatchCore::FairyType::Red> { };

} // namespace MatchCore
