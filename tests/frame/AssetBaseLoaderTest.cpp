/*
 * Exercises a loader that keeps two separate tables by key: shared assets, and pools of game
 * objects built from templates. The fixture and the tests write files into a temporary asset
 * folder, ask for them by a key without its extension, and compare the result with the table entry
 * and the error log. Direct loads answer within the call, while async loads of uncached keys need
 * a frame, so those tests step the engine before they look. Stepping also lets destroyed instances
 * go before a reference to them is checked.
 */
#include "frame/assets/AssetBaseLoader.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/PngFile.hpp"
#include "engine/render/SpriteAtlas.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/templates/ObjectTemplate.hpp"
#include "frame/assets/LoaderViaResource.hpp"
#include "frame/assets/TextAsset.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Template = const Engine::ObjectTemplate;

constexpr const char* kTip = "UIPrefabs/Tip";
constexpr const char* kField = "MatchCorePrefabs/Field";
constexpr const char* kLevel = "MatchCoreJsonDatas/Level1";

class AssetBaseLoaderTest : public TestSupport::EngineFixture {
protected:
    AssetBaseLoaderTest()
        : EngineFixture(TestSupport::TempAssets::Yes)
    {
        // The template files differ on purpose: Tip names itself, while Field has only a child, so
        // the name "Field" that tests expect must come from the last part of its key.
        WriteAsset("UIPrefabs/Tip.json", R"({ "name": "Tip" })");
        WriteAsset("MatchCorePrefabs/Field.json", R"({ "children": [ { "name": "Grid" } ] })");
        WriteAsset("MatchCoreJsonDatas/Level1.json", R"({ "id": 1 })");
    }

    // Matches a fragment of an error line, so a bare key also finds a longer message such as
    // "Asset Error: " followed by that key.
    bool Logged(std::string_view part) const { return log.Has(Engine::LogType::Error, { part }); }

    static bool Holds(const std::vector<Engine::ObjectRef>& list, Engine::GameObject* obj)
    {
        return std::find(list.begin(), list.end(), Engine::ObjectRef(obj)) != list.end();
    }

    // Declared before the loader, so it is destroyed after it and is still in place while the
    // loader's destructor runs.
    TestSupport::LogCapture log;
    LoaderViaResource loader;
};

TEST_F(AssetBaseLoaderTest, AssetIsCachedByKeyAndAMissingOneIsLoggedAndRetried)
{
    auto first = loader.LoadAsset<TextAsset>(kLevel);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, R"({ "id": 1 })");

    // The file now differs from the cached text, so getting the same pointer back shows that the
    // key alone decides a hit.
    WriteAsset("MatchCoreJsonDatas/Level1.json", R"({ "id": 2 })");
    EXPECT_EQ(loader.LoadAsset<TextAsset>(kLevel), first) << "a cache hit reads nothing";

    EXPECT_FALSE(loader.LoadAsset<TextAsset>("MatchCoreJsonDatas/Level2"));
    EXPECT_TRUE(Logged("MatchCoreJsonDatas/Level2"));
    EXPECT_FALSE(loader.GetResourceContainer("MatchCoreJsonDatas/Level2")) << "a miss is not cached";
    // The same key succeeds once its file exists, which works only because the failed load left no
    // entry behind.
    WriteAsset("MatchCoreJsonDatas/Level2.json", "{}");
    EXPECT_TRUE(loader.LoadAsset<TextAsset>("MatchCoreJsonDatas/Level2"));

    // A key that climbs out of the asset folder ends like a miss: no asset, and an error that
    // names the key.
    EXPECT_FALSE(loader.LoadAsset<TextAsset>("../outside"));
    EXPECT_TRUE(Logged("../outside"));
}

TEST_F(AssetBaseLoaderTest, KeyHoldingAnotherKindYieldsNoneAndKeepsItsAsset)
{
    // Tip.json is also a valid template, so the refusals below come from the kind already cached
    // under the key and not from the file's content.
    auto text = loader.LoadAsset<TextAsset>(kTip);
    ASSERT_TRUE(text);
    EXPECT_FALSE(loader.LoadAsset<Template>(kTip));
    EXPECT_TRUE(Logged(std::string(kTip) + "\" is not a template"));
    EXPECT_FALSE(loader.LoadAsset<Engine::AudioClip>(kTip));
    // A refused request must not evict or replace the entry, or holders of the first asset would
    // stop sharing it with later callers.
    EXPECT_EQ(loader.LoadAsset<TextAsset>(kTip), text);
}

