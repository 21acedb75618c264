#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace GameDataModule {

// The version file: the tables to load, in the order they are requested, with the authoring
// tool's revisions (which the game does not use).
struct GameDataVersion {
    std::vector<std::pair<std::string, int>> dataVersionDict;
    int gameDataVersion = 0;

    // Reads the file's text. A table name that is not one of the game's tables is logged and
    // skipped (names become file paths); a revision that is not an integer is logged and read as
    // 0. None (logged with `documentName`) when the text is not JSON or has no "dataVersionDict"
    // object.
    static std::optional<GameDataVersion> Parse(std::string_view text, std::string_view documentName);
};

} // namespace GameDataModule
