/*
 * Follows pooled board objects through their life: taken by key, handed back, taken again, and
 * finally destroyed. A pool lists objects in use in spawnObjects and waiting ones in
 * disspawnObjects; handing an object back moves it across and puts its layer objects on kUnrender.
 * The next request for the same key takes a waiting object before a new one is made. Every case
 * reaches the one shared manager through the fixture's pools reference, and a key's template has
 * to be written before that key is first requested.
 */
#include "board/pool/ObjectPoolManager.hpp"

#include "board/pool/BaseEffect.hpp"
#include "board/pool/CoreObject.hpp"
#include "board/pool/ObjectTool.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/anim/ParticleSystem.hpp"
#include "engine/anim/TrailRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Layers.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/Tween.hpp"
#include "frame/data/GameDataManager.hpp"

#include "support/BoardModelSupport.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

constexpr const char* kKey = "MatchCorePrefabs/Fairy/RedFairy";

class ObjectPoolTest : public BoardTest::BoardFixture {
protected:
    // The template has to exist before a case asks for kKey; a key without one gives null and an
    // error, as FailuresAreLogged shows.
    ObjectPoolTest() { WriteBoardTemplate(kKey); }

    ObjectPoolManager& pools = ObjectPoolManager::Instance();

    // Reads the current layer of every listed object in list order, so one comparison checks both
    // how many there are and that each of them was switched.
    static std::vector<int> Layers(const BaseEffect& effect)
    {
        std::vector<int> layers;
        for (const auto& ref : effect.layerObjects())
            layers.push_back(ref->layer());
        return layers;
    }
};

TEST_F(ObjectPoolTest, TakeHandBackTakeAgainGivesTheSameObjectHiddenInBetween)
{
    // Folder and name come separately and are joined into the pool key, so this call and
    // GetPool(kKey) further down address the same pool.
    BaseEffect* first = ObjectTool::GetPooledObject("MatchCorePrefabs/Fairy/", "RedFairy");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pools.PoolCount(), 1u);
    EXPECT_EQ(first->key(), kKey);
    ASSERT_EQ(first->layerObjects().size(), 2u);
    EXPECT_EQ(Layers(*first), (std::vector<int> { Engine::Layers::kItem, Engine::Layers::kItem }));
    ASSERT_NE(first->gameObject().GetComponent<CoreObject>(), nullptr);
    EXPECT_EQ(first->gameObject().GetComponent<CoreObject>()->baseEffect(), first);

    // The object is handed back through its own CoreObject, which knows its effect through
    // baseEffect(); the caller names neither the pool nor the key.
    first->gameObject().GetComponent<CoreObject>()->Relase();
    EXPECT_EQ(Layers(*first), (std::vector<int> { Engine::Layers::kUnrender, Engine::Layers::kUnrender }));
    EXPECT_TRUE(first->gameObject().activeSelf()); // hidden by layer, never deactivated
    const BaseObjectPool* pool = pools.GetPool(kKey);
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(pool->spawnObjects().empty());
    EXPECT_EQ(pool->disspawnObjects().size(), 1u);
    // A waiting object hangs under its pool's root instead of staying where it was last used.
    EXPECT_EQ(first->transform().parent(), &pool->baseObjectsRoot()->transform());

    BaseEffect* again = ObjectTool::GetPooledObject("MatchCorePrefabs/Fairy/", "RedFairy");
    EXPECT_EQ(again, first);
    EXPECT_EQ(Layers(*again), (std::vector<int> { Engine::Layers::kItem, Engine::Layers::kItem }));
    EXPECT_EQ(pools.PoolCount(), 1u);
}

TEST_F(ObjectPoolTest, WaitingObjectsComeBackInOrderBeforeANewOneIsMade)
{
    BaseEffect* a = pools.GetObject(kKey);
    BaseEffect* b = pools.GetObject(kKey);
    ASSERT_NE(a, b);
    // Objects are reused first in, first out. After these three calls a is still ahead of b:
    // hiding a twice neither adds a second entry, which could give the same object to two users,
    // nor moves it to the back.
    pools.HideObject(a);
    pools.HideObject(b);
    pools.HideObject(a); // twice: hidden again, waiting once
    EXPECT_EQ(pools.GetPool(kKey)->disspawnObjects().size(), 2u);
    EXPECT_EQ(pools.GetObject(kKey), a);
    EXPECT_EQ(pools.GetObject(kKey), b);
    BaseEffect* c = pools.GetObject(kKey);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_EQ(pools.GetPool(kKey)->spawnObjects().size(), 3u);
}

