/*
 * Runs a coloured block that counts down as pieces of its colour are eliminated or as it is hit,
 * then blasts its row and column. Charge lowers the logical count at once, while the shown count
 * follows when a trail lands, so until the blast the two differ by the charges still in flight.
 * The shown count reaching 0 makes the digit display call OnChargeComplete, which waits and then
 * calls Explode; TryAbsoluteEliminate goes to Explode directly. isStatic counts the flights, the
 * wait and the blast, and exploded_ lets the blast run once per Init.
 */
#include "blockers/FireWorkBlock.hpp"

#include "blockers/BlockLook.hpp"
#include "blockers/CurvedFlights.hpp"
#include "board/data/FireWorkEntityData.hpp"
#include "board/data/GameTime.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/effects/SpriteManager.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/score/ChargeScoreArgs.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "pieces/effects/NoPropActions.hpp"
#include "pieces/effects/StripAction.hpp"
#include "pieces/effects/StripedData.hpp"
#include "pieces/effects/StripedDrill.hpp"

#include <algorithm>
#include <string>

namespace MatchCore {
namespace {

// Matched by index with the names built in SetIcon, so both lists must change together; the last
// child is Sprite6, not Sprite5.
constexpr std::array<const char*, 6> kSprites { "Sprite0", "Sprite1", "Sprite2", "Sprite3", "Sprite4",
    "Sprite6" };
constexpr std::array<const char*, 3> kDigits { "Num_1", "Num_2", "Num_3" };
constexpr std::array<const char*, 3> kSparks { "lizi (2)", "lizi (3)", "lizi (4)" };

Engine::SpriteRenderer* FindRenderer(Engine::Transform* root, const char* name)
{
    Engine::Transform* child = root ? TransformExt::FindTransform(*root, name) : nullptr;
    return child ? child->gameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
}

std::string ColourWordOf(FairyType kind)
{
    return std::string(BaseFairy::GetColorStrByFairyType(kind));
}

FairyType RandomColour()
{
    return static_cast<FairyType>(RandomSeed::Range(1, 6));
}

// The name and position are copied into the callback, so a delayed effect still appears where it
// was asked for if the block has moved or gone by then.
void ShowEffectLater(float delay, std::string name, Engine::Vector3 at)
{
    if (delay <= 0.f) {
        ShowBlockEffect(name, at, MatchGlobalData::SortingOrder_Effect);
        return;
    }
    CoroutineManager::DelayToDo(delay,
        [name = std::move(name), at] { ShowBlockEffect(name, at, MatchGlobalData::SortingOrder_Effect); });
}

} // namespace

ComboCounter::ComboCounter(std::vector<ComboLevelData> steps)
    : comboLevelDatas(std::move(steps))
{
    ResetComboLevel();
}

// Searches for the smallest ComboLevel instead of taking index 0, so the steps may come in any
// order. The time of the last charge is left alone, since Combo sets it after each call.
void ComboCounter::ResetComboLevel()
{
    currnetComboLevel = 0;
    for (std::size_t i = 1; i < comboLevelDatas.size(); ++i)
        if (comboLevelDatas[i].ComboLevel < comboLevelDatas[currnetComboLevel].ComboLevel)
            currnetComboLevel = i;
    combTime = 0;
}

std::pair<int, int> ComboCounter::Combo(double time)
{
    if (comboLevelDatas.empty())
        return { 0, 0 };
    if (comboLevelDatas[currnetComboLevel].LimitedTime >= time - currnetComboTime) {
        const int next = comboLevelDatas[currnetComboLevel].ComboLevel + 1;
        // At the top step no entry has the next level, so the index stays put while the chain
        // length goes on growing.
        for (std::size_t i = 0; i < comboLevelDatas.size(); ++i)
            if (comboLevelDatas[i].ComboLevel == next) {
                currnetComboLevel = i;
                break;
            }
        ++combTime;
    } else {
        ResetComboLevel();
    }
    currnetComboTime = time;
    return { comboLevelDatas[currnetComboLevel].ComboLevel, combTime };
}

bool FireWorkBlock::LoadData(const Data::EntityAdditionalAttribute& attribute)
{
    if (!BaseBlock::LoadData(attribute))
        return false;
    if (!attribute.Json.empty()) {
        const Data::FireWorkEntityData settings = attribute.Load<Data::FireWorkEntityData>();
        // The range is tested before the cast, so an unknown number never becomes a colour; the
        // colour already set stays in force.
        if (settings.ChargeType >= static_cast<int>(FairyType::Red)
            && settings.ChargeType <= static_cast<int>(FairyType::Bread))
            chargeFairyType = static_cast<FairyType>(settings.ChargeType);
        else if (settings.ChargeType != 0) // 0: not given
            LogManager::LogError("FireWorkBlock: ChargeType " + std::to_string(settings.ChargeType)
                + " is no piece colour; it charges from Red");
        MaxChargeCount = settings.ChargeCount;
    }
    // Stands outside the settings branch, so the count is above 0 whether it came from the
    // settings or from the default.
    if (MaxChargeCount <= 0) {
        // A count already finished would explode before anything could charge it.
        LogManager::LogError("FireWorkBlock: ChargeCount " + std::to_string(MaxChargeCount)
            + " is not above 0; it takes 1 charge");
        MaxChargeCount = 1;
    }
    return true;
}

void FireWorkBlock::GetChild()
{
    BaseBlock::GetChild();
    Engine::Transform* root = transform();
    for (std::size_t i = 0; i < kSprites.size(); ++i)
        spriteRenderers[i] = FindRenderer(root, kSprites[i]);
    for (std::size_t i = 0; i < kDigits.size(); ++i)
        digits_[i] = FindRenderer(root, kDigits[i]);
    std::array<Engine::ObjectRef*, 3> sparks { &spark1, &spark2, &spark3 };
    for (std::size_t i = 0; i < kSparks.size(); ++i) {
        Engine::Transform* child = root ? TransformExt::FindTransform(*root, kSparks[i]) : nullptr;
        *sparks[i] = child ? &child->gameObject() : nullptr;
    }
}

// The charge colour is part of the sprite names as its number, so it must be set before this runs.
// Renderers or sparks that GetChild did not find are skipped.
void FireWorkBlock::SetIcon()
{
    const std::string colour = IconName() + "_" + std::to_string(static_cast<int>(chargeFairyType));
    const std::array<std::string, 6> names { IconName() + "_box02", colour + "_01", colour + "_02",
        colour + "_03", colour + "_04", IconName() + "_box01" };
    for (std::size_t i = 0; i < names.size(); ++i)
        if (Engine::SpriteRenderer* renderer = spriteRenderers[i].Get())
            renderer->SetSprite(SpriteManager::Instance().GetBlockSprite(names[i], 0));
    for (const Engine::ObjectRef* spark : { &spark1, &spark2, &spark3 })
        if (Engine::GameObject* object = spark->Get())
            if (auto* renderer = object->GetComponent<Engine::SpriteRenderer>())
                renderer->SetSprite(SpriteManager::Instance().GetBlockSprite(IconName() + "_spark", 0));
}

// The digit renderers must have been found by now, because the counter takes them over here.
void FireWorkBlock::Init(int id, int floor, Square* square)
{
    BaseBlock::Init(id, floor, square);
    currnetChargeCountLogic = currnetChargeCountOnImageNumScreen = MaxChargeCount;
    comboCounter = ComboCounter({ { 0, 0.5f }, { 1, 0.3f }, { 2, 0.2f } });
    // The constructor already draws the full count; the finish callback is attached after it, so
    // building the counter cannot start the explosion.
    imageCounter = ImageNumScreen(IconName() + "_" + std::to_string(static_cast<int>(chargeFairyType)) + "_N",
        digits_[0].Get(), digits_[1].Get(), digits_[2].Get(), MaxChargeCount);
    // Held weakly by both callbacks: the counter is a member, so a strong pointer stored in it
    // would keep the block alive through itself.
    std::weak_ptr<CoreEntity> weak = weak_from_this();
    imageCounter.OnCountFinish = [weak] {
        if (const auto self = std::static_pointer_cast<FireWorkBlock>(weak.lock()))
            self->OnChargeComplete();
    };
    for (const Engine::ObjectRef* spark : { &spark1, &spark2, &spark3 })
        if (Engine::GameObject* object = spark->Get())
            object->SetActive(false);
    isStatic = 0;
    exploded_ = false;
    // Must come before listenedField_ is replaced, because the token belongs to the old field.
    // Without it a second Init would leave two listeners, and each piece would charge twice.
    StopListening();
    listenedField_ = square ? square->Field() : nullptr;
    if (listenedField_)
        pieceToken_ = listenedField_->FieldDelegate().AddFieldChangeListener(
            [weak](BaseFairy& piece, const std::shared_ptr<EliminateInfo>&) {
                if (const auto self = std::static_pointer_cast<FireWorkBlock>(weak.lock()))
                    self->OnPieceEliminated(piece);
            });
}

// May be called repeatedly: token 0 stands for no subscription, and both fields are cleared
// afterwards.
void FireWorkBlock::StopListening()
{
    if (listenedField_ && pieceToken_ != 0)
        listenedField_->FieldDelegate().RemoveFieldChangeListener(pieceToken_);
    listenedField_ = nullptr;
    pieceToken_ = 0;
}

void FireWorkBlock::Relase()
{
    StopListening();
    imageCounter.OnCountFinish = nullptr;
    BaseBlock::Relase();
}

// Once the state is Destroying the block stops counting as a breaker, whatever the base says.
bool FireWorkBlock::IsBreaker()
{
    return BaseBlock::IsBreaker() && CurState() != EntityState::Destroying;
}

// The thirds use integer division. For 30, third is 10: 21 to 30 left is Low, 11 to 20 Middle, 1
// to 10 High, 0 Complete. For 10, third is 3: 8 to 10, 5 to 7 and 1 to 4. Below 3 the third is 0,
// so a count still full is already High.
FireWorkBlock::PowerLevel FireWorkBlock::GetPowerLevel(int remaining, int maxCharge)
{
    const int third = maxCharge / levelCount;
    if (remaining > maxCharge - third)
        return PowerLevel::Low;
    if (remaining > maxCharge - 2 * third)
        return PowerLevel::Middle;
    return remaining > 0 ? PowerLevel::High : PowerLevel::Complete;
}

std::string FireWorkBlock::ColourWord() const
{
    return ColourWordOf(chargeFairyType);
}

void FireWorkBlock::OnPieceEliminated(BaseFairy& piece)
{
    if (piece.FairyType() != chargeFairyType || exploded_)
        return;
    // A piece that has already left its square has no position to start from, so its trail starts
    // at the block itself.
    const Engine::Vector3 from = piece.square() ? piece.square()->GetPosition() : BlockPosition(*this);
    Charge(chargeByNormal, from);
}

void FireWorkBlock::Eliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult&)
{
    // With no start point, Charge applies the hit at once instead of sending a trail.
    Charge(chargeByExplosion, std::nullopt);
}

