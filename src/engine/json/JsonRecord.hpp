#pragma once

// Lenient mapping of plain record structs from JSON by field name.
//
//   struct LevelRow { int id = 0; std::string name; std::vector<int> stars; };
//   ENGINE_JSON_RECORD(LevelRow, id, name, stars)
//
// A missing key keeps the field's default; a value of the wrong type keeps the default and logs
// the document, the key and what was found. Numbers may arrive as strings ("1.5") and strings as
// numbers. Records nest: a field of a record type, a vector, a map or an optional of one is read
// through the same rules. A number outside the field's range (or NaN or infinite) is logged and
// keeps the default. Writing (to_json) is exact.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine::Json {

// Names the document being read, for error lines; scopes nest (innermost wins).
class DocumentScope final {
public:
    explicit DocumentScope(std::string name);
    ~DocumentScope();
    DocumentScope(const DocumentScope&) = delete;
    DocumentScope& operator=(const DocumentScope&) = delete;

    static std::string Current();

private:
    std::string previous_;
};

// Logs "<document>: <key>: <problem>" as an error.
void ReportBadField(std::string_view key, std::string_view problem);
// How a value looks in an error line ("string \"x\"", "array", ...).
std::string Describe(const nlohmann::json& value);

// The deepest nesting of arrays and objects a document may have. Deeper documents are refused
// before they are parsed: reading, copying, dumping and destroying a value all recurse.
inline constexpr int kMaxDepth = 256;

// True when the nesting of arrays and objects in `text` stays within `maxDepth` (strings are
// skipped, so brackets inside them do not count). Cheap: one pass, no allocation.
bool WithinDepth(std::string_view text, int maxDepth = kMaxDepth);

// Parses text. Text that is not JSON, holds a number no double can hold or nests deeper than
// kMaxDepth is logged with the document name and gives a discarded value; nothing throws.
nlohmann::json Parse(std::string_view text, std::string_view documentName);
// The same, keeping the order of object members.
nlohmann::ordered_json ParseOrdered(std::string_view text, std::string_view documentName);

