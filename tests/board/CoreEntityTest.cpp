/*
 * Checks the behaviour shared by board entities: state changes, animation clips, renderer orders,
 * score and goal messages, and leaving a square. Most tests call Make, which builds a small scene
 * object with an animation, binds an entity to it and initialises it; the entity then starts its
 * idle clip and joins the board's fixed step and listeners. Clips are followed through the
 * fixture's pointer to the animation, while scores and goals are read from the message bus. Time
 * moves only when a test steps it, so a clip's end can be pinned to a frame.
 */
#include "board/entity/CoreEntity.hpp"

#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Container.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/goals/DoLevelTargetArgs.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/pool/CoreObject.hpp"
#include "board/score/EliminateScoreArgs.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "frame/events/Native/GameEvent.hpp"

#include "support/BoardModelSupport.hpp"

#include "engine/scene/Layers.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

using Piece = BoardTest::TestEntity<EntityType::Fairy>;
using Blocker = BoardTest::TestEntity<EntityType::Block>;

class CoreEntityTest : public BoardTest::BoardFixture {
protected:
    // An entity with a scene object "Red" > "Tween" > "TweenAnimator" carrying a legacy animation
    // with an idle loop, a looping "hide" and 0.1 s clips for the rest it is asked to play here.
    template <class T> std::shared_ptr<T> Make(int id = 1)
    {
        auto& scene = Engine::SceneGraph::Instance();
        Engine::GameObject* root = scene.CreateGameObject("Red");
        root->AddComponent<BaseEffect>();
        CoreObject* object = root->AddComponent<CoreObject>();
        Engine::GameObject* tween = scene.CreateGameObject("Tween", root);
        // A deliberate offset, so the init test can see that initialising moves this node back to
        // zero.
        tween->transform().SetLocalPosition({ 0.3f, 0.f, 0.f });
        clips = scene.CreateGameObject("TweenAnimator", tween)->AddComponent<Engine::Animation>();
        // Only these names exist. Tests ask for "die" and "generated" precisely because the
        // animation has no such clips.
        for (const auto& [name, length, loop] : { std::tuple { "idle", 1.f, true }, { "hide", 0.5f, true },
                 { "tip_right", 0.1f, false }, { "invalid_switch_up", 0.1f, false },
                 { "slant_right_start", 0.1f, false }, { "slant_right_end", 0.1f, false } })
            clips->AddClip({ name, length, loop, {} });
        auto entity = std::make_shared<T>();
        // The scene object has to be set before InitCoreEntity, which looks up the tween nodes in
        // it and starts the idle clip.
        entity->SetCoreObject(object);
        entity->InitCoreEntity(id, nullptr);
        return entity;
    }

    // Belongs to the entity made last. A second Make points it at the new animation, so checks on
    // an earlier entity have to come before that.
    Engine::Animation* clips = nullptr;
};

// The values fit (order + 1) * 10 for orders 0 to 4: order 0 gives 10 and order 4 gives 50. Orders
// outside that range, here 5 and -1, give 0.
TEST(SortingOrderTest, LayersSortTenApartOthersAtZero)
{
    EXPECT_EQ(MatchGlobalData::GetSortingOrderByOrder(0), 10);
    EXPECT_EQ(MatchGlobalData::GetSortingOrderByOrder(4), 50);
    EXPECT_EQ(MatchGlobalData::GetSortingOrderByOrder(5), 0);
    EXPECT_EQ(MatchGlobalData::GetSortingOrderByOrder(-1), 0);
}

