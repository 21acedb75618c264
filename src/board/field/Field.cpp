#include "board/field/Field.hpp"

#include "board/data/CoreTool.hpp"
#include "board/data/LevelDataChecker.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/entity/BaseBlock.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BasePart.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/field/Container.hpp"
#include "board/field/Square.hpp"
#include "board/pool/CoreObject.hpp"
#include "board/pool/ObjectTool.hpp"
#include "board/show/FieldAnim.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace MatchCore {
namespace {

constexpr float kBoardSpacing = 20.f;

std::array<int, 4> PairKey(Vector2Int a, Vector2Int b)
{
    return { a.x, a.y, b.x, b.y };
}

// Up, Down, Right, Left: the order the pair table is built in.
constexpr std::array<std::pair<RelativeLocation, Vector2Int>, 4> kPairSides { {
    { RelativeLocation::Up, { 0, 1 } },
    { RelativeLocation::Down, { 0, -1 } },
    { RelativeLocation::Right, { 1, 0 } },
    { RelativeLocation::Left, { -1, 0 } },
} };

} // namespace

Field::Field() = default;

Field::~Field() = default;

// --- life cycle

void Field::InitField(MatchCore::Data::FieldData fieldData, int index, int failedCount)
{
    fieldData_ = std::move(fieldData);
    fieldIndex_ = index;
    failedCount_ = failedCount;
    // An oversized grid never gets its cells; GenField refuses such a record.
    const bool sized = fieldData_.MaxCols <= MatchCore::Data::LevelDataChecker::MAX_GRID_SIZE
        && fieldData_.MaxRows <= MatchCore::Data::LevelDataChecker::MAX_GRID_SIZE;
    MaxCols_ = sized ? std::max(0, fieldData_.MaxCols) : 0;
    MaxRows_ = sized ? std::max(0, fieldData_.MaxRows) : 0;
    FillType_ = static_cast<MatchCore::FillType>(fieldData_.FillType);
    CurrentEntityCountDict_.clear();
    activeCount_ = 0;
    squareData_.assign(static_cast<std::size_t>(MaxCols_) * static_cast<std::size_t>(MaxRows_), nullptr);
    for (const MatchCore::Data::SquareData& record : fieldData_.LevelSquares) {
        const Vector2Int pos = record.Position;
        if (pos.x >= 0 && pos.y >= 0 && pos.x < MaxCols_ && pos.y < MaxRows_
            && !squareData_[CellIndex(pos.x, pos.y)])
            squareData_[CellIndex(pos.x, pos.y)] = &record;
    }
    pivot_ = {};
    if (MatchCore::CoreObject* object = CoreObject())
        if (Engine::Transform* pivot = TransformExt::FindTransform(object->transform(), "Pivot"))
            pivot_ = &pivot->gameObject();
}

void Field::GenField()
{
    if (const std::string fault = MatchCore::Data::LevelDataChecker::FindFieldFault(fieldData_);
        !fault.empty()) {
        LogManager::LogError(
            "Field " + std::to_string(fieldIndex_) + ": " + fault + "; the board is not built");
        return;
    }
    PlaceBoard();
    GlobalGenerator_ = std::make_unique<EntityGenerator>(*this);
    GlobalGenerator_->SetData(GetFallWeight());
    GlobalGenerator_->Init();
    LocalGenerators_.clear();
    spwanedDict_.clear();
    CreateSquares();

    const std::vector<Square*> squares = GetAllSquare(true);
    for (Square* square : squares)
        square->GenParts(false);
    GetSquareSequence();
    for (Square* square : squares)
        square->GenParts(true);

    const std::vector<Square*> playing = GetAllSquare(false);
    for (Square* square : playing)
        square->GenEntities();
    for (Square* square : playing)
        square->UpdateEntities();

    InitPathBlocker();
    GenFairies();
    DeleteMatches();
    SetPreSpwan();
    BlockResetFlag();
}

void Field::PlaceBoard()
{
    MatchCore::CoreObject* object = CoreObject();
    if (!object)
        return;
    // The pivot marks the grid's centre, so a board can be centred on screen by its pivot.
    const Engine::Vector3 center { (MaxCols_ - 1) * 0.5f, (MaxRows_ - 1) * 0.5f, 10.f };
    if (Engine::GameObject* pivot = pivot_.Get())
        pivot->transform().SetLocalPosition(center);
    object->transform().SetPosition(
        { kBoardSpacing * static_cast<float>(fieldIndex_) - 0.5f, 0.5f - center.y, 0.f });
}

