#include "engine/io/Resources.hpp"

#include "engine/core/Log.hpp"
#include "engine/io/DataFolders.hpp"
#include "engine/io/Files.hpp"
#include "engine/io/Paths.hpp"

namespace Engine {

std::optional<std::string> Resources::LoadText(std::string_view key)
{
    const auto& root = DataFolders::Instance().PackagePath();
    for (const char* extension : { ".json", ".txt", ".bytes" }) {
        auto path = Paths::ResolveInside(root, std::string(key) + extension);
        if (!path) {
            Debug::LogError("Resources: refused key outside the package folder: " + std::string(key));
            return std::nullopt;
        }
        if (auto text = Files::ReadText(*path))
            return text;
    }
    return std::nullopt;
}

} // namespace Engine
