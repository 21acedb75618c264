#include "engine/templates/TemplateLibrary.hpp"

#include "engine/core/CallGuarded.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/io/Resources.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/templates/ComponentFactory.hpp"

namespace Engine {

TemplateLibrary::TemplateLibrary(Runtime& runtime)
    : scene_(runtime.Get<SceneGraph>())
    , factory_(runtime.Get<ComponentFactory>())
{
}

TemplateLibrary& TemplateLibrary::Instance()
{
    return Service<TemplateLibrary>();
}

const ObjectTemplate* TemplateLibrary::Load(std::string_view key)
{
    if (auto it = cache_.find(key); it != cache_.end())
        return it->second.get();
    const std::optional<std::string> text = Resources::LoadText(key);
    if (!text) {
        Debug::LogError("TemplateLibrary: no template \"" + std::string(key) + "\"");
        return nullptr;
    }
    const nlohmann::json json = Json::Parse(*text, key);
    if (json.is_discarded())
        return nullptr;
    const std::size_t slash = key.rfind('/');
    std::string rootName(slash == std::string_view::npos ? key : key.substr(slash + 1));
    std::optional<ObjectTemplate> parsed = ObjectTemplate::Read(json, key, std::move(rootName));
    if (!parsed)
        return nullptr;
    auto [it, added] = cache_.emplace(std::string(key), std::make_unique<ObjectTemplate>(std::move(*parsed)));
    return it->second.get();
}

GameObject* TemplateLibrary::Instantiate(std::string_view key, GameObject* parent)
{
    const ObjectTemplate* root = Load(key);
    return root ? Instantiate(*root, key, parent) : nullptr;
}

GameObject* TemplateLibrary::Instantiate(const ObjectTemplate& root, std::string_view key, GameObject* parent)
{
    GameObject* object = scene_.CreateGameObject(root.name, parent);
    // Built inactive, so no hook sees a half-made tree.
    object->SetActive(false);
    Build(*object, root, key, root.name);
    object->SetActive(root.active);
    return object;
}

// Gives `object` the node's layer, placement and components and makes its children; the caller
// has set its active flag.
void TemplateLibrary::Build(
    GameObject& object, const ObjectTemplate& node, std::string_view key, const std::string& path)
{
    object.SetLayer(node.layer);
    Transform& t = object.transform();
    t.SetLocalPosition(node.position);
    t.SetLocalRotation(node.rotation);
    t.SetLocalScale(node.scale);
    for (const ComponentTemplate& component : node.components) {
        const auto describe
            = [&] { return std::string(key) + ": " + path + ": component \"" + component.type + "\""; };
        bool known = true;
        CallGuarded(
            [&] {
                Json::DocumentScope scope(describe());
                known = factory_.Build(component.type, object, component.fields);
            },
            describe);
        if (!known)
            Debug::LogError(describe() + ": unknown component type");
    }
    for (const ObjectTemplate& child : node.children) {
        GameObject* made = scene_.CreateGameObject(child.name, &object);
        made->SetActive(child.active);
        Build(*made, child, key, path + "/" + child.name);
    }
}

} // namespace Engine
