#pragma once

#include "engine/render/CameraView.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Texture.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class Window;

// The drawing end of the render system. The system resolves what to draw (sorting, culling, the
// map from each item's units to screen pixels) and walks a backend through one frame:
//   BeginFrame
//   for each camera:  BeginCamera(i, view)  Draw...  EndCamera   (then render features run; they
//                     may CaptureScreen)
//   BeginCamera(-1, overlay view)  Draw...  EndCamera
//   EndFrame
// All calls on the main thread.
//
// How the SDL backend draws the shader kinds (it has no programmable shaders):
//   SpriteDefault / SpriteAdditive - textured triangles with alpha or additive blending.
//   HighlightMask - the quad minus a circle: a triangle ring from the circle out to the quad's
//                   edge with a short soft edge inside; exact up to the circle's polygon.
//   Distortion    - the quad as a grid of triangles textured from "_RenderTexture" at each
//                   corner's screen position pushed away from "_CenterPosition": a piecewise
//                   linear version of a per-pixel refraction.
//   UISprite      - the picture, or a grey copy of its page made on first use where "_Saturation"
//                   is 0; a saturation between 0 and 1 lays the grey copy over the picture with
//                   alpha 1 - saturation (exact at 0 and 1, close between).
// Any material's "_TintColor" multiplies the item colour, and "_BoomOffsetX"/"_BoomOffsetY"
// (fractions of the quad's size) shift a quad's picture by moving the quad, since an atlas page
// cannot wrap a sprite's texels.
class RenderBackend {
public:
    // Headless records every call and draws nothing; otherwise SDL_Renderer on the window. A
    // window without a renderer falls back to headless after a warning.
    static std::unique_ptr<RenderBackend> Create(
        bool headless, Window& window, int screenWidth, int screenHeight);

    virtual ~RenderBackend() = default;

    // The picture of a PNG page whose atlas index says it is `width` x `height` pixels. None
    // (after a logged error) when the file is missing or unreadable. Headless reads no pixels.
    virtual std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& png, int width, int height) = 0;
    // A texture that CaptureScreen can fill and materials can sample.
    virtual std::shared_ptr<Texture> CreateRenderTexture(std::string name, int width, int height) = 0;

    virtual void BeginFrame() = 0;
    // Starts one camera's pass (index -1: the overlay pass after all cameras). Clears the
    // camera's viewport when its clear flags say so and clips drawing to the viewport.
    virtual void BeginCamera(int index, const CameraView& view) = 0;
    // Draws one item; `toScreen` maps its local units to screen pixels (origin bottom-left).
    virtual void Draw(const DrawItem& item, const Affine2& toScreen) = 0;
    virtual void EndCamera() = 0;
    // Ends the frame and shows it in the window.
    virtual void EndFrame() = 0;

    // Copies the picture drawn so far this frame into `target` (a render texture of this
    // backend), scaled to its size.
    virtual void CaptureScreen(Texture& target) = 0;
    // The last finished frame, screen-sized; empty for a backend that draws nothing.
    virtual Image ReadFrame() = 0;
};

} // namespace Engine