// Takes no more than is left: a hit of 3 with 2 left takes 2, and at 0 it returns before the combo
// or the display is touched. If 3 are left and the display reads 4 because one trail is in flight,
// a hit of 3 gives 0 and 1; the landing trail then brings the display to 0 and starts the finish.
void FireWorkBlock::Charge(int n, std::optional<Engine::Vector3> from)
{
    const int taken = currnetChargeCountLogic - std::max(0, currnetChargeCountLogic - n);
    if (taken <= 0)
        return;
    currnetChargeCountLogic -= taken;
    // Direct hits advance the combo as well, so they affect the effect shown for the next trail
    // even though their own effect depends on the amount taken.
    const auto [combo, chain] = comboCounter.Combo(GameTime::Time());
    // Worked out from the logical count at departure and carried by the trail, so charges that
    // leave later do not change what this one shows on landing.
    const PowerLevel level = GetPowerLevel(currnetChargeCountLogic, MaxChargeCount);
    if (!from) {
        currnetChargeCountOnImageNumScreen -= taken;
        ShowCountEffect(taken);
        PlayChargeAnim(level);
        imageCounter.Show(currnetChargeCountOnImageNumScreen);
        return;
    }
    // Keeps CheckMotionless false until the trail lands.
    ++isStatic;
    BaseEffect* trail = EffectManager::Instance().ShowEffect(
        "yhx_xing_" + ColourWord(), MatchGlobalData::LAYERMASK_ITEM, MatchGlobalData::SortingOrder_Effect);
    std::weak_ptr<CoreEntity> weak = weak_from_this();
    FireWorkBlockLine line;
    line.Set(trail, *from, BlockPosition(*this), [weak, taken, level, state = combo, length = chain] {
        const auto self = std::static_pointer_cast<FireWorkBlock>(weak.lock());
        // A trail landing on a firework that has gone off (or gone) changes nothing.
        if (!self || self->exploded_ || !self->square())
            return;
        --self->isStatic;
        self->currnetChargeCountOnImageNumScreen -= taken;
        self->ShowComboEffect(static_cast<ComboState>(state), length);
        self->PlayChargeAnim(level);
        Engine::MessageBus::Instance().Broadcast(Native::GameEvent::GetChargeScore,
            ChargeScoreArgs { std::static_pointer_cast<BaseBlock>(self->shared_from_this()) });
        // Comes last because a count of 0 calls OnChargeComplete from inside Show; by then the
        // flight has been taken off isStatic and the score message sent.
        self->imageCounter.Show(self->currnetChargeCountOnImageNumScreen);
    });
}

