#pragma once

#include "board/data/PropInfoData.hpp"
#include "board/data/PropType.hpp"
#include "board/entity/CoreEntity.hpp"

namespace MatchCore {

// The base of the power-ups. A power-up sits in its square's middle layer; its effect is its
// kind (class "MatchCore." + PropType name + "Prop").
class BaseProp : public CoreEntity {
public:
    MatchCore::EntityType EntityType() const final { return MatchCore::EntityType::Prop; }
    // The power-up kind.
    virtual MatchCore::PropType PropType() const = 0;

    // The kind record, read by LoadData.
    const Data::PropInfoData& PropData() const { return PropData_; }

    // Reads "MatchCoreJsonDatas/Prop/" + kind name and takes the goal of the kind's name. False when
    // the record cannot be read.
    bool LoadData(const Data::EntityAdditionalAttribute& attribute) override;
    // Called by the factory once the object is set: initialises the entity, stores it in its layer
    // of `square` at the square's position and names its object "{kind}_{id}".
    virtual void Init(int id, Square* square);

private:
    Data::PropInfoData PropData_;
};

} // namespace MatchCore