void Field::CreateSquares()
{
    Containers_.clear();
    Containers_.resize(static_cast<std::size_t>(MaxCols_) * static_cast<std::size_t>(MaxRows_));
    GeneratorList_.clear();
    for (int row = 0; row < MaxRows_; ++row) {
        for (int col = 0; col < MaxCols_; ++col) {
            std::unique_ptr<Container> container = ObjectTool::GenSquare(col, row, *this);
            Square* square = container->Square();
            if (MatchCore::CoreObject* object = square->CoreObject())
                object->transform().SetLocalPosition(
                    { static_cast<float>(col), static_cast<float>(row), 0.f });
            if (square->IsGenerator() && !square->IsNull())
                GeneratorList_.push_back(square);
            Containers_[CellIndex(col, row)] = std::move(container);
        }
    }
}

void Field::ClearField()
{
    for (Square* square : GetAllSquare(true))
        square->Relase();
    Containers_.clear();
    SquareSequence_.clear();
    GeneratorList_.clear();
    basePartDict_.clear();
    blockResetBlockList_.clear();
    LocalGenerators_.clear();
    GlobalGenerator_.reset();
    spwanedDict_.clear();
    allFoundCombines_.clear();
    CurrentEntityCountDict_.clear();
    fieldDelegate_.Clear();
    if (MatchCore::CoreObject* object = CoreObject())
        object->Relase();
}

// --- record and scene

void Field::SetCoreObject(MatchCore::CoreObject* coreObject)
{
    coreObject_ = coreObject;
}

Engine::Vector2 Field::GetPosition() const
{
    Engine::GameObject* pivot = pivot_.Get();
    if (!pivot)
        return {};
    const Engine::Vector3 p = pivot->transform().position();
    return { p.x, p.y };
}

