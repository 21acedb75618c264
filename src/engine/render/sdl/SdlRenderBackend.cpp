/*
 * Renders each frame into an off-window target the size of the game screen, then copies that to
 * the window. Open builds the renderer and the target; BeginFrame clears the target, BeginCamera
 * sets the pass's clip and background, Draw sends an item to the method for its shape, and
 * EndFrame presents. The target is bound again after presenting, so captures and readbacks still
 * find the finished picture. Textures hold a weak handle on the backend and turn inert once it is
 * gone.
 */
#include "engine/render/sdl/SdlRenderBackend.hpp"

#include "engine/core/Log.hpp"
#include "engine/window/Window.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {

// Owns the SDL texture handed to it and, once made, its grey copy. Both belong to the renderer,
// which may be destroyed first, so native access goes through the alive_ test.
class SdlTexture final : public Texture {
public:
    SdlTexture(std::string name, int width, int height, bool target, SDL_Texture* texture,
        std::weak_ptr<const bool> alive)
        : Texture(std::move(name), width, height, target)
        , texture_(texture)
        , alive_(std::move(alive))
    {
    }
    ~SdlTexture() override
    {
        // After the renderer is gone its textures are already freed.
        if (alive_.expired())
            return;
        SDL_DestroyTexture(texture_);
        if (grey_)
            SDL_DestroyTexture(grey_);
    }
    // Null once the backend is gone, so callers test the result before drawing.
    SDL_Texture* Native() const { return alive_.expired() ? nullptr : texture_; }

    // A grey copy of the page, read again from its file on first use; null when that fails.
    SDL_Texture* Grey(SDL_Renderer* renderer) const
    {
        // A render texture has no file to read again: its name is just a label.
        if (alive_.expired() || IsRenderTexture())
            return nullptr;
        // The flag is set before the attempt, so a failed load is not repeated, or logged again,
        // on later draws.
        if (!grey_ && !greyTried_) {
            greyTried_ = true;
            grey_ = MakeGrey(renderer);
        }
        return grey_;
    }

private:
    // Works on a surface in memory, because the pixels of a loaded texture cannot be read back
    // directly. The caller owns the returned texture.
    SDL_Texture* MakeGrey(SDL_Renderer* renderer) const
    {
        SDL_Surface* loaded = IMG_Load(Name().c_str());
        // Fixes the byte order to R, G, B, A whatever the file's format, which the loop below
        // relies on.
        SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        // SDL_FreeSurface accepts null, so a failed load needs no branch of its own.
        SDL_FreeSurface(loaded);
        if (!rgba) {
            Debug::LogError("render: cannot make a grey copy of " + Name() + ": " + IMG_GetError());
            return nullptr;
        }
        for (int y = 0; y < rgba->h; ++y) {
            // Rows are stepped by pitch, since a surface may pad them beyond four bytes per pixel.
            auto* row = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                Uint8* p = row + x * 4;
                // Integer weights that add up to 1000, so white stays 255 and pure red becomes 255
                // * 299 / 1000 = 76. Alpha, p[3], is left as it was.
                auto luma = static_cast<Uint8>((p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000);
                p[0] = p[1] = p[2] = luma;
            }
        }
        SDL_Texture* grey = SDL_CreateTextureFromSurface(renderer, rgba);
        SDL_FreeSurface(rgba);
        if (grey)
            SDL_SetTextureScaleMode(grey, SDL_ScaleModeLinear);
        return grey;
    }

    SDL_Texture* texture_;
    std::weak_ptr<const bool> alive_;
    // Mutable because the copy is made lazily inside the const Grey().
    mutable SDL_Texture* grey_ = nullptr;
    mutable bool greyTried_ = false;
};

// Asks for an accelerated renderer with vsync, except under the offscreen driver. Both flag sets
// demand target textures, as the whole frame is drawn into one. Returns null when no renderer can
// be made.
SDL_Renderer* CreateRenderer(SDL_Window& window)
{
    const char* driver = SDL_GetCurrentVideoDriver();
    bool offscreen = driver && std::strcmp(driver, "offscreen") == 0;
    Uint32 accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;
    Uint32 software = SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE;
    // Without a display, keep the window's framebuffer in plain memory too instead of behind a
    // GL context that the offscreen driver would have to load.
    if (offscreen)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, offscreen ? software : accelerated);
    // On a real display the software renderer is the second choice; offscreen it was already
    // tried.
    if (!renderer && !offscreen)
        renderer = SDL_CreateRenderer(&window, -1, software);
    return renderer;
}

} // namespace

