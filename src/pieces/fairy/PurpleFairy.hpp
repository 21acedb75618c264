#pragma once

#include "pieces/fairy/FairyKind.hpp"

namespace MatchCore {

class PurpleFairy final : public FairyKind<MatchCore::FairyType::Purple> { };

} // namespace MatchCore