TEST_F(AssetBaseLoaderTest, SoundsAtlasesAndTemplatesLoadAsAssets)
{
    // The atlas key drops the whole ".atlas.json" ending, and the page file is found beside it
    // through the name listed in "pages".
    WriteAsset("MatchCoreAtlas/MatchCoreAtlas_Core.atlas.json", R"({ "name": "MatchCoreAtlas_Core",
        "pages": [ { "file": "MatchCoreAtlas_Core_0.png", "width": 2, "height": 2 } ],
        "sprites": [ { "name": "MatchCoreAtlas_Core-hong", "width": 2, "height": 2 } ] })");
    // Four pixels fill the 2 x 2 page, matching the width and height that the atlas file declares.
    Engine::Image page { 2, 2, std::vector<Engine::Image::Pixel>(4) };
    ASSERT_TRUE(Engine::PngFile::Save(page, assetsDir() / "MatchCoreAtlas/MatchCoreAtlas_Core_0.png"));
    auto atlas = loader.LoadAsset<Engine::SpriteAtlas>("MatchCoreAtlas/MatchCoreAtlas_Core");
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->GetSprite("MatchCoreAtlas_Core-hong"));
    EXPECT_FALSE(loader.LoadAsset<Engine::SpriteAtlas>("MatchCoreAtlas/Missing"));
    EXPECT_TRUE(Logged("MatchCoreAtlas/Missing"));

    // Four bytes are no complete sound, yet the clip loads, so this checks only the lookup and the
    // name taken from the key's last part.
    WriteAsset("Sounds/Drop.wav", "RIFF");
    auto clip = loader.LoadAsset<Engine::AudioClip>("Sounds/Drop");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "Drop");
    EXPECT_FALSE(loader.LoadAsset<Engine::AudioClip>("Sounds/Missing"));
    EXPECT_TRUE(Logged("Sounds/Missing"));

    auto field = loader.LoadAsset<Template>(kField);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->name, "Field");
    ASSERT_EQ(field->children.size(), 1u);
}

TEST_F(AssetBaseLoaderTest, PoolHandsBackAReturnedInstanceBeforeMakingANewOne)
{
    // Nothing has been returned to the pool between these calls, so the second one has to build
    // another instance.
    Engine::GameObject* a = loader.LoadObj(kField);
    Engine::GameObject* b = loader.LoadObj(kField);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "Field");
    EXPECT_TRUE(a->transform().Find("Grid"));

    ObjContainer* pool = loader.GetObjContainer(kField);
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->UsingList().size(), 2u);
    EXPECT_TRUE(Holds(pool->UsingList(), a) && Holds(pool->UsingList(), b));

    // The new name marks the instance: if it is still there after the next load, the pool handed
    // the object out as it was.
    a->SetName("Changed");
    EXPECT_TRUE(pool->Respawn(a));
    EXPECT_FALSE(pool->Respawn(a)) << "already waiting";
    EXPECT_TRUE(Holds(pool->UseableList(), a));
    EXPECT_EQ(loader.LoadObj(kField), a);
    EXPECT_EQ(a->name(), "Changed") << "a handed-out instance is not reset";

    // By now a and b are both in use and none is waiting, so this load must build a third
    // instance.
    Engine::GameObject* c = loader.LoadObj(kField);
    EXPECT_TRUE(c && c != a && c != b);
    EXPECT_EQ(pool->UsingList().size(), 3u);
    // Respawn accepts only instances the pool itself has handed out; one from the Tip pool is
    // turned down.
    EXPECT_FALSE(pool->Respawn(loader.LoadObj(kTip))) << "not from this pool";
}

TEST_F(AssetBaseLoaderTest, PoolSkipsAnInstanceDestroyedElsewhere)
{
    Engine::GameObject* a = loader.LoadObj(kTip);
    Engine::ObjectRef aRef(a);
    // The instance is destroyed while it waits in the pool, which gets no word of it.
    loader.GetObjContainer(kTip)->Respawn(a);
    Engine::GameObject::Destroy(a);

    // Asked for before the frame steps, so the pool must already pass over an object that Destroy
    // was called on. Had it handed out a again, b would be dead after the frame.
    Engine::GameObject* b = loader.LoadObj(kTip);
    StepFrames(1);
    EXPECT_FALSE(aRef);
    ASSERT_TRUE(Engine::ObjectRef(b));
    // The dead entry is removed from the waiting list as well as skipped, and b is in use, so the
    // list ends up empty.
    EXPECT_TRUE(loader.GetObjContainer(kTip)->UseableList().empty());
}

