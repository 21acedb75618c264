#pragma once

#include "engine/render/Image.hpp"

#include <filesystem>

namespace Engine {

class PngFile final {
public:
    // Writes the image as a PNG beside `path` and renames it into place, so a reader never sees
    // half a file. False after a logged error (empty image, unwritable folder).
    static bool Save(const Image& image, const std::filesystem::path& path);
};

} // namespace Engine
