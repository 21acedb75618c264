#pragma once

#include "board/data/PartInfoData.hpp"
#include "board/data/PartType.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/entity/DestroyResult.hpp"
#include "board/entity/DestroyType.hpp"
#include "board/entity/IPathBlocker.hpp"

namespace MatchCore {

// The base of the edge walls. A wall takes no layer: it stands on one side of its square, between
// that square and the neighbour on that side. By default it lets everything across; the kinds
// (class "MatchCore." + PartType name + "Part") say which moves, matches and strikes they stop,
// which side they stand on, and when a strike breaks them.
class BasePart : public CoreEntity, public IPathBlocker {
public:
    MatchCore::EntityType EntityType() const final { return MatchCore::EntityType::Part; }
    // The wall's kind.
    virtual MatchCore::PartType PartType() const = 0;

    // The kind record, read by LoadData.
    const Data::PartInfoData& PartData() const { return PartData_; }
    int Floor() const { return Floor_; }
    MatchCore::DestroyType DestroyType() const
    {
        return static_cast<MatchCore::DestroyType>(PartData_.DestroyType);
    }
    MatchCore::DestroyType NearDestroyType() const
    {
        return static_cast<MatchCore::DestroyType>(PartData_.NearDestroyType);
    }
    MatchCore::DestroyResult NearDestroyResult() const
    {
        return static_cast<MatchCore::DestroyResult>(PartData_.NearDestroyResult);
    }

    // Reads "MatchCoreJsonDatas/Part/" + kind name into PartData. Kinds read their side from
    // `attribute` after calling this. False when the record cannot be read.
    bool LoadData(const Data::EntityAdditionalAttribute& attribute) override;
    // Called by the factory once the object is set: keeps `floor`, initialises the entity and
    // places its object at the square's position.
    virtual void Init(int id, int floor, Square* square);

    // The side set by the kind; Down until then.
    MatchCore::RelativeLocation RelativeLocation() const override { return relativeLocation_; }
    bool CanAcross() override { return false; }
    bool CanBlockMatch() override { return false; }
    bool CanBlockNearEliminate() override { return false; }
    bool CanBlockSwitch() override { return false; }
    bool CanBlockGrow() override { return false; }

    // Walls are struck through TryDestory, never through a square's layers.
    bool TryEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    bool TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    // True when Idle.
    bool CheckMotionless() override;

protected:
    void SetFloor(int floor) { Floor_ = floor; }
    void SetRelativeLocation(MatchCore::RelativeLocation side) { relativeLocation_ = side; }

private:
    Data::PartInfoData PartData_;
    int Floor_ = 0;
    MatchCore::RelativeLocation relativeLocation_ = MatchCore::RelativeLocation::Down;
};

} // namespace MatchCore