TEST_F(AssetBaseLoaderTest, MissingOrMalformedTemplateYieldsNoneAndKeepsNoPool)
{
    // The text lacks its closing brace, and "children" is a number where a list belongs.
    WriteAsset("UIPrefabs/Bad.json", R"({ "children": 3 )");
    for (const char* key : { "UIPrefabs/Nope", "UIPrefabs/Bad" }) {
        EXPECT_EQ(loader.LoadObj(key), nullptr) << key;
        EXPECT_TRUE(Logged(key)) << key;
        EXPECT_FALSE(loader.GetObjContainer(key)) << key;
    }
    WriteAsset("UIPrefabs/Nope.json", "{}");
    EXPECT_TRUE(loader.LoadObj("UIPrefabs/Nope")) << "the next direct load tries again";
}

TEST_F(AssetBaseLoaderTest, AsyncLoadsEndOnALaterFrameAndCachedKeysAnswerAtOnce)
{
    std::shared_ptr<TextAsset> text;
    int textCalls = 0;
    loader.LoadAssetAsync<TextAsset>(kLevel, [&](std::shared_ptr<TextAsset> t) {
        text = std::move(t);
        ++textCalls;
    });
    // Both requests for Tip start before a pool exists, so the one that ends second must use the
    // pool made by the first instead of replacing it.
    std::vector<Engine::GameObject*> objs;
    const auto take = [&](Engine::GameObject* obj) { objs.push_back(obj); };
    loader.LoadObjAsync(kTip, take);
    loader.LoadObjAsync(kTip, take); // overlaps the first
    // Nothing may be delivered or cached inside the call when the key is new.
    EXPECT_EQ(textCalls, 0);
    EXPECT_TRUE(objs.empty());
    EXPECT_FALSE(loader.GetResourceContainer(kLevel));

    StepFrames(1);
    EXPECT_EQ(textCalls, 1);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, R"({ "id": 1 })");
    ASSERT_EQ(objs.size(), 2u);
    EXPECT_TRUE(objs[0] && objs[1] && objs[0] != objs[1]);
    ObjContainer* pool = loader.GetObjContainer(kTip);
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->UsingList().size(), 2u) << "both overlapping loads take from the one pool kept";

    // No frame is stepped from here on, so each callback below must have run inside its own call.
    std::shared_ptr<TextAsset> again;
    loader.LoadAssetAsync<TextAsset>(kLevel, [&](std::shared_ptr<TextAsset> t) { again = std::move(t); });
    EXPECT_EQ(again, text) << "a cached key answers before the call returns";
    pool->Respawn(objs[0]);
    Engine::GameObject* reused = nullptr;
    loader.LoadObjAsync(kTip, [&](Engine::GameObject* obj) { reused = obj; });
    EXPECT_EQ(reused, objs[0]);

    // The key holds text, so a template request is answered at once with null; the callback still
    // runs, and callers must check what they get.
    bool wrongKind = false;
    loader.LoadAssetAsync<Template>(kLevel, [&](std::shared_ptr<Template> t) { wrongKind = !t; });
    EXPECT_TRUE(wrongKind);
}

// Unlike a direct load, an async miss leaves an entry without a template, and later loads of that
// key fail until ReleaseObj removes it.
TEST_F(AssetBaseLoaderTest, AsyncMissingTemplateIsCachedAsMissingUntilReleased)
{
    constexpr const char* key = "UIPrefabs/Late";
    bool called = false;
    Engine::GameObject* got = nullptr;
    loader.LoadObjAsync(key, [&](Engine::GameObject* obj) {
        called = true;
        got = obj;
    });
    StepFrames(1);
    EXPECT_TRUE(called);
    EXPECT_EQ(got, nullptr);
    EXPECT_TRUE(Logged(std::string("Asset Error: ") + key));

    WriteAsset("UIPrefabs/Late.json", "{}");
    // Clearing the captured lines makes sure that the next error comes from the direct load and
    // not from the async one.
    log.lines.clear();
    EXPECT_EQ(loader.LoadObj(key), nullptr);
    EXPECT_TRUE(Logged(std::string("Asset Error: ") + key));

    loader.ReleaseObj(key);
    EXPECT_TRUE(loader.LoadObj(key));
}

