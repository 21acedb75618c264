#include "engine/anim/AnimatorController.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/io/Resources.hpp"

#include <map>

namespace Engine {
namespace {

// The controllers read so far in this run, by key.
struct ControllerCache {
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> byKey;
};

} // namespace

const AnimationClip* AnimatorController::FindClip(std::string_view name) const
{
    for (const AnimationClip& clip : clips)
        if (clip.name == name)
            return &clip;
    return nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorController::Read(
    const nlohmann::json& json, std::string_view source)
{
    Json::DocumentScope scope { std::string(source) };
    auto controller = std::make_shared<AnimatorController>();
    if (!Json::ReadRecord(json, *controller))
        return nullptr;
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view key)
{
    auto& cache = Service<ControllerCache>().byKey;
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    std::optional<std::string> text = Resources::LoadText(key);
    if (!text) {
        Debug::LogError("animator controller not found: " + std::string(key));
        return nullptr;
    }
    nlohmann::json json = Json::Parse(*text, key);
    if (json.is_discarded())
        return nullptr;
    auto controller = Read(json, key);
    if (controller)
        cache.emplace(std::string(key), controller);
    return controller;
}

} // namespace Engine
