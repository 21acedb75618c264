#pragma once

#include "engine/render/FontLibrary.hpp"

#include <cstdint>
#include <string>
#include <tuple>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

// Rendered lines of text, white on clear, kept while they are drawn and dropped a few seconds
// after their last use. Owned by the SDL backend; its textures die with the renderer.
class SdlTextCache final {
public:
    struct Entry {
        SDL_Texture* texture = nullptr; // null: nothing to draw (empty line, no font)
        int width = 0; // pixels
        int height = 0;
        std::int64_t lastUsed = 0;
    };

    explicit SdlTextCache(SDL_Renderer* renderer)
        : renderer_(renderer)
    {
    }
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // The line rendered at `pixelSize` in `face`; valid until the next EndFrame.
    const Entry& Line(FontFace face, int pixelSize, const std::string& text);
    // Counts a frame and drops lines unused for a while.
    void EndFrame();

private:
    struct KeyHash {
        std::size_t operator()(const std::tuple<int, int, std::string>& k) const
        {
            return std::hash<std::string> {}(std::get<2>(k)) ^ (std::get<1>(k) * 131) ^ (std::get<0>(k) * 7);
        }
    };

    SDL_Renderer* renderer_;
    std::unordered_map<std::tuple<int, int, std::string>, Entry, KeyHash> entries_;
    std::int64_t frame_ = 0;
};

} // namespace Engine
