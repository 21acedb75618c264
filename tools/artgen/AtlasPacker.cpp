#include "tools/artgen/AtlasPacker.hpp"

#include "engine/io/Files.hpp"
#include "engine/render/AtlasIndex.hpp"
#include "engine/render/PngFile.hpp"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace ArtGen {
namespace {

constexpr int kPageSize = 2048;
constexpr int kPad = 2; // repeated edge pixels around each picture

struct Placement {
    int page = 0;
    int x = 0;
    int y = 0;
};

int NextPowerOfTwo(int v)
{
    int p = 64;
    while (p < v)
        p *= 2;
    return p;
}

} // namespace

AtlasPacker::AtlasPacker(std::string atlasName, float pixelsPerUnit, bool bareNames)
    : name_(std::move(atlasName))
    , pixelsPerUnit_(pixelsPerUnit)
    , bareNames_(bareNames)
{
}

void AtlasPacker::Add(std::vector<ArtSprite> sprites)
{
    for (ArtSprite& s : sprites)
        sprites_.push_back(std::move(s));
}

bool AtlasPacker::Write(const std::filesystem::path& folder) const
{
    // Shelf packing, tallest first.
    std::vector<std::size_t> order(sprites_.size());
    std::iota(order.begin(), order.end(), std::size_t { 0 });
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sprites_[a].canvas.Height() > sprites_[b].canvas.Height();
    });
    std::vector<Placement> placed(sprites_.size());
    std::vector<int> pageWidth { 0 }, pageHeight { 0 };
    int x = 0, y = 0, shelf = 0, page = 0;
    for (std::size_t i : order) {
        int w = sprites_[i].canvas.Width() + 2 * kPad, h = sprites_[i].canvas.Height() + 2 * kPad;
        if (w > kPageSize || h > kPageSize) {
            std::fprintf(stderr, "artgen: %s is larger than a page\n", sprites_[i].name.c_str());
            return false;
        }
        if (x + w > kPageSize) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        if (y + h > kPageSize) {
            ++page;
            pageWidth.push_back(0);
            pageHeight.push_back(0);
            x = y = shelf = 0;
        }
        placed[i] = { page, x + kPad, y + kPad };
        x += w;
        shelf = std::max(shelf, h);
        pageWidth[page] = std::max(pageWidth[page], x);
        pageHeight[page] = std::max(pageHeight[page], y + h);
    }

    Engine::AtlasIndex index;
    index.name = name_;
    index.pixelsPerUnit = pixelsPerUnit_;
    std::vector<Engine::Image> pages;
    for (std::size_t p = 0; p < pageWidth.size(); ++p) {
        Engine::Image image;
        image.width = NextPowerOfTwo(pageWidth[p]);
        image.height = NextPowerOfTwo(pageHeight[p]);
        image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
        pages.push_back(std::move(image));
        index.pages.push_back(
            { name_ + "_" + std::to_string(p) + ".png", pages.back().width, pages.back().height });
    }
    for (std::size_t i = 0; i < sprites_.size(); ++i) {
        const ArtSprite& s = sprites_[i];
        Engine::Image picture = s.canvas.ToImage();
        Engine::Image& dest = pages[placed[i].page];
        for (int py = -kPad; py < picture.height + kPad; ++py)
            for (int px = -kPad; px < picture.width + kPad; ++px) {
                int sx = std::clamp(px, 0, picture.width - 1), sy = std::clamp(py, 0, picture.height - 1);
                dest.pixels[static_cast<std::size_t>(placed[i].y + py) * dest.width + placed[i].x + px]
                    = picture.At(sx, sy);
            }
        Engine::AtlasSpriteRecord record;
        record.name = bareNames_ ? s.name : name_ + "-" + s.name;
        record.page = placed[i].page;
        record.x = static_cast<float>(placed[i].x);
        record.y = static_cast<float>(placed[i].y);
        record.width = static_cast<float>(picture.width);
        record.height = static_cast<float>(picture.height);
        record.pivotX = s.pivotX;
        record.pivotY = s.pivotY;
        record.borderLeft = s.border.left;
        record.borderBottom = s.border.bottom;
        record.borderRight = s.border.right;
        record.borderTop = s.border.top;
        index.sprites.push_back(record);
    }

    if (!Engine::Files::CreateFolder(folder))
        return false;
    for (std::size_t p = 0; p < pages.size(); ++p)
        if (!Engine::PngFile::Save(pages[p], folder / index.pages[p].file))
            return false;
    nlohmann::json json = index;
    return Engine::Files::WriteTextAtomic(folder / (name_ + ".atlas.json"), json.dump(1) + "\n");
}

} // namespace ArtGen
