#include "board/score/ScoreManager.hpp"

#include "board/entity/BaseBlock.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BasePart.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/level/CoreManager.hpp"
#include "board/score/ChargeScoreArgs.hpp"
#include "board/score/EliminateScoreArgs.hpp"
#include "board/score/RemainStepScoreArgs.hpp"
#include "board/score/SetGrassArgs.hpp"
#include "board/score/SquarePopScoreInfo.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/data/GameDataCache.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/LevelDataSet.hpp"
#include "frame/data/ScoreDataSet.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/runtime/LogManager.hpp"

#include <algorithm>
#include <optional>
#include <string>

namespace MatchCore {

namespace {

using GameDataModule::ScoreData;
using GameDataModule::ScoreType;

constexpr int kLastComboSound = 7;

const char* RatioListKey(ScoreCalculateRatioType ratioType)
{
    switch (ratioType) {
    case ScoreCalculateRatioType::NormalEliminateType:
        return "combineEliminateComboRatioList";
    case ScoreCalculateRatioType::ExplosionEliminateType:
        return "explosionEliminateComboRatioList";
    case ScoreCalculateRatioType::ChargeType:
        return "chargeComboRatioList";
    case ScoreCalculateRatioType::CombineAfterRewardState:
        return "genPropScoreInRewardRatioList";
    case ScoreCalculateRatioType::OtherType:
        return "otherEliminateComboRatioList";
    }
    return nullptr;
}

// The score row of an entity by its base class and kind; null for an entity of no scored class.
const ScoreData* RowOf(const CoreEntity& entity)
{
    int kind = 0;
    ScoreType section = ScoreType::None;
    if (const auto* fairy = dynamic_cast<const BaseFairy*>(&entity)) {
        section = ScoreType::Fairy;
        kind = static_cast<int>(fairy->FairyType());
    } else if (const auto* prop = dynamic_cast<const BaseProp*>(&entity)) {
        section = ScoreType::Prop;
        kind = static_cast<int>(prop->PropType());
    } else if (const auto* block = dynamic_cast<const BaseBlock*>(&entity)) {
        section = ScoreType::Block;
        kind = static_cast<int>(block->BlockType());
    } else if (const auto* part = dynamic_cast<const BasePart*>(&entity)) {
        section = ScoreType::Part;
        kind = static_cast<int>(part->PartType());
    } else {
        return nullptr;
    }
    return GameDataModule::GameDataCache::GetDataSet<GameDataModule::ScoreDataSet>().GetScoreDataByTypeEnum(
        section, kind);
}

// Completed goals count too: an entity of a goal's kind keeps its goal score all level long.
bool IsLevelTarget(LevelTargetType kind)
{
    for (const Target::FieldTargetCounter* counter :
        BoardContext::Instance().LevelTargetCounter().GetAllFieldTargets())
        for (const Target::LevelTarget& target : counter->CurrentLevelTargets())
            if (target.IsEqual(kind))
                return true;
    return false;
}

// The entity's points before the ratio: its row's charge score, or its goal or normal score; none
// without an entity or a row.
std::optional<int> BasePoints(const CoreEntity* entity, bool charge)
{
    const ScoreData* row = entity ? RowOf(*entity) : nullptr;
    if (!row)
        return std::nullopt;
    if (charge)
        return row->chargeScore;
    return IsLevelTarget(entity->LevelTargetType()) ? row->levelTargetScore : row->normalScore;
}

int Truncate(float points)
{
    return static_cast<int>(points);
}

} // namespace

ScoreManager::ScoreManager()
{
    using Native::GameEvent;
    Engine::MessageBus& bus = Engine::MessageBus::Instance();
    listeners_.emplace_back(GameEvent::InterruptScoreCombo,
        bus.AddListener(GameEvent::InterruptScoreCombo, [this](const std::any&) { InterruptCombo(); }));
    listeners_.emplace_back(GameEvent::CastOneTimesEliminateCombo,
        bus.AddListener<DestroyType>(
            GameEvent::CastOneTimesEliminateCombo, [this](DestroyType type) { TryAddOneCombo(type); }));
    listeners_.emplace_back(GameEvent::GetEliminateScore,
        bus.AddListener<EliminateScoreArgs>(GameEvent::GetEliminateScore,
            [this](const EliminateScoreArgs& args) { GetEliminateScore(args); }));
    listeners_.emplace_back(GameEvent::GetChargeScore,
        bus.AddListener<ChargeScoreArgs>(
            GameEvent::GetChargeScore, [this](const ChargeScoreArgs& args) { GetChargeScore(args); }));
    listeners_.emplace_back(GameEvent::GetSetGrassScore,
        bus.AddListener<SetGrassArgs>(
            GameEvent::GetSetGrassScore, [this](const SetGrassArgs& args) { SetGrassScore(args); }));
    listeners_.emplace_back(GameEvent::GetRemainStepConvertPropScore,
        bus.AddListener<RemainStepScoreArgs>(GameEvent::GetRemainStepConvertPropScore,
            [this](const RemainStepScoreArgs& args) { GetRemainStepConvertPropScore(args); }));
    listeners_.emplace_back(GameEvent::GetCombineScoreAfterRewardState,
        bus.AddListener(GameEvent::GetCombineScoreAfterRewardState,
            [this](const std::any& payload) { GetCombineScoreAfterRewardState(payload); }));
}

ScoreManager::~ScoreManager()
{
    Engine::MessageBus& bus = Engine::MessageBus::Instance();
    for (const auto& [name, id] : listeners_)
        bus.RemoveListener(name, id);
}

bool ScoreManager::IsShowScoreUI()
{
    return GameDataModule::GameDataManager::GetNormalConstantDataSet().GetBoolByKey(
        "isShowUIAboutScore", false);
}

bool ScoreManager::IsScoreCanConvertCoin()
{
    return GameDataModule::GameDataManager::GetNormalConstantDataSet().GetBoolByKey(
        "isScoreCanConvertCoin", false);
}

void ScoreManager::Reset()
{
    LogManager::Log("reset score data");
    _curScore = 0;
    _curComboCount = 0;
    // Step numbers start again with the next level: a step of the old level must not swallow
    // the first combo of the new one.
    lastCastComboFrame = -1;
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::RESET_SCORE_UI);
}

