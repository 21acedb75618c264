#pragma once

#include "engine/core/Math.hpp"

// The four corners of a camera's view in the scene.
struct CameraRect {
    Engine::Vector2 UpperLeftCorner;
    Engine::Vector2 UpperRightCorner;
    Engine::Vector2 LowerLeftCorner;
    Engine::Vector2 LowerRightCorner;

    CameraRect(Engine::Vector2 upperLeft, Engine::Vector2 upperRight, Engine::Vector2 lowerLeft,
        Engine::Vector2 lowerRight)
        : UpperLeftCorner(upperLeft)
        , UpperRightCorner(upperRight)
        , LowerLeftCorner(lowerLeft)
        , LowerRightCorner(lowerRight)
    {
    }
};
