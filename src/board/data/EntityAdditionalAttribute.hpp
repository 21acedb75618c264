#pragma once

#include "engine/json/JsonRecord.hpp"

#include <string>

namespace MatchCore::Data {

// Kind-specific settings of an entity placed by a level: a JSON text inside the level file, read
// by the kind when it is built.
struct EntityAdditionalAttribute {
    std::string Json;

    // Maps `Json` onto a settings record. Empty text gives the record's defaults; malformed text is
    // logged and gives the defaults too.
    template <class T> T Load() const
    {
        T record {};
        if (Json.empty())
            return record;
        Engine::Json::DocumentScope scope("AdditionalAttribute.Json");
        const nlohmann::json parsed = Engine::Json::Parse(Json, "AdditionalAttribute.Json");
        if (!parsed.is_discarded())
            Engine::Json::ReadRecord(parsed, record);
        return record;
    }
};
ENGINE_JSON_RECORD(EntityAdditionalAttribute, Json)

} // namespace MatchCore::Data