// Falling and Switching exclude each other, and Destroying can't be left again, not even through
// ResetState.
TEST_F(CoreEntityTest, StateRules)
{
    // after is the state the entity ends in; when it differs from to, the change was refused.
    struct Case {
        EntityState from;
        EntityState to;
        EntityState after;
    };
    // Switching to Falling is refused, but Switching to Idle and Idle to Falling both pass, so a
    // switched piece has to become idle before it falls.
    const Case cases[] = {
        { EntityState::Falling, EntityState::Switching, EntityState::Falling },
        { EntityState::Idle, EntityState::Switching, EntityState::Switching },
        { EntityState::Switching, EntityState::Falling, EntityState::Switching },
        { EntityState::Idle, EntityState::Falling, EntityState::Falling },
        { EntityState::Switching, EntityState::Idle, EntityState::Idle },
        { EntityState::Destroying, EntityState::Idle, EntityState::Destroying },
        { EntityState::Destroying, EntityState::Generating, EntityState::Destroying },
        { EntityState::Falling, EntityState::Destroying, EntityState::Destroying },
    };
    for (const Case& c : cases) {
        // A new piece for each row, since one that reached Destroying could not be brought back to
        // the next starting state.
        Piece piece;
        piece.ChangeState(c.from);
        // The expected return value comes from the row: Falling to Switching ends in Falling, so
        // false; Idle to Falling ends in Falling, so true.
        EXPECT_EQ(piece.ChangeState(c.to), c.after == c.to);
        EXPECT_EQ(piece.CurState(), c.after) << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to);
    }

    Piece piece;
    // A piece in Unchaining can still be matched and destroyed but doesn't move: neither a switch
    // nor a fall is allowed.
    piece.ChangeState(EntityState::Unchaining);
    EXPECT_TRUE(piece.CanDestroy());
    EXPECT_TRUE(piece.CanMatch());
    EXPECT_FALSE(piece.CanSwitch());
    EXPECT_FALSE(piece.CanFall());
    piece.ChangeState(EntityState::Destroying);
    piece.ResetState();
    EXPECT_EQ(piece.CurState(), EntityState::Destroying);
}

// Initialising enters the entity in two places, the fixed-step event and the field listeners.
// Relase has to take it out of both, or a released entity would still be stepped or notified.
TEST_F(CoreEntityTest, InitFindsChildrenJoinsTheStepAndTheListenersRelaseLeavesBoth)
{
    auto piece = Make<Piece>();
    BoardContext& context = BoardContext::Instance();
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(piece->CodeTweenerTrans(), nullptr);
    EXPECT_EQ(piece->CodeTweenerTrans()->localPosition(), Engine::Vector3 {}); // reset
    EXPECT_EQ(piece->AnimatorTweenerTrans()->gameObject().name(), "TweenAnimator");
    EXPECT_TRUE(clips->IsPlaying("idle"));
    EXPECT_FLOAT_EQ(piece->GetAnimClipLength("hide"), 0.5f);
    // A clip the animation doesn't have reports a length of zero.
    EXPECT_EQ(piece->GetAnimClipLength("die"), 0.f);
    EXPECT_EQ(piece->Order(), 2);
    EXPECT_EQ(context.FieldListeners().size(), 1u);

    // The event is invoked by hand, so each call is exactly one step: two calls give 2, and the
    // call after Relase leaves it at 2.
    context.onFixedUpdateEvent.Invoke();
    context.onFixedUpdateEvent.Invoke();
    EXPECT_EQ(piece->steps, 2);

    piece->Relase();
    context.onFixedUpdateEvent.Invoke();
    EXPECT_EQ(piece->steps, 2);
    EXPECT_TRUE(context.FieldListeners().empty());
    EXPECT_EQ(context.onFixedUpdateEvent.Count(), 0u);
}

// The callback and the return to idle come together, when the clip's length has passed, and the
// callback runs once.
TEST_F(CoreEntityTest, AClipCallsBackAfterItsLengthAndReturnsToIdle)
{
    auto piece = Make<Piece>();
    int called = 0;
    piece->PlayTipAnim({ -1.f, 0.f }, [&] { ++called; });
    EXPECT_TRUE(clips->IsPlaying("tip_right"));
    // Four frames fall short of the 0.1 s clip and the fifth reaches its end. This depends on the
    // step length of the fixture, so changing either means counting again.
    StepFrames(4);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(clips->IsPlaying("tip_right"));
    StepFrames(1);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(clips->IsPlaying("idle"));
    StepSeconds(1.0);
    EXPECT_EQ(called, 1);
}