TEST_F(ObjectPoolTest, NothingIsDestroyedWhileObjectsCirculate)
{
    BaseEffect* effect = pools.GetObject(kKey);
    StepFrames(1);
    // The count has to match exactly after 20 rounds. If every round left one extra object behind,
    // it would end 20 higher.
    const std::size_t objects = Engine::SceneGraph::Instance().ObjectCount();
    for (int i = 0; i < 20; ++i) {
        pools.HideObject(effect);
        effect = pools.GetObject(kKey);
        StepFrames(1);
    }
    EXPECT_EQ(Engine::SceneGraph::Instance().ObjectCount(), objects);
}

TEST_F(ObjectPoolTest, HideAllThenDestroyAll)
{
    WriteBoardTemplate("MatchCorePrefabs/Square/Square");
    BaseEffect* piece = pools.GetObject(kKey);
    pools.GetObject("MatchCorePrefabs/Square/Square");
    pools.HideAllObject();
    EXPECT_TRUE(pools.GetPool(kKey)->spawnObjects().empty());
    EXPECT_TRUE(pools.GetPool("MatchCorePrefabs/Square/Square")->spawnObjects().empty());
    EXPECT_EQ(piece->layerObjects().front()->layer(), Engine::Layers::kUnrender);

    // Taken before the destruction because the reference turns false once its object is gone,
    // while the plain piece pointer must not be used after DestroyAllObject.
    Engine::ObjectRef pieceObject = &piece->gameObject();
    pools.DestroyAllObject();
    EXPECT_EQ(pools.PoolCount(), 0u);
    // Whether the object is gone is checked only after a frame has passed, here and in the Init
    // case below.
    StepFrames(1);
    EXPECT_FALSE(pieceObject);
    // Destroying everything leaves the manager usable: the next request builds the pool for the
    // key again.
    EXPECT_NE(pools.GetObject(kKey), nullptr);
    EXPECT_EQ(pools.PoolCount(), 1u);
}

TEST_F(ObjectPoolTest, InitPlaysTheVisualsAndRelaseStopsThem)
{
    // Neither the particles nor the clip starts by itself, so playing after Init is Init's doing.
    // Both loop, so they don't run out before the hide that has to stop them.
    WriteAsset("MatchCoreEffects/Burst.json", R"({
        "components": [{"type": "BaseEffect", "autoRelase": false, "layerObjects": [""]},
                       {"type": "SpriteRenderer", "sortingOrder": 5}],
        "children": [
            {"name": "Sparks", "components": [{"type": "ParticleSystem", "loop": true, "playOnAwake": false,
                                               "sortingOrder": 8}]},
            {"name": "Tail", "components": [{"type": "TrailRenderer", "sortingOrder": 6}]},
            {"name": "Clip", "components": [{"type": "Animation", "clip": "spin", "playAutomatically": false,
                                             "clips": [{"name": "spin", "length": 1, "loop": true}]}]}]
    })");
    BaseEffect* effect = pools.GetObject("MatchCoreEffects/Burst");
    ASSERT_NE(effect, nullptr);
    auto* particles = effect->gameObject().GetComponentInChildren<Engine::ParticleSystem>();
    auto* animation = effect->gameObject().GetComponentInChildren<Engine::Animation>();
    ASSERT_NE(particles, nullptr);
    ASSERT_NE(animation, nullptr);
    effect->Init(-1, 0);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_TRUE(animation->IsPlaying("spin"));

    // The sprite, trail and particles start at 5, 6 and 8. Moving the lowest to 600 adds 595 to
    // each, giving 600, 601 and 603.
    effect->SetRendererOrder(600); // the lowest lands on 600, the offsets stay
    EXPECT_EQ(effect->gameObject().GetComponent<Engine::SpriteRenderer>()->sortingOrder(), 600);
    EXPECT_EQ(particles->sortingOrder(), 603);
    EXPECT_EQ(effect->gameObject().GetComponentInChildren<Engine::TrailRenderer>()->sortingOrder(), 601);

    // The move lasts a second and is still running when the effect is hidden. Hiding has to end
    // it, or the waiting object would drift toward x = 5 during the frames stepped below.
    auto move = Engine::DOMove(effect->transform(), { 5.f, 0.f, 0.f }, 1.f);
    pools.HideObject(effect);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_FALSE(animation->enabled());
    EXPECT_FALSE(animation->isPlaying());
    StepFrames(5);
    EXPECT_EQ(effect->transform().position(), Engine::Vector3 {});

    // The component pointers from the first take are still used here, which works because the pool
    // returns the same object. Hiding left the animation disabled, so Init has to enable it again
    // as well as restart the visuals.
    effect = pools.GetObject("MatchCoreEffects/Burst");
    effect->Init(-1, 0);
    EXPECT_TRUE(animation->enabled());
    EXPECT_TRUE(particles->isPlaying());
}

