#include "engine/render/FontLibrary.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"

#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>

namespace Engine {
namespace {

constexpr const char* kDefaultFiles[2] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
};
constexpr const char* kEnvironment[2] = { "GAME_FONT_LATIN", "GAME_FONT_CHINESE" };
constexpr float kEstimatedAdvance = 0.6f;
constexpr float kEstimatedLineHeight = 1.2f;
constexpr std::size_t kLayoutCacheSize = 4096;

// Decodes one UTF-8 sequence at `i`, advancing it; a malformed byte reads as itself.
char32_t NextCodepoint(std::string_view s, std::size_t& i)
{
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(i);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra > 0 && i + extra >= s.size()) {
        ++i;
        return lead;
    }
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return lead;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += extra + 1;
    return cp;
}

bool IsCjk(char32_t cp)
{
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF)
        || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFFEF) || cp >= 0x20000;
}

} // namespace

FontLibrary& FontLibrary::Instance()
{
    return Service<FontLibrary>();
}

FontLibrary::FontLibrary()
{
    for (int face = 0; face < 2; ++face) {
        const char* env = std::getenv(kEnvironment[face]);
        files_[face] = env && *env ? env : kDefaultFiles[face];
    }
    ttfReady_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ttfReady_)
        Debug::LogError(std::string("FontLibrary: SDL_ttf failed to start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary()
{
    for (auto& [key, font] : fonts_)
        if (font)
            TTF_CloseFont(font);
    fonts_.clear();
    if (ttfReady_)
        TTF_Quit();
}

FontFace FontLibrary::FaceFor(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size();)
        if (IsCjk(NextCodepoint(utf8, i)))
            return FontFace::Chinese;
    return FontFace::Latin;
}

void FontLibrary::SetFontFile(FontFace face, std::filesystem::path file)
{
    int index = static_cast<int>(face);
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        if (it->first.first == index) {
            if (it->second)
                TTF_CloseFont(it->second);
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
    files_[index] = std::move(file);
    layouts_.clear();
    reported_[index] = false;
}

const std::filesystem::path& FontLibrary::FontFile(FontFace face) const
{
    return files_[static_cast<int>(face)];
}

TTF_Font* FontLibrary::Font(FontFace face, int pixelSize)
{
    if (!ttfReady_)
        return nullptr;
    int index = static_cast<int>(face);
    pixelSize = pixelSize < 1 ? 1 : pixelSize;
    auto key = std::make_pair(index, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end())
        return it->second;
    TTF_Font* font = TTF_OpenFont(files_[index].string().c_str(), pixelSize);
    if (!font && !reported_[index]) {
        reported_[index] = true;
        Debug::LogError("FontLibrary: cannot open font " + files_[index].string() + ": " + TTF_GetError());
    }
    fonts_[key] = font;
    return font;
}

float FontLibrary::LineWidth(TTF_Font* font, std::string_view utf8, float scale) const
{
    while (!utf8.empty() && utf8.back() == ' ')
        utf8.remove_suffix(1);
    if (utf8.empty())
        return 0.f;
    if (font) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h) == 0)
            return static_cast<float>(w) * scale;
    }
    float units = 0.f;
    for (std::size_t i = 0; i < utf8.size();)
        units += IsCjk(NextCodepoint(utf8, i)) ? 1.f : kEstimatedAdvance;
    return units * scale;
}

TextLayout FontLibrary::Layout(std::string_view utf8, float fontSize, float wrapWidth)
{
    LayoutKey key { std::string(utf8), fontSize, wrapWidth };
    if (auto it = layouts_.find(key); it != layouts_.end())
        return it->second;
    if (layouts_.size() >= kLayoutCacheSize)
        layouts_.clear();
    return layouts_[std::move(key)] = ComputeLayout(utf8, fontSize, wrapWidth);
}

TextLayout FontLibrary::ComputeLayout(std::string_view utf8, float fontSize, float wrapWidth)
{
    TextLayout layout;
    if (fontSize <= 0.f)
        return layout;
    int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize)));
    TTF_Font* font = Font(FaceFor(utf8), pixelSize);
    // Measured widths come in font pixels; the estimate comes in font sizes.
    float scale = font ? fontSize / static_cast<float>(pixelSize) : fontSize;
    layout.lineHeight
        = font ? static_cast<float>(TTF_FontLineSkip(font)) * scale : fontSize * kEstimatedLineHeight;

    auto pushLine = [&](std::string_view text) {
        while (!text.empty() && text.back() == ' ')
            text.remove_suffix(1);
        float width = LineWidth(font, text, scale);
        layout.lines.push_back({ std::string(text), width });
        layout.size.x = std::max(layout.size.x, width);
    };

    std::size_t paragraphStart = 0;
    while (paragraphStart <= utf8.size()) {
        std::size_t end = utf8.find('\n', paragraphStart);
        if (end == std::string_view::npos)
            end = utf8.size();
        std::string_view paragraph = utf8.substr(paragraphStart, end - paragraphStart);
        if (wrapWidth <= 0.f) {
            pushLine(paragraph);
        } else {
            // Greedy breaking: a break may follow a space and may fall before or after a CJK
            // character.
            std::size_t lineStart = 0, lastBreak = 0, i = 0;
            while (i < paragraph.size()) {
                std::size_t at = i;
                char32_t cp = NextCodepoint(paragraph, i);
                bool cjk = IsCjk(cp);
                if (cjk && at > lineStart)
                    lastBreak = at;
                std::string_view candidate = paragraph.substr(lineStart, i - lineStart);
                if (LineWidth(font, candidate, scale) > wrapWidth && lastBreak > lineStart) {
                    pushLine(paragraph.substr(lineStart, lastBreak - lineStart));
                    lineStart = lastBreak;
                    while (lineStart < paragraph.size() && paragraph[lineStart] == ' ')
                        ++lineStart;
                    lastBreak = lineStart;
                    i = std::max(i, lineStart);
                }
                if ((cp == ' ' || cjk) && i > lineStart)
                    lastBreak = i;
            }
            pushLine(paragraph.substr(lineStart));
        }
        paragraphStart = end + 1;
    }
    layout.size.y = layout.lineHeight * static_cast<float>(layout.lines.size());
    return layout;
}

} // namespace Engine