// Lights one spark at Low, two at Middle and three at High or Complete, then plays the charging
// clip followed by the clip of the level. The sparks are set first, so they are right even when
// the object is inactive or the charging clip is missing and no animation plays.
void FireWorkBlock::PlayChargeAnim(PowerLevel level)
{
    const int step = std::min(static_cast<int>(level), 3);
    const std::array<const Engine::ObjectRef*, 3> sparks { &spark1, &spark2, &spark3 };
    for (std::size_t i = 0; i < sparks.size(); ++i)
        if (Engine::GameObject* spark = sparks[i]->Get())
            spark->SetActive(static_cast<int>(i) < step);
    Engine::GameObject* object = sceneObject();
    if (!object || !object->activeInHierarchy() || !GetAnimClip("hyx_chongneng"))
        return;
    static constexpr std::array<const char*, 4> kLevelClips { "hyx_jieduan1", "hyx_jieduan2", "hyx_jieduan3",
        "hyx_baozha" };
    // PowerLevel starts at 1, hence the minus one: Low picks hyx_jieduan1 and Complete hyx_baozha.
    // The pointer refers to a string literal, so it stays valid until the callback runs.
    const char* next = kLevelClips[static_cast<std::size_t>(static_cast<int>(level) - 1)];
    std::weak_ptr<CoreEntity> weak = weak_from_this();
    PlayAnim(
        "hyx_chongneng",
        [weak, next] {
            if (const std::shared_ptr<CoreEntity> self = weak.lock())
                self->PlayAnim(next, {}, 1.f, false);
        },
        1.f, false);
}

