#pragma once

#include "engine/core/Math.hpp"
#include "engine/json/JsonRecord.hpp"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace Engine {

// Readers for the render components' template fields. A missing key keeps the value; a value of
// the wrong shape is logged (document and key) and keeps it too.
class TemplateFields final {
public:
    // [r, g, b] or [r, g, b, a], components 0..1.
    static void ReadColor(const nlohmann::json& fields, const char* key, Color& out);
    // [x, y].
    static void ReadVector2(const nlohmann::json& fields, const char* key, Vector2& out);
    // [x, y, width, height].
    static void ReadRect(const nlohmann::json& fields, const char* key, Rect& out);

    // A name of `names`, or the enumeration's number.
    template <class E>
    static void ReadEnum(const nlohmann::json& fields, const char* key, E& out,
        std::initializer_list<std::pair<std::string_view, E>> names)
    {
        auto it = fields.find(key);
        if (it == fields.end() || it->is_null())
            return;
        if (it->is_string()) {
            for (const auto& [name, value] : names) {
                if (*it == name) {
                    out = value;
                    return;
                }
            }
            Json::ReportBadField(key, "unknown name " + Json::Describe(*it));
            return;
        }
        Json::ReadField(fields, key, out);
    }

private:
    // The numbers of an array of `count` numbers (the first `required` of them present).
    static bool ReadNumbers(
        const nlohmann::json& fields, const char* key, float* out, std::size_t required, std::size_t count);
};

} // namespace Engine