// Converts a JSON number (or a number parsed from text) to T when it fits: integers must lie in
// T's range (a fraction is cut off), reals must be finite and, for float, within float's range.
template <class T> std::optional<T> NumberAs(double d)
{
    if (!std::isfinite(d))
        return std::nullopt;
    if constexpr (std::is_integral_v<T>) {
        // Both bounds are exact doubles: min is 0 or a power of two, max + 1 a power of two.
        if (d <= static_cast<double>(std::numeric_limits<T>::min()) - 1.0
            || d >= static_cast<double>(std::numeric_limits<T>::max()) + 1.0)
            return std::nullopt;
        return static_cast<T>(d);
    } else {
        if (std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            return std::nullopt;
        return static_cast<T>(d);
    }
}
template <class T> std::optional<T> NumberAs(const nlohmann::json& value)
{
    if constexpr (std::is_integral_v<T>) {
        if (value.is_number_unsigned()) {
            const auto v = value.get<std::uint64_t>();
            return std::in_range<T>(v) ? std::optional<T>(static_cast<T>(v)) : std::nullopt;
        }
        if (value.is_number_integer()) {
            const auto v = value.get<std::int64_t>();
            return std::in_range<T>(v) ? std::optional<T>(static_cast<T>(v)) : std::nullopt;
        }
    }
    if (!value.is_number())
        return std::nullopt;
    return NumberAs<T>(value.get<double>());
}

template <class T> struct IsVector : std::false_type {
};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {
};
template <class T> struct IsStringMap : std::false_type {
};
template <class V, class C, class A> struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {
};
template <class T> struct IsOptional : std::false_type {
};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {
};

// Reads `value` into `out` by the lenient rules; returns false (and logs) when it could not.
template <class T> bool ReadValue(const nlohmann::json& value, std::string_view key, T& out);

// Reads `object[key]` into `out` when present.
template <class T> void ReadField(const nlohmann::json& object, const char* key, T& out)
{
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return;
    T parsed = out;
    if (ReadValue(*it, key, parsed))
        out = std::move(parsed);
}

template <class T> bool ReadValue(const nlohmann::json& value, std::string_view key, T& out)
{
    if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean()) {
            out = value.get<bool>();
            return true;
        }
        if (value.is_number()) {
            out = value.get<double>() != 0.0;
            return true;
        }
        if (value.is_string()) {
            const auto& s = value.get_ref<const std::string&>();
            if (s == "true" || s == "True" || s == "1") {
                out = true;
                return true;
            }
            if (s == "false" || s == "False" || s == "0") {
                out = false;
                return true;
            }
        }
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw {};
        if (ReadValue(value, key, raw)) {
            out = static_cast<T>(raw);
            return true;
        }
        return false;
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (value.is_number() || value.is_string()) {
            std::optional<T> number;
            if (value.is_number()) {
                number = NumberAs<T>(value);
            } else {
                const auto& s = value.get_ref<const std::string&>();
                char* end = nullptr;
                const double d = std::strtod(s.c_str(), &end);
                if (s.empty() || !end || *end != '\0') {
                    ReportBadField(key, "unexpected " + Describe(value));
                    return false;
                }
                number = NumberAs<T>(d);
            }
            if (!number) {
                ReportBadField(key, "number out of range: " + Describe(value));
                return false;
            }
            out = *number;
            return true;
        }
        if (value.is_boolean()) {
            out = value.get<bool>() ? 1 : 0;
            return true;
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_string()) {
            out = value.get<std::string>();
            return true;
        }
        if (value.is_number() || value.is_boolean()) {
            out = value.dump();
            return true;
        }
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
        out = value;
        return true;
    } else if constexpr (IsOptional<T>::value) {
        typename T::value_type inner {};
        if (ReadValue(value, key, inner)) {
            out = std::move(inner);
            return true;
        }
        return false;
    } else if constexpr (IsVector<T>::value) {
        if (value.is_array()) {
            T result;
            result.reserve(value.size());
            for (const auto& element : value) {
                typename T::value_type item {};
                if (ReadValue(element, key, item))
                    result.push_back(std::move(item));
            }
            out = std::move(result);
            return true;
        }
    } else if constexpr (IsStringMap<T>::value) {
        if (value.is_object()) {
            T result;
            for (auto it = value.begin(); it != value.end(); ++it) {
                typename T::mapped_type item {};
                if (ReadValue(it.value(), it.key(), item))
                    result.emplace(it.key(), std::move(item));
            }
            out = std::move(result);
            return true;
        }
    } else {
        // A record mapped with ENGINE_JSON_RECORD.
        if (value.is_object()) {
            FromJsonLenient(value, out);
            return true;
        }
    }
    ReportBadField(key, "unexpected " + Describe(value));
    return false;
}

// Reads a whole record from parsed JSON; a non-object logs and leaves `out` as it was.
template <class T> bool ReadRecord(const nlohmann::json& value, T& out)
{
    return ReadValue(value, "<root>", out);
}

} // namespace Engine::Json

#define ENGINE_JSON_DETAIL_READ(field) ::Engine::Json::ReadField(j, #field, o.field);
#define ENGINE_JSON_DETAIL_WRITE(field) j[#field] = o.field;

// Defines lenient reading and exact writing for a record type; use at namespace scope of the type.
#define ENGINE_JSON_RECORD(Type, ...)                                                                        \
    [[maybe_unused]] inline void FromJsonLenient(const nlohmann::json& j, Type& o)                           \
    {                                                                                                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_DETAIL_READ, __VA_ARGS__))                      \
    }                                                                                                        \
    [[maybe_unused]] inline void from_json(const nlohmann::json& j, Type& o)                                 \
    {                                                                                                        \
        FromJsonLenient(j, o);                                                                               \
    }                                                                                                        \
    [[maybe_unused]] inline void to_json(nlohmann::json& j, const Type& o)                                   \
    {                                                                                                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_DETAIL_WRITE, __VA_ARGS__))                     \
    }