// Charge passes 1 to 3 here. A full hit of 3 shows a random colour; 1 or 2 occur when fewer
// charges than that were left, and they keep the block's own colour.
void FireWorkBlock::ShowCountEffect(int taken)
{
    const Engine::Vector3 at = BlockPosition(*this);
    const std::string colour = ColourWord();
    if (taken == 1)
        ShowEffectLater(0.f, "daoju_yhx_" + colour + "_01", at);
    else if (taken == 2)
        ShowEffectLater(0.1f, "daoju_yhx_" + colour + "_02", at);
    else
        ShowEffectLater(0.3f, "daoju_yhx_" + ColourWordOf(RandomColour()) + "_03", at);
}

// The state is the level from ComboCounter, which with Init's steps runs from 0 to 2, so Complete
// does not come up through a charge.
void FireWorkBlock::ShowComboEffect(ComboState state, int chain)
{
    const Engine::Vector3 at = BlockPosition(*this);
    const std::string colour = ColourWord();
    switch (state) {
    case ComboState::Low:
        ShowEffectLater(0.f, "daoju_yhx_" + colour + "_01", at);
        break;
    case ComboState::Middle:
        ShowEffectLater(0.1f, "daoju_yhx_" + colour + "_02", at);
        break;
    case ComboState::High: {
        // Shifts each burst by up to half a unit on both axes, so bursts in quick succession do
        // not lie exactly on each other.
        const float dx = RandomSeed::Range(-0.5f, 0.5f);
        const float dy = RandomSeed::Range(-0.5f, 0.5f);
        // Level High is first reached at chain 2, which still uses the block's colour; from chain
        // 3 on the colour is random.
        const std::string word = chain < 3 ? colour : ColourWordOf(RandomColour());
        ShowEffectLater(0.2f, "daoju_yhx_" + word + "_03", at + Engine::Vector3(dx, dy));
        break;
    }
    case ComboState::Complete:
        break;
    }
}

