#pragma once

#include "engine/render/RenderBackend.hpp"
#include "engine/render/sdl/SdlTextCache.hpp"

#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace Engine {

// Draws through SDL_Renderer into a screen-sized target texture, then shows that texture in the
// window letterboxed. The target keeps the finished frame for ReadFrame and CaptureScreen.
// Prefers the software renderer under the offscreen video driver (no GPU there).
class SdlRenderBackend final : public RenderBackend {
public:
    static std::unique_ptr<SdlRenderBackend> Open(SDL_Window& window, int screenWidth, int screenHeight);
    ~SdlRenderBackend() override;

    std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& png, int width, int height) override;
    std::shared_ptr<Texture> CreateRenderTexture(std::string name, int width, int height) override;

    void BeginFrame() override;
    void BeginCamera(int index, const CameraView& view) override;
    void Draw(const DrawItem& item, const Affine2& toScreen) override;
    void EndCamera() override;
    void EndFrame() override;
    void CaptureScreen(Texture& target) override;
    Image ReadFrame() override;

private:
    SdlRenderBackend(SDL_Renderer* renderer, SDL_Texture* screen, int width, int height);

    // Shapes (SdlRenderBackend_Shapes.cpp).
    // `grey`: draw from the page's grey copy, with `alpha` times the item's alpha.
    void DrawQuad(const DrawItem& item, const QuadShape& quad, const Affine2& toScreen, bool grey = false,
        float alpha = 1.f);
    void DrawText(const DrawItem& item, const TextShape& text, const Affine2& toScreen);
    void DrawCircle(const DrawItem& item, const CircleShape& circle, const Affine2& toScreen);
    void DrawLine(const DrawItem& item, const LineShape& line, const Affine2& toScreen);
    void DrawSaturated(const DrawItem& item, const QuadShape& quad, const Affine2& toScreen);
    void DrawHighlightMask(const DrawItem& item, const QuadShape& quad, const Affine2& toScreen);
    void DrawDistortion(const DrawItem& item, const QuadShape& quad, const Affine2& toScreen);

    // Screen point (y up) to an SDL vertex (y down).
    SDL_Vertex Vertex(Vector2 screen, Color color, Vector2 uv) const;
    // Draws triangles: each three indices into `vertices` make one (both may be changed).
    void Submit(
        SDL_Texture* texture, int blendMode, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices);
    // The current pass's viewport as SDL's clip; ApplyClip(r) clips to `r` (screen pixels, y up).
    void ApplyClip();
    void ApplyClip(const Rect& pixels);
    static SDL_Texture* Native(const Texture& texture);
    SDL_Texture* GreyOf(const Texture& texture);

    SDL_Renderer* renderer_;
    SDL_Texture* screen_;
    int width_;
    int height_;
    bool software_ = false; // SDL's software renderer, which needs care (Submit)
    Rect clip_; // the current pass's viewport, screen pixels (y up)
    std::shared_ptr<const bool> alive_; // textures free themselves only while this lives
    std::unique_ptr<SdlTextCache> text_;
    std::vector<SDL_Vertex> vertices_; // scratch, reused between draws
    std::vector<int> indices_;
};

} // namespace Engine
