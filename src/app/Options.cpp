#include "app/Options.hpp"

#include <charconv>
#include <limits>

namespace App {

std::optional<Options> Options::Parse(int argc, const char* const argv[], std::string& error)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" || arg == "--level") {
            const std::string_view value = hasValue ? std::string_view(argv[++i]) : std::string_view();
            std::int64_t number = -1;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
            if (value.empty() || ec != std::errc() || end != value.data() + value.size() || number < 0
                || (arg == "--level" && (number < 1 || number > std::numeric_limits<int>::max()))) {
                error = std::string(arg)
                    + (arg == "--frames" ? ": not a frame count: " : ": not a level number: ")
                    + std::string(value);
                return std::nullopt;
            }
            if (arg == "--frames")
                options.frames = number;
            else
                options.level = static_cast<int>(number);
        } else if (arg == "--data-dir" || arg == "--screenshot" || arg == "--replay") {
            if (!hasValue || std::string_view(argv[i + 1]).empty()) {
                error = std::string(arg) + (arg == "--data-dir" ? " needs a folder" : " needs a file");
                return std::nullopt;
            }
            std::filesystem::path& path = arg == "--data-dir" ? options.dataDir
                : arg == "--screenshot"                       ? options.screenshot
                                                              : options.replay;
            path = argv[++i];
        } else if (arg == "--server") {
            if (!hasValue || std::string_view(argv[i + 1]).empty()) {
                error = "--server needs a server root or \"local\"";
                return std::nullopt;
            }
            options.server = argv[++i];
        } else if (arg == "--demo") {
            options.demo = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else {
            error = "unknown option: " + std::string(arg);
            return std::nullopt;
        }
    }
    return options;
}

std::string_view Options::Usage()
{
    return "usage: game [--headless] [--frames N] [--level N] [--data-dir DIR] [--screenshot FILE]\n"
           "            [--replay FILE] [--server ROOT|local] [--demo] [--help]\n"
           "  --headless         no window, no sound, a clock that steps as fast as it can\n"
           "  --frames N         stop after N frames\n"
           "  --level N          go straight into level N after start-up (a level the level\n"
           "                     table holds)\n"
           "  --data-dir DIR     where preferences, saves and logs go\n"
           "  --screenshot FILE  write the last frame as a PNG when the run ends (needs a window;\n"
           "                     SDL_VIDEODRIVER=offscreen gives one without a display)\n"
           "  --replay FILE      play back the level log FILE on its level and seed; exits 0 when\n"
           "                     the replayed log equals it line for line, 1 when not, 2 when it\n"
           "                     cannot be played\n"
           "  --server ROOT      play against the backend at ROOT (https://, or http:// on this machine)\n"
           "                     instead of the embedded one; \"local\": keep progress on the device only\n"
           "  --demo             show the game's art on a sample board\n"
           "  --help             print this text and quit\n";
}

} // namespace App