// Runs when the display, not the logical count, reaches 0, so the trails still counted by the
// display have landed first. The raised isStatic keeps the block from being at rest during the
// delay.
void FireWorkBlock::OnChargeComplete()
{
    imageCounter.OnCountFinish = nullptr;
    if (exploded_)
        return;
    ++isStatic;
    std::weak_ptr<CoreEntity> weak = weak_from_this();
    CoroutineManager::DelayToDo(ExplodeDelay, [weak] {
        const auto self = std::static_pointer_cast<FireWorkBlock>(weak.lock());
        if (!self)
            return;
        --self->isStatic;
        // An absolute strike may have set off the block during the delay; Explode then returns at
        // its exploded_ test.
        if (self->square() && self->ChangeState(EntityState::Destroying))
            self->Explode();
    });
}

// exploded_ is tested first, so a second strike does not reach the base step, and the call returns
// true at most once per Init.
bool FireWorkBlock::TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    if (exploded_ || !BaseBlock::TryAbsoluteEliminate(info, result))
        return false;
    Explode();
    return true;
}

// Starts the blast and returns; the strike, the rockets and the removal follow in three nested
// delays. Both ways in, the finished countdown and the absolute strike, meet here.
void FireWorkBlock::Explode()
{
    if (exploded_)
        return;
    // Set before the effects and the strike, so any call that comes back here returns at once, and
    // landing trails and eliminated pieces are ignored from now on.
    exploded_ = true;
    imageCounter.OnCountFinish = nullptr;
    Square* own = square();
    if (!own) {
        StopListening();
        return;
    }
    PlayChargeAnim(PowerLevel::Complete);
    const auto strike = std::make_shared<EliminateInfo>(DestroyType::Explosion, own->HasGrass(), true);
    // Row and column are joined into one list, so a single StripedData drives the rockets in all
    // directions.
    std::vector<StripedSubData> directions = HorStripAction::SplitList(own, StripRange::GetHorRange(*own));
    for (StripedSubData& column : VerStripAction::SplitList(own, StripRange::GetVerRange(*own)))
        directions.push_back(std::move(column));
    const auto cross = std::make_shared<StripedData>(own, std::move(directions));

    // A strong pointer, unlike the other callbacks: the block has to live until the last step
    // removes it from its square. The steps hold the action object in the same way.
    const auto self = std::static_pointer_cast<FireWorkBlock>(shared_from_this());
    const auto steps = std::make_shared<NoProp_NoPropAction>();
    steps->ActionStart();
    ++isStatic; // until the last rocket has flown
    ChangeState(EntityState::Destroying);
    const FireWorkTrailAnimData& timing = BoardContext::Instance().GameAnimationData().fireWorkTrailAnimData;
    // Waits for the length of the explosion clip plus the configured delay before hiding the
    // object and striking its own square. The targets are blocked in this step, ahead of the
    // rockets, which start only after crossRocketGenDelay.
    steps->DelayToDo(
        GetAnimClipLength("hyx_baozha") + timing.destorySelfDelay, [self, steps, strike, cross, own] {
            if (Engine::GameObject* object = self->sceneObject())
                object->SetActive(false);
            own->Eliminate(strike);
            for (Square* target : cross->AllTargets())
                target->SetBlocker(true);
            own->SetBlocker(true);
            self->imageCounter.HideNum();
            const FireWorkTrailAnimData& rockets
                = BoardContext::Instance().GameAnimationData().fireWorkTrailAnimData;
            steps->DelayToDo(rockets.crossRocketGenDelay, [self, steps, strike, cross, own] {
                AudioManager::Instance().PlayOneShot("RocketExplosion1");
                const std::string colour = self->ColourWord();
                const float longest = StripedDrill::ExecuteEffect(*steps, "daoju_yhx_pusui_" + colour, own,
                    *cross, strike, 0.f, "daoju_yhx_dange_" + colour);
                // The longest rocket time decides when the block leaves, its square is unblocked
                // and the action started above is finished.
                steps->DelayToDo(longest, [self, steps, own] {
                    --self->isStatic;
                    if (Engine::GameObject* object = self->sceneObject())
                        object->SetActive(true);
                    self->DestorySelfFromSquare();
                    own->SetBlocker(false);
                    steps->ActionFinish();
                });
            });
        });
    // Runs in this same call rather than in a delayed step, so it does not wait for the explosion
    // clip.
    if (strike->IsSpread)
        own->SetGrass();
    StopListening();
}

} // namespace MatchCore
