#pragma once

#include "board/data/FieldData.hpp"
#include "engine/scene/ComponentRef.hpp"

namespace MatchCore {

class CoreObject;

// One board of a level. So far it holds what the factory, the entities and the goals use: its
// scene handle, its record of the level file and its place among the level's boards. Main thread
// only; a Field is owned by the level and goes with it.
class Field final {
public:
    Field() = default;
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    // Keeps the board's record and its index among the level's boards (0 first).
    void InitField(MatchCore::Data::FieldData fieldData, int index);

    const MatchCore::Data::FieldData& FieldData() const { return fieldData_; }
    int FieldIndex() const { return fieldIndex_; }

    // The board's scene component (from its pool); null before the factory set it or after its
    // object was destroyed.
    MatchCore::CoreObject* CoreObject() const { return coreObject_.Get(); }
    void SetCoreObject(MatchCore::CoreObject* coreObject);

private:
    Engine::ComponentRef<MatchCore::CoreObject> coreObject_;
    MatchCore::Data::FieldData fieldData_;
    int fieldIndex_ = 0;
};

} // namespace MatchCore