TEST_F(AssetBaseLoaderTest, ReleaseAllKeepsPermanentEntriesOnly)
{
    Engine::ObjectRef kept = loader.LoadObj(kTip, true);
    Engine::ObjectRef dropped = loader.LoadObj(kField);
    // Permanence is fixed by the load that creates the entry: Field began as ordinary, so passing
    // true now does not save its pool.
    loader.LoadObj(kField, true); // the flag of a later call does not count
    auto keptText = loader.LoadAsset<TextAsset>(kLevel, true);
    auto droppedText = loader.LoadAsset<Template>(kField);
    loader.LoadAsset<Template>(kField, true);

    loader.ReleaseAllObjs();
    loader.ReleaseAllResources();
    // Instances of a released pool are gone only after a frame, so the references are checked
    // after this step.
    StepFrames(1);

    EXPECT_TRUE(kept);
    ASSERT_TRUE(loader.GetObjContainer(kTip));
    EXPECT_EQ(loader.GetObjContainer(kTip)->UsingList().size(), 1u);
    EXPECT_FALSE(dropped) << "an ordinary pool's instances are destroyed";
    EXPECT_FALSE(loader.GetObjContainer(kField));
    EXPECT_EQ(loader.LoadAsset<TextAsset>(kLevel), keptText);
    EXPECT_FALSE(loader.GetResourceContainer(kField));

    // Single releases ignore the flag; unknown keys are ignored.
    loader.ReleaseObj(kTip);
    loader.ReleaseResource(kLevel);
    loader.ReleaseObj("UIPrefabs/Unknown");
    loader.ReleaseResource("UIPrefabs/Unknown");
    // The permanent Tip pool was released by key above, and its instance too needs a frame to
    // disappear.
    StepFrames(1);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(loader.GetObjContainer(kTip));
    EXPECT_FALSE(loader.GetResourceContainer(kLevel));
}

TEST_F(AssetBaseLoaderTest, ReleasingOneHolderNeverFreesWhatAnotherStillHolds)
{
    // The cache and the caller share ownership, so releasing the key drops only the cache's share.
    auto text = loader.LoadAsset<TextAsset>(kLevel);
    loader.ReleaseResource(kLevel);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, R"({ "id": 1 })") << "the caller's share outlives the cache entry";

    // One template under one key, held by the asset table and by a pool.
    auto field = loader.LoadAsset<Template>(kField);
    Engine::ObjectRef pooled = loader.LoadObj(kField);
    loader.ReleaseObj(kField);
    StepFrames(1);
    EXPECT_FALSE(pooled);
    // Getting the same pointer shows that releasing the pool left the asset table's entry in
    // place, with no reload.
    EXPECT_EQ(loader.LoadAsset<Template>(kField), field);
    EXPECT_EQ(field->name, "Field");

    Engine::ObjectRef again = loader.LoadObj(kField);
    loader.ReleaseResource(kField);
    loader.ReleaseAllResources();
    StepFrames(1);
    EXPECT_TRUE(again) << "releasing the asset entry leaves the pool's instances alone";
    // The pool holds its own share of the template, so it can go on building instances after the
    // asset entry is gone.
    EXPECT_TRUE(loader.GetObjContainer(kField)->HasAsset());
}

TEST_F(AssetBaseLoaderTest, LeavingALevelDropsPendingLoads)
{
    int calls = 0;
    loader.LoadAssetAsync<TextAsset>(kLevel, [&](std::shared_ptr<TextAsset>) { ++calls; });
    // Pending loads run as delayed work, so killing that work drops both the callback and the
    // caching that would have followed.
    CoroutineManager::KillAllDelayToDo();
    StepFrames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(loader.GetResourceContainer(kLevel));
}

TEST_F(AssetBaseLoaderTest, LoaderGoneBeforeItsAsyncLoadsEndCallsNothing)
{
    auto doomed = std::make_unique<LoaderViaResource>();
    int calls = 0;
    doomed->LoadAssetAsync<TextAsset>(kLevel, [&](std::shared_ptr<TextAsset>) { ++calls; });
    doomed->LoadObjAsync(kTip, [&](Engine::GameObject*) { ++calls; });
    // Both loads are still pending when the loader dies. Their work must notice this on the later
    // frames and neither touch the loader nor run a callback.
    doomed.reset();
    StepFrames(2);
    EXPECT_EQ(calls, 0);
}

} // namespace
