#pragma once

#include "board/data/FairyInfoData.hpp"
#include "board/data/FairyType.hpp"
#include "board/entity/CoreEntity.hpp"

namespace MatchCore {

// The base of the coloured pieces. A piece sits in its square's middle layer; its colour is its
// kind (class "MatchCore." + FairyType name + "Fairy").
class BaseFairy : public CoreEntity {
public:
    MatchCore::EntityType EntityType() const final { return MatchCore::EntityType::Fairy; }
    // The piece's colour.
    virtual MatchCore::FairyType FairyType() const = 0;

    // The kind record, read by LoadData.
    const Data::FairyInfoData& FairyData() const { return FairyData_; }

    // Reads "MatchCoreJsonDatas/Fairy/" + kind name and takes the goal of the kind's name. False when
    // the record cannot be read.
    bool LoadData(const Data::EntityAdditionalAttribute& attribute) override;
    // Called by the factory once the object is set: initialises the entity, stores it in its layer
    // of `square` at the square's position and names its object "{kind}_{id}".
    virtual void Init(int id, Square* square);

private:
    Data::FairyInfoData FairyData_;
};

} // namespace MatchCore
