/*
 * Reads colours, vectors and rectangles out of a template's JSON object. The public readers share
 * one checked array reader and assign their output only when it succeeds, so a failed read leaves
 * the caller's value whole.
 */
#include "engine/render/TemplateFields.hpp"

#include <vector>

namespace Engine {

bool TemplateFields::ReadNumbers(
    const nlohmann::json& fields, const char* key, float* out, std::size_t required, std::size_t count)
{
    auto it = fields.find(key);
    if (it == fields.end() || it->is_null())
        return false;
    std::vector<float> numbers;
    if (!Json::ReadValue(*it, key, numbers))
        return false;
    // Besides the allowed range, the converted count must equal the JSON node's own size, so a
    // partly converted array is refused.
    if (numbers.size() < required || numbers.size() > count || numbers.size() != it->size()) {
        Json::ReportBadField(key,
            "expected " + std::to_string(required) + " to " + std::to_string(count) + " numbers, found "
                + Json::Describe(*it));
        return false;
    }
    for (std::size_t i = 0; i < numbers.size(); ++i)
        out[i] = numbers[i];
    return true;
}

void TemplateFields::ReadColor(const nlohmann::json& fields, const char* key, Color& out)
{
    // Alpha starts at 1, not at out.a, so [1, 0, 0] read over a half-transparent colour comes out
    // opaque.
    float c[4] = { out.r, out.g, out.b, 1.f };
    if (ReadNumbers(fields, key, c, 3, 4))
        out = { c[0], c[1], c[2], c[3] };
}

void TemplateFields::ReadVector2(const nlohmann::json& fields, const char* key, Vector2& out)
{
    float v[2];
    if (ReadNumbers(fields, key, v, 2, 2))
        out = { v[0], v[1] };
}

void TemplateFields::ReadRect(const nlohmann::json& fields, const char* key, Rect& out)
{
    float r[4];
    if (ReadNumbers(fields, key, r, 4, 4))
        out = { r[0], r[1], r[2], r[3] };
}

} // namespace Engine
