// The board's first fill, the removal of ready-made matches, the reshuffle and the random choice
// of pieces.

#include "board/field/Field.hpp"

#include "board/ai/AITool.hpp"
#include "board/combine/Combine.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/field/Container.hpp"
#include "board/field/Square.hpp"
#include "board/match/CombineManager.hpp"
#include "engine/scene/Transform.hpp"
#include "frame/runtime/LogManager.hpp"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

namespace MatchCore {
namespace {

void LogBestBoardKept(int fieldIndex, const char* what)
{
    LogManager::LogWarning("Field " + std::to_string(fieldIndex) + ": " + what
        + " found no board without a "
          "ready-made match and with a move in "
        + std::to_string(Field::MAX_REGEN_ROUNDS) + " tries; the best board found is kept");
}

// Moves a reshuffled piece to its new square: hidden, moved, shown again. Without a hide clip it
// moves at once.
void ShowMove(const std::shared_ptr<BaseFairy>& piece, Square& to)
{
    // Only the target's address is compared later, never followed: the board may be gone by then.
    const auto arrive = [weak = std::weak_ptr<BaseFairy>(piece), target = &to, position = to.GetPosition()] {
        const std::shared_ptr<BaseFairy> self = weak.lock();
        if (!self || self->square() != target)
            return;
        if (Engine::Transform* own = self->transform())
            own->SetPosition(position);
        self->PlayShowAnim();
    };
    if (piece->GetAnimClip("hide"))
        piece->PlayAnim("hide", arrive, 1.f, false);
    else
        arrive();
}

} // namespace

int Field::SearchMatches()
{
    allFoundCombines_ = CombineManager::Instance().GetCombines(*this);
    int matched = 0;
    for (const std::shared_ptr<Combine>& combine : allFoundCombines_)
        matched += static_cast<int>(combine->Fairies.size());
    // A board without a match but also without a move is worse than any board with matches.
    if (matched > 0)
        return matched;
    return AITool::Instance().CheckCombinesImmediately(*this) ? 0 : MaxCols_ * MaxRows_ + 1;
}

void Field::GenFairies()
{
    const auto fill = [](Square* square) {
        if (square->CanIncludeFairyOrProp() && !square->HasMiddleEntity())
            square->GenFairyByGlobal();
    };
    switch (FillType_) {
    case FillType::FillEmpty:
        for (Square* square : GetAllSquare(false))
            fill(square);
        break;
    case FillType::FillByGenerator:
        // The generators' chains come first among the chains, in generator order.
        for (std::size_t g = 0; g < GeneratorList_.size() && g < SquareSequence_.size(); ++g) {
            const std::vector<Square*>& chain = SquareSequence_[g];
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                if (!(*it)->IsAvailable() || !(*it)->CanMoveInOfPart())
                    break;
                fill(*it);
            }
        }
        break;
    default:
        break;
    }
}

void Field::DeleteMatches()
{
    if (FillType_ == FillType::NoFill)
        return;
    std::vector<std::pair<Square*, FairyType>> best;
    int bestBadness = INT_MAX;
    for (int round = 0;; ++round) {
        const int badness = SearchMatches();
        if (badness == 0)
            return;
        if (badness < bestBadness) {
            bestBadness = badness;
            best.clear();
            for (const std::shared_ptr<BaseFairy>& fairy : GetAllFairy())
                best.emplace_back(fairy->square(), fairy->FairyType());
        }
        if (round == MAX_REGEN_ROUNDS) {
            for (const auto& [square, kind] : best)
                if (square->HasFairy() && square->Fairy()->FairyType() != kind)
                    square->ChangeFairyType(kind);
            LogBestBoardKept(fieldIndex_, "the first fill");
            return;
        }
        ResetEntityGenerator();
        RegenItems();
        allFoundCombines_ = CombineManager::Instance().GetCombines(*this);
        ChangeFoundCombines(allFoundCombines_, true);
    }
}

void Field::ResetEntityGenerator()
{
    spwanedDict_.clear();
    if (GlobalGenerator_)
        GlobalGenerator_->Init();
    for (const std::unique_ptr<EntityGenerator>& generator : LocalGenerators_)
        generator->Init();
}

void Field::RegenItems()
{
    for (Square* square : GetAllSquare(false)) {
        if (!square->HasFairy() || square->HasEntityByEdit() || !square->CanRegenEntity())
            continue;
        square->ClearEntity(MatchGlobalData::INDEX_MIDDLE);
        square->GenFairyByGlobal();
    }
}

