/*
 * Gives edge walls their shared loading, placement and default answers to strikes. LoadData fills
 * the kind record that the header's casts read, Init then sets the wall on its square, and both
 * strike entry points refuse.
 */
#include "board/entity/BasePart.hpp"

#include "board/data/DataLoader.hpp"
#include "board/field/Square.hpp"
#include "engine/scene/Transform.hpp"

namespace MatchCore {

bool BasePart::LoadData(const Data::EntityAdditionalAttribute&)
{
    const Data::PartInfoData* record = Data::DataLoader::PartRecord(EnumName(PartType()));
    // A missing record leaves the icon and prefab names untouched.
    if (!record)
        return false;
    PartData_ = *record;
    SetIconName(PartData_.IconName);
    SetPrefabPath(PartData_.PrefabName);
    return true;
}

void BasePart::Init(int id, int floor, Square* square)
{
    Floor_ = floor;
    InitCoreEntity(id, square);
    // Placement needs both a square and a transform; otherwise the position is not set here.
    Engine::Transform* own = transform();
    if (square && own)
        own->SetPosition(square->GetPosition());
}

bool BasePart::TryEliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult&)
{
    return false;
}

bool BasePart::TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult&)
{
    return false;
}

bool BasePart::CheckMotionless()
{
    return CurState() == EntityState::Idle;
}

} // namespace MatchCore