// The wait covers four lengths of the 0.5 s clip. Had a return to idle been planned after one
// length, idle would be playing by now.
TEST_F(CoreEntityTest, ALoopingClipNeverReturnsToIdle)
{
    auto piece = Make<Piece>();
    piece->PlayHideAnim(true);
    StepSeconds(2.0);
    EXPECT_TRUE(clips->IsPlaying("hide"));
}

// The tip clip has planned a return to idle after 0.1 s. If the next clip didn't cancel it, idle
// would cut into the hide loop during the half second below.
TEST_F(CoreEntityTest, ANewClipCancelsThePendingReturnToIdle)
{
    auto piece = Make<Piece>();
    piece->PlayTipAnim({ -1.f, 0.f }, {});
    StepFrames(2);
    piece->PlayHideAnim(true);
    StepSeconds(0.5);
    EXPECT_TRUE(clips->IsPlaying("hide"));
}

// Relase has to drop the planned return too, so that nothing starts a clip on an entity that has
// been given up.
TEST_F(CoreEntityTest, ReleaseCancelsThePendingReturnToIdle)
{
    auto piece = Make<Piece>();
    piece->PlayTipAnim({ -1.f, 0.f }, {});
    piece->Relase();
    StepSeconds(0.5);
    EXPECT_FALSE(clips->isPlaying()); // the tip clip ended and nothing followed
}

// Requests can be dropped by the kind of entity, the direction, the clip already playing, an
// unknown clip name or an inactive object. In each case the current clip is left alone.
TEST_F(CoreEntityTest, ClipRequestsThatPlayNothing)
{
    auto blocker = Make<Blocker>();
    int called = 0;
    // A blocker has no tip animation: the request is dropped together with its callback, so a
    // caller can't count on being called back.
    blocker->PlayTipAnim({ -1.f, 0.f }, [&] { ++called; });
    EXPECT_TRUE(clips->IsPlaying("idle"));
    StepSeconds(0.5);
    EXPECT_EQ(called, 0);

    auto piece = Make<Piece>();
    // A diagonal direction has no forbidden-switch clip, so idle runs on; Up has one and replaces
    // idle.
    piece->PlaySwitchForbiddenAnim(Direction::UpLeft, true);
    EXPECT_TRUE(clips->IsPlaying("idle"));
    piece->PlaySwitchForbiddenAnim(Direction::Up, true);
    EXPECT_TRUE(clips->IsPlaying("invalid_switch_up"));
    // Hide replaces the running switch clip, whereas the forbidden-switch clip starts only from
    // idle. That is why the next request changes nothing.
    piece->PlayHideAnim(false);
    piece->PlaySwitchForbiddenAnim(Direction::Up, true); // another clip than idle plays
    EXPECT_TRUE(clips->IsPlaying("hide"));

    // An unknown clip logs an error with the clip's and the object's name and doesn't stop the one
    // playing.
    TestSupport::LogCapture log;
    piece->PlayAnim("generated");
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "generated 动画缺失 ， gamobjec = Red" }));
    EXPECT_TRUE(clips->IsPlaying("hide"));

    // While the object is inactive the request is ignored, not kept for later: idle still isn't
    // playing once the object is active again.
    piece->sceneObject()->SetActive(false);
    piece->PlayAnim("idle");
    piece->sceneObject()->SetActive(true);
    EXPECT_FALSE(clips->IsPlaying("idle"));
}

