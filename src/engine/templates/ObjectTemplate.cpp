#include "engine/templates/ObjectTemplate.hpp"

#include "engine/core/Log.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/scene/Layers.hpp"

#include <algorithm>

namespace Engine {
namespace {
constexpr int kMaxDepth = 64;

// Reads [x, y] or [x, y, z] into `out`; the missing z keeps out.z.
void ReadVector(const nlohmann::json& node, const char* key, Vector3& out)
{
    auto it = node.find(key);
    if (it == node.end() || it->is_null())
        return;
    const bool ok = it->is_array() && (it->size() == 2 || it->size() == 3)
        && std::all_of(it->begin(), it->end(), [](const nlohmann::json& v) { return v.is_number(); });
    if (!ok) {
        Json::ReportBadField(key, "expected [x, y] or [x, y, z], found " + Json::Describe(*it));
        return;
    }
    Vector3 read = out;
    float* axes[] = { &read.x, &read.y, &read.z };
    for (std::size_t i = 0; i < it->size(); ++i)
        if (!Json::ReadValue((*it)[i], key, *axes[i]))
            return;
    out = read;
}

void ReadLayer(const nlohmann::json& node, int& out)
{
    auto it = node.find("layer");
    if (it == node.end() || it->is_null())
        return;
    int layer = -1;
    if (it->is_string())
        layer = Layers::NameToLayer(it->get_ref<const std::string&>());
    else if (it->is_number_integer())
        layer = Json::NumberAs<int>(*it).value_or(-1);
    if (layer < 0 || layer >= Layers::kCount) {
        Json::ReportBadField("layer", "no such layer: " + Json::Describe(*it));
        return;
    }
    out = layer;
}

class Reader final {
public:
    explicit Reader(std::string_view source)
        : source_(source)
    {
    }

    bool ReadNode(const nlohmann::json& json, ObjectTemplate& node, const std::string& parentPath, int depth)
    {
        const std::string where = parentPath.empty() ? node.name : parentPath + "/" + node.name;
        if (!json.is_object())
            return Malformed(where, "a node is not an object but " + Json::Describe(json));
        if (depth > kMaxDepth)
            return Malformed(where, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
        {
            Json::DocumentScope scope(std::string(source_) + ": " + where);
            Json::ReadField(json, "name", node.name);
        }
        const std::string path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
        {
            Json::DocumentScope scope(std::string(source_) + ": " + path);
            Json::ReadField(json, "active", node.active);
            ReadLayer(json, node.layer);
            ReadVector(json, "position", node.position);
            Json::ReadField(json, "rotation", node.rotation);
            ReadVector(json, "scale", node.scale);
        }
        if (!ReadList(json, "components", path))
            return false;
        if (auto it = json.find("components"); it != json.end() && !it->is_null()) {
            for (const auto& component : *it) {
                auto type = component.find("type");
                if (type == component.end() || !type->is_string())
                    return Malformed(path, "a component has no \"type\" text");
                node.components.push_back({ type->get<std::string>(), component });
            }
        }
        if (!ReadList(json, "children", path))
            return false;
        if (auto it = json.find("children"); it != json.end() && !it->is_null()) {
            node.children.reserve(it->size());
            for (const auto& child : *it) {
                node.children.emplace_back();
                if (!ReadNode(child, node.children.back(), path, depth + 1))
                    return false;
            }
        }
        return true;
    }

private:
    // True when `key` is absent or an array of objects.
    bool ReadList(const nlohmann::json& json, const char* key, const std::string& path)
    {
        auto it = json.find(key);
        if (it == json.end() || it->is_null())
            return true;
        if (!it->is_array())
            return Malformed(path, std::string(key) + " is not an array but " + Json::Describe(*it));
        for (const auto& element : *it)
            if (!element.is_object())
                return Malformed(
                    path, std::string(key) + " holds " + Json::Describe(element) + ", not an object");
        return true;
    }

    bool Malformed(const std::string& path, const std::string& what)
    {
        Debug::LogError(std::string(source_) + ": " + path + ": malformed template: " + what);
        return false;
    }

    std::string_view source_;
};
} // namespace

std::optional<ObjectTemplate> ObjectTemplate::Read(
    const nlohmann::json& root, std::string_view source, std::string rootName)
{
    ObjectTemplate node;
    node.name = std::move(rootName);
    if (!Reader(source).ReadNode(root, node, "", 0))
        return std::nullopt;
    return node;
}

} // namespace Engine
