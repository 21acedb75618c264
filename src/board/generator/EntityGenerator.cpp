#include "board/generator/EntityGenerator.hpp"

#include "board/data/CoreTool.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/field/Field.hpp"
#include "frame/runtime/LogManager.hpp"

#include <algorithm>
#include <string>

namespace MatchCore {
namespace {

std::string KindText(EntityType entityType, int kind)
{
    return CoreTool::GetEntityTypeName(entityType, kind) + " (key "
        + std::to_string(CoreTool::EncodeEntityKey(entityType, kind)) + ")";
}

} // namespace

void EntityGenerator::SetData(const std::vector<Data::FallWeightElemtnData>& records)
{
    for (const Data::FallWeightElemtnData& record : records) {
        const int key = CoreTool::EncodeEntityKey(record.EntityType, record.Type);
        const auto same = [key](const auto& entry) { return entry.first == key; };
        if (std::any_of(datas_.begin(), datas_.end(), same)) {
            LogManager::LogError("EntityGenerator: key " + std::to_string(key)
                + " is listed twice in one spawn table; the first record is kept");
            continue;
        }
        Data::FallWeightElemtnData kept = record;
        if (kept.Weight < 0) {
            LogManager::LogError("EntityGenerator: key " + std::to_string(key) + " has weight "
                + std::to_string(kept.Weight) + "; it counts as 0");
            kept.Weight = 0;
        }
        datas_.emplace_back(key, kept);
    }
    reportedEmpty_ = false;
}

void EntityGenerator::Init()
{
    elements_.clear();
    foundElements_.clear();
    int sum = 0;
    for (const auto& [key, record] : datas_) {
        sum += record.Weight;
        elements_.push_back(std::make_shared<EntityGeneratorElement>(record, sum));
    }
    sumWeight_ = sum + 1;
    reportedEmpty_ = false;
}

EntityGenerator::Element EntityGenerator::GetGeneratorElement()
{
    foundElements_.clear();
    while (ElementIsValid()) {
        if (!prepareSpwan_.empty()) {
            Element preset = prepareSpwan_.front();
            prepareSpwan_.pop_front();
            return preset;
        }
        Element candidate = FindMinimum();
        if (!candidate && !awaitSpwan_.empty()) {
            candidate = awaitSpwan_.front();
            awaitSpwan_.pop_front();
        } else {
            if (!candidate)
                candidate = DrawByWeight();
            if (!candidate)
                return HandToBoardTable();
            // A minimum or a drawn entry that is turned away is not offered again within this
            // choice; without this a minimum at its cap would be chosen for ever.
            foundElements_.push_back(candidate);
        }

        const int spawned = field_->GetSpwanCount(candidate->EntityType, candidate->Type);
        if (candidate->Total > 0 && spawned >= candidate->Total) {
            RemoveElement(candidate->EntityType, candidate->Type, spawned, true);
            field_->RemoveGeneratorElement(candidate->EntityType, candidate->Type, spawned);
            continue;
        }
        const int cap = CapOf(*candidate);
        if (cap == 0 || field_->GetEntityCount(candidate->EntityType, candidate->Type) < cap)
            return candidate;
    }
    return HandToBoardTable();
}

EntityGenerator::Element EntityGenerator::FindMinimum() const
{
    for (const Element& element : elements_) {
        if (element->Min > 0 && !WasTried(element)
            && field_->GetEntityCount(element->EntityType, element->Type) < element->Min)
            return element;
    }
    return nullptr;
}

EntityGenerator::Element EntityGenerator::DrawByWeight()
{
    const int r = RandomSeed::Range(0, sumWeight_);
    for (const Element& element : elements_) {
        if (element->Weight >= 1 && element->Weight >= r && !WasTried(element))
            return element;
    }
    return nullptr;
}

EntityGenerator::Element EntityGenerator::HandToBoardTable()
{
    if (!IsBoardTable()) {
        if (EntityGenerator* board = field_->GlobalGenerator())
            return board->GetGeneratorElement();
    }
    // A draw that found only kinds already tried (at their caps) hands the choice to this very
    // table: a fresh choice draws again and may find a kind below its cap.
    if (ElementIsValid() && freshChoices_ < kMaxFreshChoices) {
        ++freshChoices_;
        const Element fresh = GetGeneratorElement();
        --freshChoices_;
        return fresh;
    }
    if (!reportedEmpty_) {
        reportedEmpty_ = true;
        LogManager::LogWarning(
            "EntityGenerator: the board's spawn table has no kind to give (empty, no weight, "
            "or every kind at its cap); nothing spawns");
    }
    return nullptr;
}

bool EntityGenerator::IsBoardTable() const
{
    return field_->GlobalGenerator() == this;
}

bool EntityGenerator::WasTried(const Element& element) const
{
    return std::find(foundElements_.begin(), foundElements_.end(), element) != foundElements_.end();
}

int EntityGenerator::CapOf(const EntityGeneratorElement& element) const
{
    if (element.Max != 0)
        return element.Max;
    const EntityGenerator* board = field_->GlobalGenerator();
    const Data::FallWeightElemtnData* record
        = board ? board->GetElementData(element.EntityType, element.Type) : nullptr;
    return record ? record->Max : 0;
}

void EntityGenerator::RemoveElement(EntityType entityType, int kind, int currentCount, bool enforcement)
{
    const Data::FallWeightElemtnData* record = GetElementData(entityType, kind);
    if (elements_.empty() || !record)
        return;
    const auto it = std::find_if(elements_.begin(), elements_.end(),
        [&](const Element& element) { return element->EntityType == entityType && element->Type == kind; });
    if (it == elements_.end())
        return;
    if (!enforcement && ((*it)->Total == 0 || (*it)->Total > currentCount))
        return;
    for (auto later = it + 1; later != elements_.end(); ++later)
        (*later)->Weight -= record->Weight;
    elements_.erase(it);
    sumWeight_ -= record->Weight;
    LogManager::Log("EntityGenerator: " + KindText(entityType, kind) + " leaves the spawn table");
}

const Data::FallWeightElemtnData* EntityGenerator::GetElementData(EntityType entityType, int kind) const
{
    const int key = CoreTool::EncodeEntityKey(entityType, kind);
    for (const auto& [k, record] : datas_)
        if (k == key)
            return &record;
    return nullptr;
}

void EntityGenerator::AddPrepareSpwan(EntityType entityType, int kind)
{
    auto element = std::make_shared<EntityGeneratorElement>();
    element->EntityType = entityType;
    element->Type = kind;
    element->CalculateTotal = false;
    prepareSpwan_.push_back(std::move(element));
    reportedEmpty_ = false;
}

void EntityGenerator::AwaitSpwan(int activeCount)
{
    for (const Element& element : elements_) {
        if (element->Interval == 0 && element->Count == 0)
            continue;
        const int n = element->currentCount + 1;
        element->currentCount = n < element->Interval ? n : 0;
        if (n >= element->Interval && activeCount >= element->Start) {
            for (int i = 0; i < element->Count; ++i)
                awaitSpwan_.push_back(element);
            reportedEmpty_ = false;
        }
    }
}

bool EntityGenerator::IsAirplaneTarget() const
{
    return std::any_of(elements_.begin(), elements_.end(),
        [](const Element& element) { return element->Min > 0 || element->Count > 0; });
}

} // namespace MatchCore
