#pragma once

#include "engine/templates/ObjectTemplate.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class ComponentFactory;
class GameObject;
class Runtime;
class SceneGraph;

// A Runtime service that reads object templates from the package folder by key
// ("MatchCorePrefabs/Field" is assets/MatchCorePrefabs/Field.json, see Resources::LoadText),
// keeps each parsed template for the rest of the run and instantiates them. Main thread only.
class TemplateLibrary final {
public:
    explicit TemplateLibrary(Runtime& runtime);
    TemplateLibrary(const TemplateLibrary&) = delete;
    TemplateLibrary& operator=(const TemplateLibrary&) = delete;

    static TemplateLibrary& Instance();

    // The parsed template, owned by the library; nullptr when the key leaves the package folder,
    // no file has it, or it is malformed (each logged with the key). Only successes are kept, so
    // a failed key is read again next time.
    const ObjectTemplate* Load(std::string_view key);

    // A new object tree made from the template: the root under `parent` (nullptr: a scene root)
    // at the template's local placement, or nullptr when Load fails. The whole tree is built
    // before any hook runs: then Awake / OnEnable run, parents first, for the objects that are
    // active in the hierarchy. A component type the factory does not know is logged with the key
    // and left out; the rest of the tree is still made.
    GameObject* Instantiate(std::string_view key, GameObject* parent = nullptr);
    // The same for a template the caller holds (one read from an asset bundle, say); `key` names
    // it in log lines.
    GameObject* Instantiate(const ObjectTemplate& root, std::string_view key, GameObject* parent = nullptr);

private:
    void Build(GameObject& object, const ObjectTemplate& node, std::string_view key, const std::string& path);

    SceneGraph& scene_;
    ComponentFactory& factory_;
    std::map<std::string, std::unique_ptr<ObjectTemplate>, std::less<>> cache_;
};

} // namespace Engine
