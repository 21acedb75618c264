#pragma once

// What game code asks to have drawn this frame. Producers (sprite renderers, the interface
// toolkit, effects) add items from a FramePhase::Render hook whose order is below
// RenderSystem::kDrawOrder; the render system then sorts, culls and draws them and empties the
// list. Nothing here touches a backend.
//
// Spaces and units:
//   World   - scene units, y up. Drawn by every camera whose culling mask holds the item's layer,
//             through that camera's projection.
//   Screen  - pixels of the logical screen (RenderSystem::ScreenSize, 1080 x 1920), origin at the
//             bottom-left corner, y up: the space of PointerEvent and Camera::WorldToScreenPoint.
//             Drawn by every camera whose culling mask holds the layer, unmoved by the camera: a
//             canvas rendered by a camera, so the camera stack decides what it covers.
//   Overlay - screen pixels as above, drawn once after every camera, whatever the layer.
//
// Order: within one camera pass, items draw by (sorting layer value, sorting order, order of
// addition), lowest first, whatever their space.

#include "engine/core/Math.hpp"
#include "engine/render/Affine2.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Sprite.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

enum class DrawSpace : std::uint8_t { World, Screen, Overlay };

enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A rectangle, textured by a sprite or plain. All lengths in the item's local units.
struct QuadShape {
    std::shared_ptr<const Sprite> sprite; // null: a plain rectangle of the item's colour
    Rect rect; // where the quad lies (min corner, size)
    Rect uv { 0.f, 0.f, 1.f, 1.f }; // the part of the sprite shown, 0..1 from its bottom-left
                                    // (a horizontal fill bar shows {0, 0, fill, 1})
    bool sliced = false; // nine-patch: the sprite's border keeps its size
    float borderScale = 1.f; // local units per border pixel when sliced
    bool flipX = false;
    bool flipY = false;
};

// A run of text laid out inside `rect`. The font follows the text: WenQuanYi Micro Hei when it
// holds a CJK character, DejaVu Sans otherwise (FontLibrary).
struct TextShape {
    std::string text; // UTF-8; "\n" breaks a line
    float fontSize = 32.f; // local units per line of type (pixels on a screen canvas)
    Rect rect;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = false; // break lines at the rect's width (between words, or between CJK characters)
};

// A disc (thickness 0) or a ring of the given thickness, centred on `center`.
struct CircleShape {
    Vector2 center;
    float radius = 0.f;
    float thickness = 0.f;
};

// A straight stroke with square ends.
struct LineShape {
    Vector2 from;
    Vector2 to;
    float width = 1.f;
};

using DrawShape = std::variant<QuadShape, TextShape, CircleShape, LineShape>;

struct DrawItem {
    DrawSpace space = DrawSpace::World;
    int layer = 0; // render layer 0..31 (LayerMask), matched against culling masks
    int sortingLayer = 0; // SortingLayer::GetLayerValueFromName
    int sortingOrder = 0;
    Affine2 transform; // local units -> the space's units
    Color color; // multiplies the picture (alpha included)
    std::shared_ptr<const Material> material; // null: "Sprites/Default"
    DrawShape shape;
    // A World item: only its part inside this scene rectangle is drawn (none: all of it). The
    // render system hands backends the rectangle in screen pixels (y up), already cut to the
    // camera's viewport.
    std::optional<Rect> clip;
};

// The items of one frame, in order of addition. Main thread only.
class DrawList final {
public:
    void Add(DrawItem item) { items_.push_back(std::move(item)); }
    const std::vector<DrawItem>& Items() const { return items_; }
    std::size_t Size() const { return items_.size(); }
    void Clear() { items_.clear(); }

private:
    std::vector<DrawItem> items_;
};

} // namespace Engine
