#pragma once

#include <string>

// A text file of the package (data tables, level and kind records), loaded by key through the
// asset loader.
struct TextAsset final {
    std::string text;
};
