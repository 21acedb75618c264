/*
 * Checks the conversion between world units and screen pixels against a table, in both directions,
 * plus the bounds, scale and aspect derived from the same view. On the 1080 x 1920 screen an
 * orthographic size of 5 shows 10 units of height, so one unit is 192 pixels and half the width is
 * 2.8125 units. Pixels are counted from the bottom left corner.
 */
#include "engine/render/CameraView.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::CameraView;
using Engine::Rect;
using Engine::Vector2;

constexpr Vector2 kScreen { 1080.f, 1920.f };

// Example, the moved camera: the point is one unit right of and above the camera, so it lands at
// 540 + 192 = 732 and 960 + 192 = 1152.
struct ConversionCase {
    const char* what;
    Vector2 position;
    // Degrees, counter-clockwise: at 90 the camera's right is world up, so (0, 1) appears 192
    // pixels right of centre.
    float rotation;
    float size;
    Rect viewport;
    Vector2 world;
    Vector2 screen;
};

// Values are dyadic so both directions must be exact, not merely close.
const ConversionCase kCases[] = {
    { "origin at screen centre", { 0.f, 0.f }, 0.f, 5.f, { 0.f, 0.f, 1.f, 1.f }, { 0.f, 0.f },
        { 540.f, 960.f } },
    { "top right corner", { 0.f, 0.f }, 0.f, 5.f, { 0.f, 0.f, 1.f, 1.f }, { 2.8125f, 5.f },
        { 1080.f, 1920.f } },
    { "bottom left corner", { 0.f, 0.f }, 0.f, 5.f, { 0.f, 0.f, 1.f, 1.f }, { -2.8125f, -5.f },
        { 0.f, 0.f } },
    { "moved camera", { 3.f, -2.f }, 0.f, 5.f, { 0.f, 0.f, 1.f, 1.f }, { 4.f, -1.f }, { 732.f, 1152.f } },
    { "larger view", { 0.f, 0.f }, 0.f, 10.f, { 0.f, 0.f, 1.f, 1.f }, { 1.f, 1.f }, { 636.f, 1056.f } },
    { "half viewport", { 0.f, 0.f }, 0.f, 5.f, { 0.5f, 0.f, 0.5f, 0.5f }, { 0.f, 0.f }, { 810.f, 480.f } },
    { "quarter turn", { 0.f, 0.f }, 90.f, 5.f, { 0.f, 0.f, 1.f, 1.f }, { 0.f, 1.f }, { 732.f, 960.f } },
};

TEST(CameraView, WorldAndScreenPointsConvertBothWays)
{
    for (const ConversionCase& c : kCases) {
        SCOPED_TRACE(c.what);
        CameraView view;
        view.position = c.position;
        view.rotation = c.rotation;
        view.orthographicSize = c.size;
        view.viewport = c.viewport;
        Vector2 screen = view.WorldToScreenPoint(c.world, kScreen);
        Vector2 world = view.ScreenToWorldPoint(c.screen, kScreen);
        if (c.rotation == 0.f) {
            EXPECT_EQ(screen, c.screen);
            EXPECT_EQ(world, c.world);
        } else {
            // A turn goes through sine and cosine: equal to float rounding.
            EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
            EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
            EXPECT_NEAR(world.x, c.world.x, 1e-5f);
            EXPECT_NEAR(world.y, c.world.y, 1e-5f);
        }
    }
}

TEST(CameraView, BoundsCoverTheViewAndAspectFollowsTheViewport)
{
    CameraView view;
    view.position = { 1.f, 2.f };
    EXPECT_EQ(view.WorldBounds(kScreen), (Rect { 1.f - 2.8125f, -3.f, 5.625f, 10.f }));
    EXPECT_EQ(view.PixelsPerUnit(kScreen), 192.f);
    // Half the height gives 1080 / 960 = 1.125.
    view.viewport = { 0.f, 0.f, 1.f, 0.5f };
    EXPECT_EQ(view.Aspect(kScreen), 1.125f);
}

} // namespace
