#pragma once

#include "tools/artgen/ArtSprite.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace ArtGen {

// Packs pictures onto PNG pages and writes the atlas index beside them:
// <folder>/<atlas>.atlas.json and <folder>/<atlas>_<n>.png. Sprite names get the prefix
// "<atlas>-" unless `bareNames` (atlases addressed by plain names, like the backgrounds).
// Each picture is padded and its edge pixels repeated, so filtering never reads a neighbour.
class AtlasPacker final {
public:
    AtlasPacker(std::string atlasName, float pixelsPerUnit, bool bareNames = false);

    void Add(std::vector<ArtSprite> sprites);
    // False after printing what failed.
    bool Write(const std::filesystem::path& folder) const;

private:
    std::string name_;
    float pixelsPerUnit_;
    bool bareNames_;
    std::vector<ArtSprite> sprites_;
};

} // namespace ArtGen
