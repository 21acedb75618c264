/*
 * Draws a line of text to a texture once and hands the same entry back while it stays in use. Line
 * finds or builds the entry and stamps it with the current frame number. EndFrame advances that
 * number and at intervals destroys entries whose stamp has grown old.
 */
#include "engine/render/sdl/SdlTextCache.hpp"

#include "engine/core/Log.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

namespace Engine {
namespace {
constexpr std::int64_t kKeepFrames = 180;
constexpr std::int64_t kSweepEvery = 60;
} // namespace

SdlTextCache::~SdlTextCache()
{
    for (auto& [key, entry] : entries_)
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
}

const SdlTextCache::Entry& SdlTextCache::Line(FontFace face, int pixelSize, const std::string& text)
{
    auto key = std::make_tuple(static_cast<int>(face), pixelSize, text);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        // Stored even when it ends up without a texture, so a line that failed is neither retried
        // nor logged again until its entry is dropped.
        Entry entry;
        TTF_Font* font = text.empty() ? nullptr : FontLibrary::Instance().Font(face, pixelSize);
        if (font) {
            SDL_Surface* surface
                = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color { 255, 255, 255, 255 });
            if (surface) {
                entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
                entry.width = surface->w;
                entry.height = surface->h;
                SDL_FreeSurface(surface);
                if (entry.texture) {
                    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
                }
            } else {
                Debug::LogWarning(std::string("render: cannot draw text: ") + TTF_GetError());
            }
        }
        it = entries_.emplace(std::move(key), entry).first;
    }
    it->second.lastUsed = frame_;
    return it->second;
}

void SdlTextCache::EndFrame()
{
    ++frame_;
    // Sweeps fall on frames 60, 120, 180 and so on. A line last used at frame 0 is 180 old at
    // frame 180, not above the limit, so it goes at 240.
    if (frame_ % kSweepEvery != 0)
        return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture)
                SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine
