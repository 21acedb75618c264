#pragma once

#include "engine/core/Math.hpp"

namespace MatchCore {

class Square;

// The payload of "ShowScore": one gain and the square it was made at (null when the entity had
// none). Squares outlive every message of their level.
struct SquarePopScoreInfo {
    SquarePopScoreInfo(MatchCore::Square* square, int value)
        : Square(square)
        , ShowScoreValue(value)
    {
    }

    MatchCore::Square* Square = nullptr;
    int ShowScoreValue = 0;
    Engine::Color ShowColor = Engine::Color::White();
    float scale = 1.f;
};

} // namespace MatchCore
