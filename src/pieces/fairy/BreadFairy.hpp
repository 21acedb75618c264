#pragma once

#include "pieces/fairy/FairyKind.hpp"

namespace MatchCore {

class BreadFairy final : public FairyKind<MatchCore::FairyType::Bread> { };

} // namespace MatchCore
