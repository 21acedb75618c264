#include "engine/render/Material.hpp"

#include "engine/core/Log.hpp"

#include <array>
#include <utility>

namespace Engine {
namespace {
constexpr std::array<std::pair<std::string_view, ShaderKind>, 6> kShaders { {
    { "Sprites/Default", ShaderKind::SpriteDefault },
    { "Sprites/Additive", ShaderKind::SpriteAdditive },
    { "UI/HighlightMask", ShaderKind::HighlightMask },
    { "Effects/Distortion", ShaderKind::Distortion },
    { "Shader/UISprite", ShaderKind::UISprite },
    // A sprite with a shadow offset ("_OfssetX", "_OfssetY"); drawn as a plain sprite.
    { "Shader/SpriteSkewShader", ShaderKind::SpriteDefault },
} };

template <class Map, class T> T Find(const Map& map, std::string_view name, T fallback)
{
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}
} // namespace

Material::Material(std::string shaderName)
    : shaderName_(std::move(shaderName))
{
    if (!ShaderKindOf(shaderName_, kind_))
        Debug::LogWarning("Material: unknown shader \"" + shaderName_ + "\", drawing as Sprites/Default");
}

bool Material::ShaderKindOf(std::string_view shaderName, ShaderKind& kind)
{
    for (const auto& [name, value] : kShaders) {
        if (name == shaderName) {
            kind = value;
            return true;
        }
    }
    return false;
}

float Material::GetFloat(std::string_view name, float fallback) const
{
    return Find(floats_, name, fallback);
}
Vector3 Material::GetVector(std::string_view name, Vector3 fallback) const
{
    return Find(vectors_, name, fallback);
}
Color Material::GetColor(std::string_view name, Color fallback) const
{
    return Find(colors_, name, fallback);
}

const std::shared_ptr<Texture>& Material::GetTexture(std::string_view name) const
{
    static const std::shared_ptr<Texture> none;
    auto it = textures_.find(name);
    return it == textures_.end() ? none : it->second;
}

bool Material::HasProperty(std::string_view name) const
{
    return floats_.count(name) || vectors_.count(name) || colors_.count(name) || textures_.count(name);
}

} // namespace Engine