TEST_F(ObjectPoolTest, FailuresAreLogged)
{
    TestSupport::LogCapture log;
    EXPECT_EQ(pools.GetObject("MatchCorePrefabs/Fairy/NoSuchFairy"), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "MatchCorePrefabs/Fairy/NoSuchFairy 未找到该预制体" }));
    EXPECT_EQ(pools.GetObject("MatchCorePrefabs/Fairy/redfairy"), nullptr); // keys keep their case

    // An effect added by hand belongs to no pool, so it can't be handed back; the error names its
    // game object.
    Engine::GameObject* stray = Engine::SceneGraph::Instance().CreateGameObject("Stray");
    BaseEffect* strayEffect = stray->AddComponent<BaseEffect>();
    pools.HideObject(strayEffect);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "Stray 没在Pool中,无法回收" }));
    // Null has to be accepted without a crash; no message is checked for it.
    pools.HideObject(nullptr);

    // This template loads but carries no BaseEffect, so the request still ends in null, and both
    // messages are expected for it.
    WriteAsset("MatchCorePrefabs/Fairy/Bare.json", R"({"components": [{"type": "CoreObject"}]})");
    EXPECT_EQ(pools.GetObject("MatchCorePrefabs/Fairy/Bare"), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "上未找到BaseEffect组件" }));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "MatchCorePrefabs/Fairy/Bare", "no BaseEffect" }));
}

TEST_F(ObjectPoolTest, InitFillsOnePoolPerTableRowWithOneWaitingObject)
{
    WriteBoardTemplate("MatchCorePrefabs/Square/Square");
    // The count column (4 and 81) doesn't set how many objects Init makes: each pool starts with a
    // single waiting one.
    GameDataModule::GameDataManager::CacheDataSet("ObjectPoolDataSet", R"({"ObjectPoolDataList": [
        {"id": 1, "path": "MatchCorePrefabs/Fairy/", "name": "RedFairy", "count": 4},
        {"id": 2, "path": "MatchCorePrefabs/Square/", "name": "Square", "count": 81}]})");
    // Left in use across Init on purpose, to show that Init clears earlier pools even when their
    // objects were never handed back.
    BaseEffect* before = pools.GetObject(kKey);
    Engine::ObjectRef beforeObject = &before->gameObject();
    int finished = 0;
    // The callback has run by the time Init returns, since the counter is read with no frame in
    // between.
    pools.Init([&] { ++finished; });
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(pools.PoolCount(), 2u);
    for (const char* key : { kKey, "MatchCorePrefabs/Square/Square" }) {
        const BaseObjectPool* pool = pools.GetPool(key);
        ASSERT_NE(pool, nullptr) << key;
        EXPECT_TRUE(pool->spawnObjects().empty());
        ASSERT_EQ(pool->disspawnObjects().size(), 1u);
        EXPECT_EQ(pool->baseObjectsRoot()->transform().parent()->gameObject().name(), "ObjectPoolRoot");
        EXPECT_EQ(pool->disspawnObjects()[0]->layerObjects()[0]->layer(), Engine::Layers::kUnrender);
    }
    StepFrames(1);
    EXPECT_FALSE(beforeObject); // what an earlier Init left is destroyed, not orphaned
}

TEST_F(ObjectPoolTest, InitWithoutATableStillFinishes)
{
    TestSupport::LogCapture log;
    int finished = 0;
    // No table is cached here. Init must still call back exactly once, or code waiting for it
    // would never go on.
    pools.Init([&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(pools.PoolCount(), 0u);
}

} // namespace
