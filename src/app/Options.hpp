#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace App {

// The command line of `game`.
struct Options final {
    bool headless = false;
    // Frames to run before quitting; -1 runs until the game quits.
    std::int64_t frames = -1;
    // The level to go straight into after start-up; 0 for the main map.
    int level = 0;
    // Where preferences, saves and logs go; empty for the per-user default.
    std::filesystem::path dataDir;
    // Where to write the last frame as a PNG when the run ends; empty for none.
    std::filesystem::path screenshot;
    // A stored level log to play back and check (its level replaces --level); empty for none.
    std::filesystem::path replay;
    // The backend: empty for the embedded service, "local" for the local save type, otherwise the
    // root of another server (its version address is the root followed by the version path).
    std::string server;
    // Show the art demo scene instead of the game.
    bool demo = false;
    // Print the usage and quit.
    bool help = false;

    // Reads argv[1..argc-1]. An unknown option, a missing value or a value that is not a
    // non-negative whole number gives nullopt and sets `error` to what was wrong.
    static std::optional<Options> Parse(int argc, const char* const argv[], std::string& error);
    // The usage text, one option a line, ending in a newline.
    static std::string_view Usage();
};

} // namespace App