void Field::ChangeFoundCombines(const std::vector<std::shared_ptr<Combine>>& matches, bool noRegenTutorial)
{
    for (const std::shared_ptr<Combine>& combine : matches) {
        for (const std::shared_ptr<BaseFairy>& fairy : combine->Fairies) {
            Square* square = fairy->square();
            if (!square || (noRegenTutorial && square->HasEntityByEdit()))
                continue;
            square->ClearEntity(MatchGlobalData::INDEX_MIDDLE);
            square->GenFairyByGlobal();
        }
    }
}

void Field::SetPreSpwan()
{
    const std::vector<MatchCore::Data::EntityData>& entries = fieldData_.PreEntities;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (static_cast<EntityType>(entry->EntityType) == EntityType::None)
            continue;
        for (auto generator = GeneratorList_.rbegin(); generator != GeneratorList_.rend(); ++generator)
            if ((*generator)->Col() == entry->OriginalPosX)
                (*generator)->AddPreSpwanEntity(static_cast<EntityType>(entry->EntityType), entry->Type);
    }
}

void Field::RealignItems()
{
    std::vector<Square*> squares;
    std::vector<std::shared_ptr<BaseFairy>> pieces;
    for (Square* square : GetAllSquare(false)) {
        if (square->HasFairy() && square->CanRegenEntity()) {
            squares.push_back(square);
            pieces.push_back(square->Fairy());
        }
    }
    if (squares.empty())
        return;

    const auto place = [&](const std::vector<std::size_t>& order) {
        for (std::size_t i = 0; i < squares.size(); ++i)
            squares[i]->SetEntity(pieces[order[i]]->Order(), pieces[order[i]], true);
    };
    std::vector<std::size_t> order(squares.size());
    std::vector<std::size_t> best;
    int bestBadness = INT_MAX;
    for (int round = 0;; ++round) {
        std::vector<std::size_t> pool(squares.size());
        for (std::size_t i = 0; i < pool.size(); ++i)
            pool[i] = i;
        for (std::size_t i = 0; i < squares.size(); ++i) {
            const auto k = static_cast<std::size_t>(RandomSeed::Range(0, static_cast<int>(pool.size())));
            order[i] = pool[k];
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
        }
        place(order);
        const int badness = SearchMatches();
        if (badness == 0)
            break;
        if (badness < bestBadness) {
            bestBadness = badness;
            best = order;
        }
        if (round + 1 == MAX_REGEN_ROUNDS) {
            place(best);
            LogBestBoardKept(fieldIndex_, "the reshuffle");
            break;
        }
    }

    for (std::size_t i = 0; i < squares.size(); ++i) {
        const std::shared_ptr<BaseFairy>& piece = squares[i]->Fairy();
        if (piece && piece != pieces[i])
            ShowMove(piece, *squares[i]);
    }
}

template <class Filter>
std::vector<std::shared_ptr<BaseFairy>> Field::GetRandomFairys(int count, Filter filter) const
{
    std::vector<std::shared_ptr<BaseFairy>> candidates;
    for (const std::unique_ptr<Container>& container : Containers_) {
        Square* square = container ? container->Square() : nullptr;
        if (square && square->HasFairy() && square->IsFairyVisible() && !square->HasChain()
            && filter(*square))
            candidates.push_back(square->Fairy());
    }
    const std::size_t wanted
        = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(candidates.size())));
    std::vector<std::shared_ptr<BaseFairy>> chosen;
    while (chosen.size() < wanted) {
        const std::shared_ptr<BaseFairy>& candidate
            = candidates[static_cast<std::size_t>(RandomSeed::Range(0, static_cast<int>(candidates.size())))];
        if (std::find(chosen.begin(), chosen.end(), candidate) == chosen.end())
            chosen.push_back(candidate);
    }
    return chosen;
}

std::vector<std::shared_ptr<BaseFairy>> Field::GetRandomFairys(int count) const
{
    return GetRandomFairys(count, [](const Square&) { return true; });
}

std::vector<std::shared_ptr<BaseFairy>> Field::GetRandomFairysByPreItem(int count) const
{
    return GetRandomFairys(count, [](const Square& square) { return !square.CantSetPreItem(); });
}

} // namespace MatchCore
