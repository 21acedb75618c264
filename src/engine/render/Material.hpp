#pragma once

#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// The drawing programs the backends know. The SDL backend has no programmable shaders: each kind
// is drawn by fixed-function geometry (see RenderBackend for what each approximates).
enum class ShaderKind {
    SpriteDefault, // "Sprites/Default": colour × picture, alpha blended
    SpriteAdditive, // "Sprites/Additive": colour × picture, added to the screen
    HighlightMask, // "UI/HighlightMask": the quad's colour with a round hole at "_CullCenter"
                   // (screen pixels) of radius "_HighlightRadius" (pixels)
    Distortion, // "Effects/Distortion": "_RenderTexture" seen through the quad, pushed away from
                // "_CenterPosition" (screen pixels) by "_Strength" (0..1 of the quad's half size)
    UISprite, // "Shader/UISprite": an interface picture, grey where "_Saturation" is 0
              // (default 1)
};

// Named shader parameters, as effects and windows set them. Shared between renderers that use the
// same material; a renderer's own copy is made with Clone. Main thread only.
class Material final {
public:
    // An unknown shader name is logged and draws as "Sprites/Default".
    explicit Material(std::string shaderName = "Sprites/Default");

    const std::string& ShaderName() const { return shaderName_; }
    ShaderKind Kind() const { return kind_; }
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    void SetVector(std::string_view name, Vector3 value) { vectors_[std::string(name)] = value; }
    void SetColor(std::string_view name, Color value) { colors_[std::string(name)] = value; }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value)
    {
        textures_[std::string(name)] = std::move(value);
    }

    // Unset names read as the given fallback.
    float GetFloat(std::string_view name, float fallback = 0.f) const;
    Vector3 GetVector(std::string_view name, Vector3 fallback = {}) const;
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;
    const std::shared_ptr<Texture>& GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    // Reads the shader kind of a name; false for a name no backend knows.
    static bool ShaderKindOf(std::string_view shaderName, ShaderKind& kind);

private:
    std::string shaderName_;
    ShaderKind kind_ = ShaderKind::SpriteDefault;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector3, std::less<>> vectors_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

} // namespace Engine
