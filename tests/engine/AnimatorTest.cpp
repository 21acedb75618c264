#include "engine/anim/Animator.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/anim/IAnimationEventReceiver.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "engine/templates/TemplateLibrary.hpp"
#include "support/EngineFixture.hpp"

#include <string>
#include <vector>

namespace {

using Engine::AnimationClip;
using Engine::AnimationEvent;

struct Recorder final : Engine::Component, Engine::IAnimationEventReceiver {
    void OnAnimationEvent(const AnimationEvent& e) override { seen.push_back(e.functionName); }
    std::vector<std::string> seen;
};

constexpr const char* kPopUp = R"({
  "defaultState": "idle",
  "clips": [
    {"name": "idle", "length": 1, "loop": true, "events": [{"time": 0, "functionName": "lap"}]},
    {"name": "PopUi_open", "length": 0.5, "events": [{"time": 0.25, "functionName": "half"}, {"time": 0.5, "functionName": "opened"}]},
    {"name": "PopUi_normal", "length": 2, "loop": true},
    {"name": "PopUi_close", "length": 0.4}
  ],
  "transitions": [
    {"from": "Any", "to": "PopUi_open", "trigger": "open"},
    {"from": "PopUi_open", "to": "PopUi_normal", "onEnd": true},
    {"from": "PopUi_normal", "to": "PopUi_close", "boolName": "isOpen", "value": false},
    {"from": "Any", "to": "idle", "trigger": "reset"}
  ]
})";

class AnimatorTest : public TestSupport::EngineFixture {
protected:
    AnimatorTest()
        : TestSupport::EngineFixture(TestSupport::TempAssets::Yes)
    {
    }
    void SetUp() override
    {
        WriteAsset("UIAnim/PopUp.json", kPopUp);
        object = Engine::SceneGraph::Instance().CreateGameObject("FirstAnimControl");
        recorder = object->AddComponent<Recorder>();
        animator = object->AddComponent<Engine::Animator>();
        animator->SetController(Engine::AnimatorController::Load("UIAnim/PopUp"));
    }
    Engine::GameObject* object = nullptr;
    Recorder* recorder = nullptr;
    Engine::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggersEndsAndBoolsMoveTheStateAndEventsFire)
{
    ASSERT_TRUE(animator->runtimeAnimatorController());
    EXPECT_EQ(animator->currentStateName(), "idle");
    EXPECT_FLOAT_EQ(animator->GetClipLength("PopUi_open"), 0.5f);
    EXPECT_FLOAT_EQ(animator->GetClipLength("nope"), 0.f);

    StepSeconds(2.5, 0.1f); // idle loops: its start event on every lap
    EXPECT_EQ(recorder->seen, (std::vector<std::string> { "lap", "lap", "lap" }));
    recorder->seen.clear();

    animator->SetTrigger("open");
    animator->SetBool("isOpen", true);
    animator->SetSpeed(0.5f);
    animator->Advance(0.f);
    EXPECT_EQ(animator->currentStateName(), "PopUi_open");
    StepSeconds(0.6, 0.1f); // 0.3 s of clip at half speed
    EXPECT_EQ(recorder->seen, (std::vector<std::string> { "half" }));
    StepSeconds(0.6, 0.1f);
    EXPECT_EQ(recorder->seen, (std::vector<std::string> { "half", "opened" }));
    StepSeconds(0.1, 0.1f);
    EXPECT_EQ(animator->currentStateName(), "PopUi_normal") << "the clip's end moves on";

    animator->SetBool("isOpen", false);
    animator->Advance(0.f);
    EXPECT_EQ(animator->currentStateName(), "PopUi_close");
    animator->SetTrigger("open");
    animator->Advance(0.f);
    animator->SetTrigger("open");
    animator->Advance(0.1f);
    EXPECT_EQ(animator->currentStateName(), "PopUi_open") << "Any does not re-enter its target";
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.1f);
}

TEST_F(AnimatorTest, ReactivationRestartsAndPlayJumps)
{
    animator->SetTrigger("open");
    animator->SetBool("isOpen", true);
    animator->Play("PopUi_close", 0.5f);
    EXPECT_EQ(animator->currentStateName(), "PopUi_close");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(animator->currentStateName(), "idle");
    EXPECT_FALSE(animator->GetBool("isOpen"));
    animator->Advance(0.f);
    EXPECT_EQ(animator->currentStateName(), "idle") << "the trigger was cleared";

    TestSupport::LogCapture log;
    animator->Play("missing");
    EXPECT_EQ(animator->currentStateName(), "idle");
    EXPECT_FALSE(Engine::AnimatorController::Load("UIAnim/Missing"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "UIAnim/Missing" }));
}

TEST_F(AnimatorTest, LegacyAnimationPlaysClipsByNameAndStopsAtTheEnd)
{
    animator->SetEnabled(false);
    auto* legacy = object->AddComponent<Engine::Animation>();
    legacy->AddClip(AnimationClip { "shake", 0.3f, false, { AnimationEvent { 0.2f, "hit", "", 0.f, 0 } } });
    legacy->AddClip(AnimationClip { "idle", 1.f, true, {} });
    legacy->SetClip("idle");
    EXPECT_FALSE(legacy->isPlaying());
    EXPECT_TRUE(legacy->Play());
    EXPECT_TRUE(legacy->IsPlaying("idle"));
    EXPECT_FALSE(legacy->Play("nope"));
    EXPECT_TRUE(legacy->Play("shake"));
    StepSeconds(0.2, 0.1f);
    StepSeconds(0.2, 0.1f);
    EXPECT_FALSE(legacy->isPlaying());
    EXPECT_EQ(recorder->seen, (std::vector<std::string> { "hit" }));
    EXPECT_FLOAT_EQ(legacy->GetClipLength("shake"), 0.3f);

    legacy->SetPlayAutomatically(true);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(legacy->IsPlaying("idle"));
}

} // namespace

namespace {

TEST_F(AnimatorTest, TemplatesCarryAnimatorsAndAnimations)
{
    WriteAsset("MatchCorePrefabs/Fx.json", R"({"components": [
        {"type": "Animator", "controller": "UIAnim/PopUp", "speed": 2},
        {"type": "Animation", "clip": "spin", "clips": [{"name": "spin", "length": 0.5, "loop": true}]}],
      "children": [{"name": "Inline", "components": [
        {"type": "Animator", "controller": {"defaultState": "a", "clips": [{"name": "a", "length": 3}]}}]}]})");
    Engine::GameObject* fx = Engine::TemplateLibrary::Instance().Instantiate("MatchCorePrefabs/Fx");
    ASSERT_TRUE(fx);
    auto* shared = fx->GetComponent<Engine::Animator>();
    EXPECT_EQ(shared->runtimeAnimatorController(), animator->runtimeAnimatorController())
        << "one controller per key";
    EXPECT_FLOAT_EQ(shared->speed(), 2.f);
    EXPECT_EQ(shared->currentStateName(), "idle");
    EXPECT_TRUE(fx->GetComponent<Engine::Animation>()->IsPlaying("spin"));
    auto* inline_ = fx->transform().Find("Inline")->gameObject().GetComponent<Engine::Animator>();
    EXPECT_FLOAT_EQ(inline_->GetClipLength("a"), 3.f);
}

} // namespace
