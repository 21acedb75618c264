#pragma once

#include "engine/core/Math.hpp"
#include "engine/render/Affine2.hpp"

#include <cstdint>

namespace Engine {

enum class CameraClearFlags : std::uint8_t {
    SolidColor, // fill the viewport with the background colour first
    Nothing, // draw over what is there (overlay cameras, stacked passes)
};

// One orthographic camera pass as the render system draws it: where the camera looks, which
// layers it draws and how it clears. Camera components produce one per frame; tests build them
// directly. Screen coordinates are logical-screen pixels, origin bottom-left, y up.
struct CameraView {
    Vector2 position; // scene units, the centre of the view
    float rotation = 0.f; // degrees, counter-clockwise
    float orthographicSize = 5.f; // half the view height, scene units
    Rect viewport { 0.f, 0.f, 1.f, 1.f }; // 0..1 of the screen
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor { 0.f, 0.f, 0.f, 1.f };

    // The viewport in screen pixels.
    Rect PixelRect(Vector2 screenSize) const;
    // Viewport width over height.
    float Aspect(Vector2 screenSize) const;
    // Screen pixels per scene unit.
    float PixelsPerUnit(Vector2 screenSize) const;

    // Scene units -> screen pixels, and back. Exact inverses up to float rounding; exact for
    // dyadic inputs.
    Affine2 WorldToScreen(Vector2 screenSize) const;
    Affine2 ScreenToWorld(Vector2 screenSize) const;
    Vector2 WorldToScreenPoint(Vector2 world, Vector2 screenSize) const;
    Vector2 ScreenToWorldPoint(Vector2 screen, Vector2 screenSize) const;

    // The smallest axis-aligned scene rectangle holding the whole view.
    Rect WorldBounds(Vector2 screenSize) const;
};

} // namespace Engine
