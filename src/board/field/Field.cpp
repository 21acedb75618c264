#include "board/field/Field.hpp"

#include "board/pool/CoreObject.hpp"

namespace MatchCore {

void Field::SetCoreObject(MatchCore::CoreObject* coreObject)
{
    coreObject_ = coreObject;
}

void Field::InitField(MatchCore::Data::FieldData fieldData, int index)
{
    fieldData_ = std::move(fieldData);
    fieldIndex_ = index;
}

} // namespace MatchCore
