#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Time.hpp"

#include <cstdlib>
#include <string>
#include <string_view>

int main(int argc, char** argv)
{
    Engine::RuntimeOptions options;
    long frames = -1;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless")
            options.headless = true;
        else if (arg == "--frames" && i + 1 < argc)
            frames = std::strtol(argv[++i], nullptr, 10);
        else if (arg == "--data-dir" && i + 1 < argc)
            options.dataDir = argv[++i];
    }
    Engine::Runtime runtime(options);
    for (long f = 0; frames < 0 || f < frames; ++f)
        Engine::Time::Instance().BeginFrame(Engine::Time::kFixedDeltaTime);
    Engine::Debug::Log("game: ran " + std::to_string(frames) + " frames");
    return 0;
}