// A sideways fall starts a slide clip, and ending the fall plays the matching end clip and clears
// the stored direction.
TEST_F(CoreEntityTest, SlideClipsFollowTheSidewaysDirectionAndEndWithTheFall)
{
    auto piece = Make<Piece>();
    piece->ChangeState(EntityState::Falling);
    piece->OnHorizontalVelocityChanged({ 1, 0 });
    EXPECT_TRUE(clips->IsPlaying("slant_right_start"));
    // Moves the clip's time past zero. A restart on the repeated velocity would set it back, and
    // the check below would fail.
    StepFrames(1);
    piece->OnHorizontalVelocityChanged({ 1, 0 }); // no change: the clip runs on
    EXPECT_GT(clips->time(), 0.f);
    piece->StopFall();
    EXPECT_TRUE(clips->IsPlaying("slant_right_end"));
    EXPECT_EQ(piece->CurState(), EntityState::Idle);
    EXPECT_EQ(piece->currentHorAnimDirection(), (Vector2Int { 0, 0 }));
    // The direction is already zero, so there is no slide left to end and the entity goes straight
    // to idle, even though the end clip has just begun.
    piece->StopFall();
    EXPECT_TRUE(clips->IsPlaying("idle"));
}

// Orders are handed out one by one from the given start: 30 for the root and 31 for the icon below
// it.
TEST_F(CoreEntityTest, RenderersTakeConsecutiveOrdersThatCanBeShiftedAndRestored)
{
    auto piece = Make<Piece>();
    Engine::GameObject* root = piece->sceneObject();
    auto* back = root->AddComponent<Engine::SpriteRenderer>();
    Engine::GameObject* icon = Engine::SceneGraph::Instance().CreateGameObject(
        "Icon", &piece->AnimatorTweenerTrans()->gameObject());
    icon->SetActive(false); // inactive renderers count too
    auto* front = icon->AddComponent<Engine::SpriteRenderer>();

    piece->SetRendererOrder(30);
    EXPECT_EQ(back->sortingOrder(), 30);
    EXPECT_EQ(front->sortingOrder(), 31);
    // Stores the present orders, which ResetRenderer brings back later. It has to come before the
    // shift: 30 and 31 become 201 and 202, and the stored pair is restored at the end.
    piece->SetOrginalRendererSortOrders();
    piece->AddRendererSortOrder(171);
    EXPECT_EQ(back->sortingOrder(), 201);
    EXPECT_EQ(front->sortingOrder(), 202);
    piece->ResetRenderer();
    EXPECT_EQ(back->sortingOrder(), 30);
    EXPECT_EQ(front->sortingOrder(), 31);
}

// A renderer on the Effect layer gets one fixed order and uses up no number, so the icon gets 30
// and not 31. The later shift leaves the effect alone as well.
TEST_F(CoreEntityTest, RenderersOnTheEffectLayerDrawAtTheEffectOrderOutsideTheCount)
{
    auto piece = Make<Piece>();
    Engine::GameObject* root = piece->sceneObject();
    Engine::GameObject* glow = Engine::SceneGraph::Instance().CreateGameObject("Glow", root);
    // Set before SetRendererOrder, which goes by the layer to decide which renderers it counts.
    glow->SetLayer(Engine::Layers::NameToLayer("Effect"));
    auto* effect = glow->AddComponent<Engine::SpriteRenderer>();
    Engine::GameObject* icon = Engine::SceneGraph::Instance().CreateGameObject("Icon", root);
    auto* front = icon->AddComponent<Engine::SpriteRenderer>();

    piece->SetRendererOrder(30);
    EXPECT_EQ(effect->sortingOrder(), MatchGlobalData::SortingOrder_Effect);
    EXPECT_EQ(front->sortingOrder(), 30);
    piece->AddRendererSortOrder(171);
    EXPECT_EQ(effect->sortingOrder(), MatchGlobalData::SortingOrder_Effect);
}