// Returns null after logging if the renderer or the screen target cannot be made. A missing PNG
// decoder only warns here; loads that need it then fail one by one in LoadTexture.
std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Open(
    SDL_Window& window, int screenWidth, int screenHeight)
{
    SDL_Renderer* renderer = CreateRenderer(window);
    if (!renderer) {
        Debug::LogError(std::string("render: no SDL renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Texture* screen = SDL_CreateTexture(
        renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, screenWidth, screenHeight);
    if (!screen) {
        Debug::LogError(std::string("render: no screen target: ") + SDL_GetError());
        // No backend object exists yet to own the renderer, so it is released by hand.
        SDL_DestroyRenderer(renderer);
        return nullptr;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        Debug::LogWarning(std::string("render: SDL_image without PNG: ") + IMG_GetError());
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        Debug::Log(std::string("render: SDL renderer ") + info.name);
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<SdlRenderBackend>(
        new SdlRenderBackend(renderer, screen, screenWidth, screenHeight));
}

// Takes ownership of the renderer and the screen texture. The clip starts as the full screen, and
// the target is bound and cleared to black so that a readback before the first frame has defined
// pixels.
SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Texture* screen, int width, int height)
    : renderer_(renderer)
    , screen_(screen)
    , width_(width)
    , height_(height)
    , clip_ { 0.f, 0.f, static_cast<float>(width), static_cast<float>(height) }
    , alive_(std::make_shared<bool>(true))
    , text_(std::make_unique<SdlTextCache>(renderer))
{
    SDL_RendererInfo info;
    // Asks the renderer actually obtained, because the fallback may have chosen software; Submit
    // depends on the answer.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetTextureScaleMode(screen_, SDL_ScaleModeLinear);
    SDL_SetRenderTarget(renderer_, screen_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

// The order matters. The text cache was built on the renderer and goes while that still exists;
// dropping alive_ then tells surviving textures not to touch SDL, because destroying the renderer
// frees their native textures.
SdlRenderBackend::~SdlRenderBackend()
{
    text_.reset();
    alive_.reset();
    SDL_DestroyTexture(screen_);
    SDL_DestroyRenderer(renderer_);
    IMG_Quit();
}

// The cast is unchecked: the texture must have been made by this kind of backend.
SDL_Texture* SdlRenderBackend::Native(const Texture& texture)
{
    return static_cast<const SdlTexture&>(texture).Native();
}

SDL_Texture* SdlRenderBackend::GreyOf(const Texture& texture)
{
    return static_cast<const SdlTexture&>(texture).Grey(renderer_);
}

std::shared_ptr<Texture> SdlRenderBackend::LoadTexture(
    const std::filesystem::path& png, int width, int height)
{
    SDL_Texture* texture = IMG_LoadTexture(renderer_, png.string().c_str());
    if (!texture) {
        Debug::LogError("render: cannot load " + png.string() + ": " + IMG_GetError());
        return nullptr;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // A size that differs from the index is only a warning. The texture keeps the file's real
    // size, so texture coordinates are divided by the true width and height.
    if (w != width || h != height)
        Debug::LogWarning("render: " + png.string() + " is " + std::to_string(w) + "x" + std::to_string(h)
            + ", its index says " + std::to_string(width) + "x" + std::to_string(height));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::make_shared<SdlTexture>(png.string(), w, h, false, texture, alive_);
}

// The new texture's contents are undefined until something is copied into it, as CaptureScreen
// does.
std::shared_ptr<Texture> SdlRenderBackend::CreateRenderTexture(std::string name, int width, int height)
{
    SDL_Texture* texture
        = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        Debug::LogError("render: cannot make render texture " + name + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::make_shared<SdlTexture>(std::move(name), width, height, true, texture, alive_);
}

void SdlRenderBackend::BeginFrame()
{
    SDL_SetRenderTarget(renderer_, screen_);
    // Drops the clip left by the previous frame's last pass.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderBackend::ApplyClip()
{
    ApplyClip(clip_);
}

// Rounds outward so partly covered pixels stay in. On a 720-high screen, y = 100 with height 200
// gives rows 420 to 620 from the top; x = 10.5 with width 20 gives columns 10 to 31.
void SdlRenderBackend::ApplyClip(const Rect& pixels)
{
    // SDL's clip rectangle counts rows from the top.
    int x0 = static_cast<int>(std::floor(pixels.x));
    int x1 = static_cast<int>(std::ceil(pixels.x + pixels.width));
    int yTop = static_cast<int>(std::floor(height_ - (pixels.y + pixels.height)));
    int yBottom = static_cast<int>(std::ceil(height_ - pixels.y));
    SDL_Rect rect { x0, yTop, x1 - x0, yBottom - yTop };
    SDL_RenderSetClipRect(renderer_, &rect);
}

// Stores the pass's viewport in clip_, which later draws and captures restore after changing SDL's
// clip.
void SdlRenderBackend::BeginCamera(int /*index*/, const CameraView& view)
{
    clip_ = view.PixelRect({ static_cast<float>(width_), static_cast<float>(height_) });
    ApplyClip();
    if (view.clearFlags == CameraClearFlags::SolidColor) {
        const Color& c = view.backgroundColor;
        auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
        // A filled rectangle respects the clip, whereas SDL_RenderClear would wipe the whole
        // target, including earlier passes' viewports.
        SDL_RenderFillRect(renderer_, nullptr);
    }
}

void SdlRenderBackend::EndCamera() { }

// Picks the method by shape and, for quads, by the material's shader kind. The special quad
// methods read item.material without a null test; that holds because a missing material counts as
// SpriteDefault and goes to DrawQuad.
void SdlRenderBackend::Draw(const DrawItem& item, const Affine2& toScreen)
{
    struct Visitor {
        SdlRenderBackend& self;
        const DrawItem& item;
        const Affine2& toScreen;
        void operator()(const QuadShape& q) const
        {
            ShaderKind kind = item.material ? item.material->Kind() : ShaderKind::SpriteDefault;
            if (kind == ShaderKind::HighlightMask)
                self.DrawHighlightMask(item, q, toScreen);
            else if (kind == ShaderKind::Distortion)
                self.DrawDistortion(item, q, toScreen);
            else if (kind == ShaderKind::UISprite && q.sprite)
                self.DrawSaturated(item, q, toScreen);
            else
                self.DrawQuad(item, q, toScreen);
        }
        void operator()(const TextShape& t) const { self.DrawText(item, t, toScreen); }
        void operator()(const CircleShape& c) const { self.DrawCircle(item, c, toScreen); }
        void operator()(const LineShape& l) const { self.DrawLine(item, l, toScreen); }
    };
    // An item's own clip takes the place of the pass's for this one draw. clip_ itself is not
    // changed, so ApplyClip() afterwards brings the viewport back.
    if (item.clip)
        ApplyClip(*item.clip);
    std::visit(Visitor { *this, item, toScreen }, item.shape);
    if (item.clip)
        ApplyClip();
}

void SdlRenderBackend::EndFrame()
{
    // A null target means the window. It is cleared to black first, which colours the bars around
    // the letterboxed picture.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    Rect shown = Letterbox({ static_cast<float>(width_), static_cast<float>(height_) },
        { static_cast<float>(outW), static_cast<float>(outH) });
    SDL_FRect dest { shown.x, shown.y, shown.width, shown.height };
    // Blending is off so the target's alpha, which a camera background may have lowered, does not
    // darken the picture.
    SDL_SetTextureBlendMode(screen_, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(renderer_, screen_, nullptr, &dest);
    SDL_RenderPresent(renderer_);
    // Rebinds the target for calls made between frames.
    SDL_SetRenderTarget(renderer_, screen_);
    text_->EndFrame();
}

// Copies what has been drawn so far this frame, stretched over the whole of the target. Called
// between passes, it therefore holds the earlier passes only.
void SdlRenderBackend::CaptureScreen(Texture& target)
{
    SDL_Texture* native = Native(target);
    if (!native || !target.IsRenderTexture()) {
        Debug::LogError("render: cannot capture into " + target.Name());
        return;
    }
    SDL_SetRenderTarget(renderer_, native);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Without blending the copy replaces the old contents, alpha included.
    SDL_SetTextureBlendMode(screen_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, screen_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, screen_);
    // The clip was switched off for the copy; the current pass needs its viewport back.
    ApplyClip();
}

// Reads the screen target, not the window, so the result has the game's resolution without
// letterbox bars. SDL writes the top row first, packed at four bytes per pixel. A failed read
// gives an empty image.
Image SdlRenderBackend::ReadFrame()
{
    Image image;
    image.width = width_;
    image.height = height_;
    image.pixels.resize(static_cast<std::size_t>(width_) * height_);
    SDL_SetRenderTarget(renderer_, screen_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width_ * 4)
        != 0) {
        Debug::LogError(std::string("render: cannot read the frame: ") + SDL_GetError());
        return {};
    }
    ApplyClip();
    return image;
}

} // namespace Engine
