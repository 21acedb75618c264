// An object template as the template library reads it, then instantiated and destroyed.

#include "FuzzSupport.hpp"

#include "engine/json/JsonRecord.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/templates/ObjectTemplate.hpp"
#include "engine/templates/TemplateLibrary.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (Fuzz::QuietLog(), true);
    (void)quiet;
    const nlohmann::json json = Engine::Json::Parse(Fuzz::Text(data, size), "MatchCorePrefabs/Fuzz");
    if (json.is_discarded())
        return 0;
    const std::optional<Engine::ObjectTemplate> root
        = Engine::ObjectTemplate::Read(json, "MatchCorePrefabs/Fuzz", "Fuzz");
    if (!root)
        return 0;
    Engine::RuntimeOptions options;
    options.dataDir = Fuzz::Scratch() / "templates";
    Engine::Runtime runtime(options);
    Engine::TemplateLibrary::Instance().Instantiate(*root, "MatchCorePrefabs/Fuzz");
    return 0;
}