int ScoreManager::CalculateStarNumByScore(int levelId, int score) const
{
    const GameDataModule::LevelData* row
        = GameDataModule::GameDataCache::GetDataSet<GameDataModule::LevelDataSet>().GetLevelDataByID(levelId);
    if (!row || row->starNeedScoreList.empty()) {
        LogManager::LogError("关卡" + std::to_string(levelId) + "的分数为空，请检查");
        return 0;
    }
    return static_cast<int>(std::count_if(row->starNeedScoreList.begin(), row->starNeedScoreList.end(),
        [score](int need) { return need <= score; }));
}

float ScoreManager::GetCurGetScoreRatio(ScoreCalculateRatioType ratioType) const
{
    const char* key = RatioListKey(ratioType);
    if (!key)
        return DEFAULT_COMBO_RATIO;
    const std::vector<float> ratios
        = GameDataModule::GameDataManager::GetNormalConstantDataSet().GetFloatListByKey(key);
    if (ratios.empty())
        return DEFAULT_COMBO_RATIO;
    const std::size_t index = _curComboCount <= 1 ? 0 : static_cast<std::size_t>(_curComboCount - 1);
    return ratios[std::min(index, ratios.size() - 1)];
}

int ScoreManager::GetLevelStarNum(int levelId) const
{
    for (const LevelScoreRecord& record : LevelRecords())
        if (record.id == levelId)
            return record.levelStar;
    return 0;
}

int ScoreManager::GetScoreByLevelId(int levelId) const
{
    for (const LevelScoreRecord& record : LevelRecords())
        if (record.id == levelId)
            return record.score;
    return 0;
}

int ScoreManager::GetCurTotalLevelStarNum() const
{
    int stars = 0;
    for (const LevelScoreRecord& record : LevelRecords())
        stars += record.levelStar;
    return stars;
}

std::vector<LevelScoreRecord> ScoreManager::LevelRecords() const
{
    return levelRecordSource_ ? levelRecordSource_() : std::vector<LevelScoreRecord> {};
}

void ScoreManager::InterruptCombo()
{
    _curComboCount = 0;
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::UPDATE_SCOREUI);
}

void ScoreManager::TryAddOneCombo(DestroyType destroyType)
{
    const int frame = CoreManager::Instance().GameRunFrame();
    if (frame == lastCastComboFrame)
        return;
    const bool grows = destroyType == DestroyType::Normal
        || (destroyType == DestroyType::Explosion
            && (_curComboCount == 0
                || GameDataModule::GameDataManager::GetNormalConstantDataSet().GetBoolByKey(
                    "isAddComboCountForExplosion", false)));
    if (grows) {
        ++_curComboCount;
        AudioManager::Instance().PlayOnceMeanwhile(
            "ElementMatch" + std::to_string(std::min(_curComboCount, kLastComboSound)) + "_comp");
        lastCastComboFrame = frame;
    }
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::UPDATE_SCOREUI);
}

void ScoreManager::GetEliminateScore(const EliminateScoreArgs& args)
{
    AddEntityScore(args.CEntity.get(), false, args.calRatioType);
}

void ScoreManager::GetChargeScore(const ChargeScoreArgs& args)
{
    AddEntityScore(args.baseBlock.get(), true, ScoreCalculateRatioType::ChargeType);
}

void ScoreManager::SetGrassScore(const SetGrassArgs& args)
{
    AddEntityScore(args.baseblock.get(), false, ScoreCalculateRatioType::NormalEliminateType);
}

void ScoreManager::AddEntityScore(const CoreEntity* entity, bool charge, ScoreCalculateRatioType ratioType)
{
    if (const std::optional<int> base = BasePoints(entity, charge))
        AddScoreToTotalScore(Truncate(*base * GetCurGetScoreRatio(ratioType)), entity->square());
}

void ScoreManager::GetRemainStepConvertPropScore(const RemainStepScoreArgs& args)
{
    if (!args.Centity)
        return;
    AddScoreToTotalScore(Truncate(GameDataModule::GameDataManager::GetNormalConstantDataSet().GetFloatByKey(
                             "remainStepScoreRatio")),
        args.Centity->square());
}

void ScoreManager::GetCombineScoreAfterRewardState(const std::any& payload)
{
    const auto* prop = std::any_cast<std::shared_ptr<BaseProp>>(&payload);
    if (!prop || !*prop)
        return;
    Square* at = (*prop)->square();
    // In the bonus the list's entries are the points themselves.
    AddScoreToTotalScore(Truncate(GetCurGetScoreRatio(ScoreCalculateRatioType::CombineAfterRewardState)), at);
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::SHOW_COIN, at);
}

void ScoreManager::AddScoreToTotalScore(int amount, Square* square)
{
    if (amount <= 0)
        return;
    _curScore += amount;
    ShowOneEntityScoreInUI(amount, square);
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::UPDATE_SCOREUI);
}

void ScoreManager::ShowOneEntityScoreInUI(int amount, Square* square)
{
    Engine::MessageBus::Instance().Broadcast(
        Native::GameEvent::SHOW_SCORE, SquarePopScoreInfo(square, amount));
}

} // namespace MatchCore
