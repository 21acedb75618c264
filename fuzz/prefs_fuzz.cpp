// A preference file as a start finds it: loaded, read back by every getter, saved again.

#include "FuzzSupport.hpp"

#include "engine/io/Files.hpp"
#include "engine/prefs/PlayerPrefs.hpp"

#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (Fuzz::QuietLog(), true);
    (void)quiet;
    const std::filesystem::path folder = Fuzz::Scratch() / "prefs";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    if (!Engine::Files::WriteTextAtomic(folder / "prefs.json", Fuzz::Text(data, size)))
        return 0;
    Engine::RuntimeOptions options;
    options.dataDir = folder;
    std::optional<Engine::Runtime> runtime(std::in_place, options);
    auto& prefs = Engine::PlayerPrefs::Instance();
    for (const char* key : { "JsonVersion", "BundleVersion", "MusicVolume", "SoundVolume", "UserID" }) {
        prefs.GetInt(key);
        prefs.GetFloat(key);
        prefs.GetString(key);
    }
    prefs.SetInt("JsonVersion", 1);
    prefs.Save();
    runtime.reset();
    return 0;
}
