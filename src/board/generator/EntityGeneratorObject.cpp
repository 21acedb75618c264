#include "board/generator/EntityGeneratorObject.hpp"

#include "board/data/BlockType.hpp"
#include "board/data/FairyType.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/data/PropType.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/entity/BaseBlock.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/generator/EntityGenerator.hpp"
#include "board/generator/GeneratorStyle.hpp"
#include "board/pool/BaseEffect.hpp"
#include "engine/scene/GameObject.hpp"

namespace MatchCore {

void EntityGeneratorObject::Init(Field& field, Square& square, const Data::GeneratorData& data)
{
    field_ = &field;
    square_ = &square;
    data_ = data;
    if (!square.IsGenerator() || square.IsNull())
        return;
    generator_ = &field.AddLocalGenerators();
    if (!data.Weight.Weights.empty()) {
        generator_->SetData(data.Weight.Weights);
        generator_->Init();
    }
    if (data.Style != 0 && effectObj_.Take("Generator", square, { 0.f, 0.8f }, 0.f)) {
        effectObj_.SetSortingOrder(MatchGlobalData::SortingOrder_Part);
        effectObj_.SetSprite("Sprite_x", GeneratorStyleIcon(data.Style));
    }
}

std::shared_ptr<CoreEntity> EntityGeneratorObject::SpwanByGlobal()
{
    EntityGenerator* board = field_ ? field_->GlobalGenerator() : nullptr;
    const EntityGenerator::Element element = board ? board->GetGeneratorElement() : nullptr;
    return element ? SpwanByWeight(*element) : nullptr;
}

std::shared_ptr<CoreEntity> EntityGeneratorObject::SpwanByLocal()
{
    if (!generator_ || !generator_->ElementIsValid())
        return SpwanByGlobal();
    const EntityGenerator::Element element = generator_->GetGeneratorElement();
    return element ? SpwanByWeight(*element) : nullptr;
}

void EntityGeneratorObject::AddPreSpwanEntity(EntityType entityType, int kind)
{
    if (generator_)
        generator_->AddPrepareSpwan(entityType, kind);
}

bool EntityGeneratorObject::IsAirplaneTarget() const
{
    return generator_ && generator_->IsAirplaneTarget();
}

std::shared_ptr<CoreEntity> EntityGeneratorObject::SpwanByWeight(const EntityGeneratorElement& element)
{
    std::shared_ptr<CoreEntity> entity;
    switch (element.EntityType) {
    case EntityType::Fairy:
        entity = square_->GenFairy(static_cast<FairyType>(element.Type));
        break;
    case EntityType::Prop:
        entity = square_->GenProp(static_cast<PropType>(element.Type));
        break;
    case EntityType::Block:
        entity = square_->GenBlock(static_cast<BlockType>(element.Type), 1, {});
        break;
    default:
        return nullptr;
    }
    if (!entity)
        return nullptr;
    if (element.CalculateTotal)
        field_->AddSpwanCount(element.EntityType, element.Type);
    if (BoardContext::Instance().CurGameState() == GameState::Playing && data_.Style != 0 && effectObj_) {
        effectObj_.PlayAnim("sck_start");
        if (BaseEffect* smoke
            = EffectManager::Instance().ShowEffect("sck_yan", MatchGlobalData::LAYERMASK_ITEM, 58))
            smoke->gameObject().transform().SetPosition(effectObj_.object()->transform().position());
    }
    return entity;
}

} // namespace MatchCore