Engine::Rect Field::GetFieldRect() const
{
    bool any = false;
    float minX = 0.f, minY = 0.f, maxX = 0.f, maxY = 0.f;
    for (Square* square : GetAllSquare(true)) {
        const Engine::Vector3 p = square->GetPosition();
        if (!any) {
            minX = maxX = p.x;
            minY = maxY = p.y;
            any = true;
        }
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return { minX, minY, maxX - minX + 1.f, maxY - minY + 1.f };
}

// --- squares

std::size_t Field::CellIndex(int col, int row) const
{
    return static_cast<std::size_t>(col) * static_cast<std::size_t>(MaxRows_) + static_cast<std::size_t>(row);
}

Square* Field::GetSquare(int col, int row) const
{
    if (col < 0 || row < 0 || col >= MaxCols_ || row >= MaxRows_ || Containers_.empty())
        return nullptr;
    const std::unique_ptr<Container>& container = Containers_[CellIndex(col, row)];
    return container ? container->Square() : nullptr;
}

Square* Field::GetSquare(Engine::Vector2 position) const
{
    return GetSquare(static_cast<int>(std::trunc(position.x)), static_cast<int>(std::trunc(position.y)));
}

Square* Field::GetSquare(int id) const
{
    for (const std::unique_ptr<Container>& container : Containers_)
        if (container && container->Square() && container->Square()->ID() == id)
            return container->Square();
    return nullptr;
}

std::vector<Square*> Field::GetSquaresByCol(int col) const
{
    std::vector<Square*> found;
    for (int row = 0; row < MaxRows_; ++row)
        if (Square* square = GetSquare(col, row))
            found.push_back(square);
    return found;
}

std::vector<Square*> Field::GetSquaresByRow(int row) const
{
    std::vector<Square*> found;
    for (int col = 0; col < MaxCols_; ++col)
        if (Square* square = GetSquare(col, row))
            found.push_back(square);
    return found;
}

std::vector<Square*> Field::GetAllSquare(bool includeNull) const
{
    std::vector<Square*> found;
    for (int row = 0; row < MaxRows_; ++row)
        for (int col = 0; col < MaxCols_; ++col)
            if (Square* square = GetSquare(col, row); square && (includeNull || !square->IsNull()))
                found.push_back(square);
    return found;
}

const MatchCore::Data::SquareData* Field::GetSquareData(int col, int row) const
{
    if (col < 0 || row < 0 || col >= MaxCols_ || row >= MaxRows_)
        return nullptr;
    return squareData_[CellIndex(col, row)];
}

// --- fall chains

void Field::GetSquareSequence()
{
    SquareSequence_.clear();
    std::set<Square*> inGeneratorChain;
    for (Square* generator : GeneratorList_) {
        SquareSequence_.push_back(GetSquareSequenceStep(generator));
        inGeneratorChain.insert(SquareSequence_.back().begin(), SquareSequence_.back().end());
    }

    std::vector<Square*> starts;
    for (int col = 0; col < MaxCols_; ++col) {
        for (int row = 0; row < MaxRows_; ++row) {
            Square* square = GetSquare(col, row);
            if (!square || square->IsNull() || inGeneratorChain.count(square))
                continue;
            // Fall directions may run in a circle; a square met twice ends the walk.
            std::set<Square*> walked { square };
            Square* start = square;
            for (Square* previous = start->GetPreviousSquare();
                 previous && !previous->IsNull() && !previous->IsTeleportEnter()
                 && !inGeneratorChain.count(previous) && walked.insert(previous).second;
                 previous = start->GetPreviousSquare())
                start = previous;
            if (std::find(starts.begin(), starts.end(), start) == starts.end())
                starts.push_back(start);
        }
    }
    for (Square* start : starts)
        SquareSequence_.push_back(GetSquareSequenceStep(start));

    for (const std::vector<Square*>& chain : SquareSequence_)
        for (std::size_t i = 0; i < chain.size(); ++i)
            chain[i]->SetSequence(chain, static_cast<int>(i));
}

std::vector<Square*> Field::GetSquareSequenceStep(Square* start) const
{
    std::vector<Square*> chain { start };
    for (Square* next = start->GetNextSquare(); next && !next->IsNull(); next = next->GetNextSquare()) {
        if (std::find(chain.begin(), chain.end(), next) != chain.end())
            break;
        if (next->IsTeleportExit() && !next->CheckTeleportPairByEnter(chain.back()))
            break;
        chain.push_back(next);
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// --- walls

void Field::InitPathBlocker()
{
    basePartDict_.clear();
    for (Square* square : GetAllSquare(true)) {
        const Vector2Int pos = square->GetFieldPosition();
        for (const auto& [side, step] : kPairSides) {
            const std::shared_ptr<BasePart> part = square->GetAbsolutePart(side);
            AddBasePart(pos, pos + step, part);
            AddBasePart(pos + step, pos, part);
        }
    }
    for (Square* square : GetAllSquare(true))
        square->InitBasePart();
}

void Field::AddBasePart(Vector2Int key1, Vector2Int key2, const std::shared_ptr<BasePart>& part)
{
    std::shared_ptr<BasePart>& entry = basePartDict_[PairKey(key1, key2)];
    if (!entry)
        entry = part;
}

std::vector<std::shared_ptr<BasePart>> Field::GetAllBaseParts() const
{
    std::vector<std::shared_ptr<BasePart>> parts;
    for (const auto& [key, part] : basePartDict_)
        if (part && std::find(parts.begin(), parts.end(), part) == parts.end())
            parts.push_back(part);
    return parts;
}

std::shared_ptr<BasePart> Field::GetbasePartByFieldPosition(Vector2Int pos1, Vector2Int pos2) const
{
    for (const std::array<int, 4>& key : { PairKey(pos1, pos2), PairKey(pos2, pos1) }) {
        const auto it = basePartDict_.find(key);
        if (it != basePartDict_.end() && it->second)
            return it->second;
    }
    return nullptr;
}

void Field::RemoveBasePart(Vector2Int pos1, Vector2Int pos2)
{
    basePartDict_.erase(PairKey(pos1, pos2));
    basePartDict_.erase(PairKey(pos2, pos1));
}

// --- contents

std::vector<std::shared_ptr<BaseFairy>> Field::GetAllFairy() const
{
    std::vector<std::shared_ptr<BaseFairy>> found;
    for (Square* square : GetAllSquare(false))
        if (square->HasFairy())
            found.push_back(square->Fairy());
    return found;
}

std::vector<std::shared_ptr<BaseProp>> Field::GetAllProp(bool checkValid) const
{
    std::vector<std::shared_ptr<BaseProp>> found;
    for (Square* square : GetAllSquare(false)) {
        std::shared_ptr<BaseProp> middle = std::dynamic_pointer_cast<BaseProp>(square->MiddleEntity());
        if (!middle || !middle->CanDestroy())
            continue;
        if (checkValid && (!square->IsFairyVisible() || square->HasChain()))
            continue;
        found.push_back(std::move(middle));
    }
    return found;
}

bool Field::HasTargetType(LevelTargetType kind) const
{
    return std::any_of(fieldData_.LevelTargetDatas.begin(), fieldData_.LevelTargetDatas.end(),
        [kind](const auto& target) { return target.TargetType == static_cast<int>(kind); });
}

// --- counters

void Field::AddEntityCount(EntityType entityType, int kind)
{
    ++CurrentEntityCountDict_[CoreTool::EncodeEntityKey(entityType, kind)];
}

void Field::SubEntityCount(EntityType entityType, int kind)
{
    const auto it = CurrentEntityCountDict_.find(CoreTool::EncodeEntityKey(entityType, kind));
    if (it != CurrentEntityCountDict_.end())
        --it->second;
}

int Field::GetEntityCount(EntityType entityType, int kind) const
{
    const auto it = CurrentEntityCountDict_.find(CoreTool::EncodeEntityKey(entityType, kind));
    return it == CurrentEntityCountDict_.end() ? 0 : it->second;
}

void Field::AddSpwanCount(EntityType entityType, int kind)
{
    ++spwanedDict_[CoreTool::EncodeEntityKey(entityType, kind)];
}

int Field::GetSpwanCount(EntityType entityType, int kind) const
{
    const auto it = spwanedDict_.find(CoreTool::EncodeEntityKey(entityType, kind));
    return it == spwanedDict_.end() ? 0 : it->second;
}

// --- end of a turn

bool Field::IsMotionless() const
{
    // A locked square still waits for the action that locked it (a strike on its way).
    for (Square* square : GetAllSquare(true))
        if (square->IsBlocking())
            return false;
    return std::none_of(GeneratorList_.begin(), GeneratorList_.end(),
        [](const Square* square) { return !square->HasMiddleEntity() && square->CanMoveIn(); });
}

bool Field::OnFallEnd()
{
    bool acted = false;
    for (Square* square : GetAllSquare(true))
        acted = square->OnFallEnd() || acted;
    BlockResetFlag();
    return acted;
}

void Field::EnforceFallEnd()
{
    for (Square* square : GetAllSquare(true))
        square->EnforceFallEnd();
    BlockResetFlag();
}

void Field::AddToBlockResetFlagList(const std::shared_ptr<BaseBlock>& block)
{
    if (block
        && std::find(blockResetBlockList_.begin(), blockResetBlockList_.end(), block)
            == blockResetBlockList_.end())
        blockResetBlockList_.push_back(block);
}

void Field::BlockResetFlag()
{
    const std::vector<std::shared_ptr<BaseBlock>> blocks = blockResetBlockList_;
    for (const std::shared_ptr<BaseBlock>& block : blocks)
        block->ResetFlag();
}

// --- spawning

std::vector<MatchCore::Data::FallWeightElemtnData> Field::GetFallWeight() const
{
    const int r = RandomSeed::Range(0, failedCount_);
    const MatchCore::Data::FallWeightData* chosen = nullptr;
    for (const MatchCore::Data::FallWeightData& table : fieldData_.FallWeights) {
        if (table.FailedCount > r)
            break;
        chosen = &table;
    }
    return chosen ? chosen->Weights : std::vector<MatchCore::Data::FallWeightElemtnData> {};
}

EntityGenerator& Field::AddLocalGenerators()
{
    LocalGenerators_.push_back(std::make_unique<EntityGenerator>(*this));
    return *LocalGenerators_.back();
}

void Field::GeneratorPrepareSpwan()
{
    ++activeCount_;
    for (const std::unique_ptr<EntityGenerator>& generator : LocalGenerators_)
        generator->AwaitSpwan(activeCount_);
}

bool Field::SpwanIsReached(EntityType entityType, int kind, int count) const
{
    const MatchCore::Data::FallWeightElemtnData* record
        = GlobalGenerator_ ? GlobalGenerator_->GetElementData(entityType, kind) : nullptr;
    return record && record->Total <= count;
}

void Field::RemoveGeneratorElement(EntityType entityType, int kind, int currentCount)
{
    const bool enforcement = SpwanIsReached(entityType, kind, currentCount);
    for (const std::unique_ptr<EntityGenerator>& generator : LocalGenerators_)
        generator->RemoveElement(entityType, kind, currentCount, enforcement);
}

void Field::ShowFieldObject()
{
    FieldAnim::ShowFieldObject(*this);
}

void Field::HideFieldObject(std::function<void()> callback)
{
    FieldAnim::HideFieldObject(*this, std::move(callback));
}

} // namespace MatchCore
