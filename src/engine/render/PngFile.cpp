#include "engine/render/PngFile.hpp"

#include "engine/core/Log.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <system_error>

namespace Engine {

bool PngFile::Save(const Image& image, const std::filesystem::path& path)
{
    if (image.Empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
        Debug::LogError("PNG: nothing to write to " + path.string());
        return false;
    }
    // SDL only reads the pixels; the surface does not own them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Image::Pixel*>(image.pixels.data()),
        image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Debug::LogError("PNG: " + path.string() + ": " + SDL_GetError());
        return false;
    }
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    bool written = IMG_SavePNG(surface, temporary.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    std::error_code error;
    if (written)
        std::filesystem::rename(temporary, path, error);
    if (!written || error) {
        Debug::LogError(
            "PNG: cannot write " + path.string() + ": " + (written ? error.message() : IMG_GetError()));
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace Engine
