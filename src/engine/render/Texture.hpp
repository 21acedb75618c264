#pragma once

#include <string>
#include <utility>

namespace Engine {

// A picture the backend can draw from: an atlas page or a render texture. Made only by the
// render backend (RenderBackend::LoadTexture / CreateRenderTexture) and shared by whoever draws
// with it; the backend frees it when the last holder lets go. A texture that outlives its backend
// is inert.
class Texture {
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; } // pixels
    int Height() const { return height_; } // pixels
    // The file it was loaded from, or a name given to a render texture; for logs and records.
    const std::string& Name() const { return name_; }
    bool IsRenderTexture() const { return renderTarget_; }

protected:
    Texture(std::string name, int width, int height, bool renderTarget)
        : name_(std::move(name))
        , width_(width)
        , height_(height)
        , renderTarget_(renderTarget)
    {
    }

private:
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    bool renderTarget_ = false;
};

} // namespace Engine