// The destroy type picks the ratio: Normal and Explosion have their own, and Absolute falls under
// OtherType.
TEST_F(CoreEntityTest, ScoreMessageIsWeighedByTheDestroyType)
{
    std::vector<ScoreCalculateRatioType> sent;
    Engine::MessageBus::Instance().AddListener<EliminateScoreArgs>(Native::GameEvent::GetEliminateScore,
        [&](const EliminateScoreArgs& args) { sent.push_back(args.calRatioType); });
    auto piece = std::make_shared<Piece>();
    // A null info is accepted and weighed like a Normal strike, hence two normal ratios at the
    // head of the expected list.
    piece->SendEliminateScoreMessage(nullptr);
    piece->SendEliminateScoreMessage(std::make_shared<EliminateInfo>(DestroyType::Normal, false, true));
    piece->SendEliminateScoreMessage(std::make_shared<EliminateInfo>(DestroyType::Explosion, false, true));
    piece->SendEliminateScoreMessage(std::make_shared<EliminateInfo>(DestroyType::Absolute, false, true));
    EXPECT_EQ(sent,
        (std::vector<ScoreCalculateRatioType> { ScoreCalculateRatioType::NormalEliminateType,
            ScoreCalculateRatioType::NormalEliminateType, ScoreCalculateRatioType::ExplosionEliminateType,
            ScoreCalculateRatioType::OtherType }));
}

// DoTarget lowers the goal count and sends its message only in the Playing state; in PreWin it
// does neither.
TEST_F(CoreEntityTest, DoTargetCountsOnlyWhilePlaying)
{
    BoardContext& context = BoardContext::Instance();
    Field field;
    Data::FieldData data;
    // Goal type 1 with a count of 3, which the counter reports below as three Red to go.
    data.LevelTargetDatas = { { 1, 3 } };
    field.InitField(data, 0);
    // The goals have to be registered and the field made current before DoTarget runs, since the
    // count it lowers is kept per field.
    context.LevelTargetCounter().AddTargetCounter(field);
    context.SetCurrentField(&field);
    std::vector<DoLevelTargetArgs> sent;
    Engine::MessageBus::Instance().AddListener<DoLevelTargetArgs>(
        Native::GameEvent::UpdateLevelTarget, [&](const DoLevelTargetArgs& args) { sent.push_back(args); });

    auto piece = Make<Piece>();
    piece->SetGoal(LevelTargetType::Red);
    context.SetGameState(GameState::PreWin);
    piece->DoTarget(true);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(context.LevelTargetCounter().GetCurrentFieldCount(field, LevelTargetType::Red), 3);

    context.SetGameState(GameState::Playing);
    // The same call now counts: 3 goes down to 2 and a single message is sent, carrying the true
    // passed here as useAnim.
    piece->DoTarget(true);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].levelTargetType, static_cast<int>(LevelTargetType::Red));
    EXPECT_TRUE(sent[0].useAnim);
    EXPECT_FALSE(sent[0].AddCount);
    EXPECT_EQ(context.LevelTargetCounter().GetCurrentFieldCount(field, LevelTargetType::Red), 2);
}

// Leaving a square clears the layer only if it still holds the leaving entity. Otherwise a late
// call from one piece would remove another that has taken its place.
TEST_F(CoreEntityTest, DestorySelfFromSquareEmptiesOnlyItsOwnLayer)
{
    Container container;
    // The container takes ownership of the square, so the reference below is valid only while the
    // container lives.
    container.Init(1, 1, 0, 0, nullptr, std::make_unique<Square>());
    Square& square = *container.Square();
    auto first = Make<Piece>(1);
    auto second = Make<Piece>(2);
    square.SetEntity(2, first, true);
    EXPECT_EQ(first->square(), &square);

    // Sets only the link from the piece to the square; layer 2 of the square still holds first.
    second->SetSquare(&square);
    second->DestorySelfFromSquare(); // layer 2 holds another entity
    EXPECT_EQ(square.GetEntityByIndex(2), first);

    first->DestorySelfFromSquare();
    EXPECT_EQ(square.GetEntityByIndex(2), nullptr);
    // Both pieces have left the listeners, including second, which never stood in the layer:
    // leaving releases the entity either way.
    EXPECT_TRUE(BoardContext::Instance().FieldListeners().empty());
}

} // namespace
