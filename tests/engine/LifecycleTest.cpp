#include "engine/core/FrameHooks.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Layers.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Writes "<tag>.<hook>" into a shared journal for each hook call.
class Recorder : public Engine::Component {
public:
    Recorder(std::vector<std::string>& journal, std::string tag)
        : journal_(journal)
        , tag_(std::move(tag))
    {
    }
    std::function<void()> onStart;
    std::function<void()> onUpdate;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override
    {
        Note("Start");
        if (onStart)
            onStart();
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override
    {
        Note("Update");
        if (onUpdate)
            onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

private:
    void Note(const char* hook) { journal_.push_back(tag_ + "." + hook); }
    std::vector<std::string>& journal_;
    std::string tag_;
};

class LifecycleTest : public TestSupport::EngineFixture {
protected:
    Engine::SceneGraph& scene = Engine::SceneGraph::Instance();
    std::vector<std::string> journal;

    Recorder* Add(Engine::GameObject* object, const char* tag)
    {
        return object->AddComponent<Recorder>(journal, tag);
    }
    // The journal since the last call.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

using Lines = std::vector<std::string>;

} // namespace

TEST_F(LifecycleTest, HooksRunInOrderAndLateComponentsStartNextFrame)
{
    auto* object = scene.CreateGameObject("o");
    Recorder* a = Add(object, "a");
    EXPECT_EQ(Take(), (Lines { "a.Awake", "a.OnEnable" })) << "Awake and OnEnable run inside AddComponent";

    Recorder* late = nullptr;
    a->onUpdate = [&] {
        if (!late)
            late = Add(object, "b");
    };
    StepFrames(1);
    EXPECT_EQ(
        Take(), (Lines { "a.Start", "a.FixedUpdate", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate" }));
    StepFrames(1);
    EXPECT_EQ(Take(),
        (Lines { "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate",
            "b.LateUpdate" }));
}

TEST_F(LifecycleTest, InactiveObjectsWaitAndEnableFlagsFollow)
{
    auto* parent = scene.CreateGameObject("parent");
    auto* child = scene.CreateGameObject("child", parent);
    parent->SetActive(false);
    Recorder* r = Add(child, "c");
    EXPECT_TRUE(Take().empty()) << "no Awake on an object inactive in the hierarchy";
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    StepFrames(1);
    EXPECT_TRUE(Take().empty());

    r->SetEnabled(false);
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Lines { "c.Awake" })) << "Awake runs even when disabled";
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (Lines { "c.OnEnable" }));
    EXPECT_TRUE(r->isActiveAndEnabled());

    // Reparenting under an inactive object disables; back under an active one enables.
    auto* off = scene.CreateGameObject("off");
    off->SetActive(false);
    child->transform().SetParent(&off->transform());
    EXPECT_EQ(Take(), (Lines { "c.OnDisable" }));
    child->transform().SetParent(nullptr);
    EXPECT_EQ(Take(), (Lines { "c.OnEnable" }));
    StepFrames(1);
    EXPECT_EQ(Take(), (Lines { "c.Start", "c.FixedUpdate", "c.Update", "c.LateUpdate" }));
}

TEST_F(LifecycleTest, ComponentsSwitchedDuringAPassRunInItOnlyWhenTheyComeLaterInCreationOrder)
{
    Recorder* early = Add(scene.CreateGameObject("early"), "e");
    Recorder* a = Add(scene.CreateGameObject("a"), "a");
    Recorder* b = Add(scene.CreateGameObject("b"), "b");
    Recorder* waiting = Add(scene.CreateGameObject("waiting"), "w");
    Recorder* last = Add(scene.CreateGameObject("last"), "l");
    waiting->SetEnabled(false);
    // a's Start lets a later component start in the same pass; an earlier one waits a frame.
    a->onStart = [&] {
        waiting->SetEnabled(true);
        early->SetEnabled(false);
        early->SetEnabled(true);
    };
    Take();
    StepFrames(1);
    EXPECT_EQ(Take(),
        (Lines { "e.Start", "a.Start", "w.OnEnable", "e.OnDisable", "e.OnEnable", "b.Start", "w.Start",
            "l.Start", "e.FixedUpdate", "a.FixedUpdate", "b.FixedUpdate", "w.FixedUpdate", "l.FixedUpdate",
            "e.Update", "a.Update", "b.Update", "w.Update", "l.Update", "e.LateUpdate", "a.LateUpdate",
            "b.LateUpdate", "w.LateUpdate", "l.LateUpdate" }));

    last->SetEnabled(false);
    early->SetEnabled(false);
    Take();
    a->onUpdate = [&] {
        b->SetEnabled(false);
        last->SetEnabled(true);
        early->SetEnabled(true);
    };
    StepFrames(1);
    EXPECT_EQ(Take(),
        (Lines { "a.FixedUpdate", "b.FixedUpdate", "w.FixedUpdate", "a.Update", "b.OnDisable", "l.OnEnable",
            "e.OnEnable", "w.Update", "l.Update", "e.LateUpdate", "a.LateUpdate", "w.LateUpdate",
            "l.LateUpdate" }));
}

TEST_F(LifecycleTest, DestroyWaitsForEndOfFrameAndHandlesGoNull)
{
    auto* root = scene.CreateGameObject("root");
    auto* child = scene.CreateGameObject("child", root);
    Recorder* rr = Add(root, "root");
    Add(child, "child");
    Engine::ObjectRef childRef = child;
    Engine::ComponentRef<Recorder> recorderRef = rr;
    StepFrames(1);
    Take();

    bool seenInEndOfFrame = false;
    rr->onUpdate = [&] { Engine::GameObject::Destroy(root); };
    Engine::FrameHooks::Instance().Add(Engine::FramePhase::EndOfFrame, 0,
        [&] { seenInEndOfFrame = childRef.Get() == child && child->isDestroyRequested(); });
    StepFrames(1);
    EXPECT_TRUE(seenInEndOfFrame) << "a destroyed object lives until the end of the frame";
    EXPECT_EQ(Take(),
        (Lines { "root.FixedUpdate", "child.FixedUpdate", "root.Update", "child.Update", "root.LateUpdate",
            "child.LateUpdate", "root.OnDisable", "root.OnDestroy", "child.OnDisable", "child.OnDestroy" }));
    EXPECT_EQ(childRef.Get(), nullptr);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(scene.ObjectCount(), 0u);

    // A new object may take the freed slot; the old handle must not see it.
    auto* fresh = scene.CreateGameObject("fresh");
    EXPECT_EQ(childRef.Get(), nullptr);
    EXPECT_EQ(Engine::ObjectRef(fresh).Get(), fresh);
}

TEST_F(LifecycleTest, DestroyFromOnDestroyAndChildMovedUnderDyingParentAreFlushed)
{
    auto* doomed = scene.CreateGameObject("doomed");
    auto* other = scene.CreateGameObject("other");
    auto* rescued = scene.CreateGameObject("moved");
    struct Chain : Engine::Component {
        Engine::GameObject* other = nullptr;
        Engine::GameObject* moved = nullptr;
        void OnDestroy() override
        {
            Engine::GameObject::Destroy(other);
            moved->transform().SetParent(&transform());
        }
    };
    auto* chain = doomed->AddComponent<Chain>();
    chain->other = other;
    chain->moved = rescued;
    Engine::ObjectRef otherRef = other, movedRef = rescued;
    Engine::GameObject::Destroy(doomed);
    StepFrames(1);
    EXPECT_FALSE(otherRef);
    EXPECT_FALSE(movedRef);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, OnDestroyOnlyAfterAwake)
{
    auto* sleeper = scene.CreateGameObject("sleeper");
    sleeper->SetActive(false);
    Add(sleeper, "s");
    Engine::GameObject::Destroy(sleeper);
    StepFrames(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, ReloadSceneKeepsDontDestroyOnLoadRoots)
{
    auto* keep = scene.CreateGameObject("MonoSingletons");
    Engine::GameObject::DontDestroyOnLoad(keep);
    auto* kept = scene.CreateGameObject("kept child", keep);
    auto* level = scene.CreateGameObject("level");
    auto* flagged = scene.CreateGameObject("flagged child", level);
    Engine::GameObject::DontDestroyOnLoad(flagged);
    Engine::ObjectRef keepRef = keep, keptRef = kept, levelRef = level, flaggedRef = flagged;

    scene.ReloadScene();
    auto* next = scene.CreateGameObject("next scene");
    EXPECT_TRUE(levelRef) << "reload takes effect at the end of the frame";
    StepFrames(1);
    EXPECT_TRUE(keepRef);
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(levelRef);
    EXPECT_FALSE(flaggedRef) << "a child goes with its root";
    EXPECT_EQ(scene.Roots(), (std::vector<Engine::GameObject*> { keep, next }));
}

TEST_F(LifecycleTest, QuitRunsOnApplicationQuitThenDestroysEverything)
{
    auto* keep = scene.CreateGameObject("keep");
    Engine::GameObject::DontDestroyOnLoad(keep);
    Add(keep, "k");
    StepFrames(1);
    Take();
    Engine::MainLoop::Instance().Quit();
    EXPECT_EQ(Take(), (Lines { "k.OnApplicationQuit", "k.OnDisable", "k.OnDestroy" }));
    EXPECT_TRUE(Engine::MainLoop::Instance().HasQuit());
    StepFrames(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, FindByNameAndPathSeesOnlyActiveObjects)
{
    auto* ui = scene.CreateGameObject("UIRoot");
    auto* canvas = scene.CreateGameObject("Canvas", ui);
    auto* button = scene.CreateGameObject("Button", canvas);
    auto* hidden = scene.CreateGameObject("Hidden", canvas);
    hidden->SetActive(false);
    struct Tag : Engine::Component { };
    button->AddComponent<Tag>();
    auto* hiddenTag = hidden->AddComponent<Tag>();

    EXPECT_EQ(Engine::GameObject::Find("Button"), button);
    EXPECT_EQ(Engine::GameObject::Find("UIRoot/Canvas/Button"), button);
    EXPECT_EQ(Engine::GameObject::Find("/UIRoot/Canvas"), canvas);
    EXPECT_EQ(Engine::GameObject::Find("Canvas/Button"), nullptr) << "a path starts at a root";
    EXPECT_EQ(Engine::GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("UIRoot/Canvas/Hidden"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("Nothing"), nullptr);

    EXPECT_EQ(ui->GetComponentsInChildren<Tag>().size(), 1u);
    EXPECT_EQ(ui->GetComponentsInChildren<Tag>(true).size(), 2u);
    EXPECT_EQ(hidden->GetComponentInChildren<Tag>(), nullptr);
    EXPECT_EQ(hidden->GetComponentInChildren<Tag>(true), hiddenTag);
    EXPECT_EQ(button->GetComponent<Engine::Component>(), button->GetComponents<Tag>().front());
}

TEST_F(LifecycleTest, ExceptionInComponentHookIsLoggedAndFrameGoesOn)
{
    TestSupport::LogCapture log;
    struct Thrower : Engine::Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    auto* object = scene.CreateGameObject("bad");
    object->AddComponent<Thrower>();
    Add(object, "after");
    StepFrames(2);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "Update of" }));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "Thrower on \"bad\" threw: boom" }));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "after.Update"), 2);
}

TEST_F(LifecycleTest, LayersHaveFixedNames)
{
    TestSupport::LogCapture log;
    EXPECT_EQ(Engine::Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Engine::Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Engine::Layers::NameToLayer("Unrender"), Engine::Layers::kUnrender);
    EXPECT_EQ(Engine::Layers::NameToLayer("unrender"), -1);
    EXPECT_EQ(Engine::Layers::LayerToName(Engine::Layers::kItem), "Item");
    EXPECT_EQ(Engine::Layers::LayerToName(7), "");
    auto* object = scene.CreateGameObject("o");
    object->SetLayer(Engine::Layers::NameToLayer("RT"));
    object->SetLayer(32);
    EXPECT_EQ(object->layer(), Engine::Layers::kRT);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "no layer 32" }));
}
