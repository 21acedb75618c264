#pragma once

#include "engine/core/Math.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

enum class FontFace { Latin, Chinese };

// Text laid out in lines; lengths in the units of the font size asked for.
struct TextLayout {
    struct Line {
        std::string text;
        float width = 0.f;
    };
    std::vector<Line> lines;
    float lineHeight = 0.f;
    Vector2 size; // widest line x (lines x line height)
};

// The game's fonts through SDL_ttf, a Runtime service used by both backends and by the interface
// layout (so measuring is the same with and without a window). Latin text uses DejaVu Sans, text
// with CJK characters WenQuanYi Micro Hei. Files come from their Debian paths unless the
// environment names others (GAME_FONT_LATIN, GAME_FONT_CHINESE) or SetFontFile does.
class FontLibrary final {
public:
    static FontLibrary& Instance();
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face a text needs: Chinese when any character is in a CJK block.
    static FontFace FaceFor(std::string_view utf8);

    // Replaces a face's file; fonts already opened from the old file are closed.
    void SetFontFile(FontFace face, std::filesystem::path file);
    const std::filesystem::path& FontFile(FontFace face) const;

    // The face at a whole pixel size (at least 1), opened on first use and owned by the library.
    // Null when the file cannot be opened (logged once per face).
    TTF_Font* Font(FontFace face, int pixelSize);

    // Lays out text at `fontSize` units per line, breaking at "\n" and, when wrapWidth > 0,
    // before a word (or CJK character) that would pass wrapWidth. Without a usable font the
    // widths are estimated (0.6 of the size per character) so layout still works.
    TextLayout Layout(std::string_view utf8, float fontSize, float wrapWidth = 0.f);
    Vector2 Measure(std::string_view utf8, float fontSize, float wrapWidth = 0.f)
    {
        return Layout(utf8, fontSize, wrapWidth).size;
    }

private:
    using LayoutKey = std::tuple<std::string, float, float>; // text, size, wrap width
    TextLayout ComputeLayout(std::string_view utf8, float fontSize, float wrapWidth);
    float LineWidth(TTF_Font* font, std::string_view utf8, float scale) const;

    std::filesystem::path files_[2];
    bool reported_[2] = { false, false };
    std::map<std::pair<int, int>, TTF_Font*> fonts_; // (face, pixel size)
    std::map<LayoutKey, TextLayout> layouts_;
    bool ttfReady_ = false;
};

} // namespace Engine
