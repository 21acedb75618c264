#include "frame/tween/TweenManager.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "frame/tween/TweenData.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

using Engine::Vector3;

namespace {

// Frames of 0.25 s. A tween made between frames advances from the next frame on, so k frames
// later it is 0.25·k s in.
class TweenManagerTest : public TestSupport::EngineFixture {
protected:
    void Frames(int count) { StepFrames(count, 0.25f); }
    Engine::GameObject* Make(const char* name)
    {
        return Engine::SceneGraph::Instance().CreateGameObject(name);
    }
};

void ExpectNear(Vector3 a, Vector3 b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

} // namespace

TEST_F(TweenManagerTest, MoveStartsAfterItsDelayWithTheGivenEase)
{
    Engine::GameObject* camera = Make("Camera");
    int played = 0, updates = 0, completed = 0;
    TweenManager::Move(
        camera->transform(), { 8.f, 0.f, 0.f }, 1.f, 0.5f, [&] { ++played; }, [&] { ++completed; },
        [&] { ++updates; }, Engine::Ease::Linear);
    Frames(1); // inside the delay
    EXPECT_EQ(played, 0);
    ExpectNear(camera->transform().position(), { 0.f, 0.f, 0.f });
    Frames(3); // half of the move
    EXPECT_EQ(played, 1);
    ExpectNear(camera->transform().position(), { 4.f, 0.f, 0.f });
    EXPECT_EQ(completed, 0);
    Frames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_GE(updates, 4);
    ExpectNear(camera->transform().position(), { 8.f, 0.f, 0.f });
}

TEST_F(TweenManagerTest, DoPathTweenIsInOutQuartWhateverEaseIsPassed)
{
    Engine::GameObject* coin = Make("Coin");
    int completed = 0;
    TweenManager::DoPathTween(coin->transform(), { { 10.f, 0.f, 0.f } }, 1.f, 0.f, Engine::PathType::Linear,
        Engine::Ease::Linear, [&] { ++completed; });
    Frames(1);
    ExpectNear(coin->transform().position(),
        { 10.f * Engine::EaseEvaluate(Engine::Ease::InOutQuart, 0.25f, 1.f), 0.f, 0.f });
    Frames(3);
    ExpectNear(coin->transform().position(), { 10.f, 0.f, 0.f });
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenManagerTest, WindowShowStartsFromNothingAndHideEndsThere)
{
    Engine::GameObject* window = Make("Window");
    int shown = 0, hidden = 0;
    TweenManager::WindowOnShowAnimation(
        window->transform(), [&] { ++shown; }, 0.5f);
    ExpectNear(window->transform().localScale(), { 0.f, 0.f, 0.f }); // at once, even though it was visible
    Frames(3);
    ExpectNear(window->transform().localScale(), { 1.f, 1.f, 1.f });
    EXPECT_EQ(shown, 1);
    TweenManager::WindowOnHideAnimation(
        window->transform(), [&] { ++hidden; }, 0.5f);
    Frames(3);
    ExpectNear(window->transform().localScale(), { 0.f, 0.f, 0.f });
    EXPECT_EQ(hidden, 1);
}

TEST_F(TweenManagerTest, ShakeScaleRunsTwoLoopsPerShakeAndEndsWhereItStarted)
{
    Engine::GameObject* icon = Make("Icon");
    int done = 0;
    TweenManager::ShakeScale(icon->transform(), { 2.f, 2.f, 2.f }, 2, 0.5f, [&] { ++done; });
    Frames(2); // end of the first loop
    ExpectNear(icon->transform().localScale(), { 2.f, 2.f, 2.f });
    Frames(2); // back
    ExpectNear(icon->transform().localScale(), { 1.f, 1.f, 1.f });
    Frames(2); // end of the third loop
    ExpectNear(icon->transform().localScale(), { 2.f, 2.f, 2.f });
    EXPECT_EQ(done, 0);
    Frames(2);
    ExpectNear(icon->transform().localScale(), { 1.f, 1.f, 1.f });
    EXPECT_EQ(done, 1);
}

TEST_F(TweenManagerTest, DoTextTypesCharactersAndIsKilledOrCompletedByItsWidget)
{
    Engine::GameObject* label = Make("Label");
    label->AddComponent<Engine::UI::RectTransform>();
    auto* text = label->AddComponent<Engine::UI::Text>();
    int typed = 0;
    auto tween = TweenManager::DoText(*text, "开始生成地图", 0.25f, [&] { ++typed; });
    EXPECT_FLOAT_EQ(tween->Duration(), 1.5f);
    Frames(7);
    EXPECT_EQ(text->text(), "开始生成地图");
    EXPECT_EQ(typed, 1);

    Engine::DOScale(label->transform(), { 3.f, 3.f, 3.f }, 10.f); // not the widget's tween
    TweenManager::DoText(*text, "abcdefgh", 0.25f, [&] { ++typed; });
    Frames(2);
    const std::string partial = text->text();
    EXPECT_LT(partial.size(), 8u);
    TweenManager::KillTween(*text);
    Frames(10);
    EXPECT_EQ(text->text(), partial);
    EXPECT_EQ(typed, 1);
    EXPECT_GT(label->transform().localScale().x, 1.f);

    TweenManager::DoText(*text, "xyz", 1.f, [&] { ++typed; });
    TweenManager::QuickCompleteTween(*text);
    EXPECT_EQ(text->text(), "xyz");
    EXPECT_EQ(typed, 2);
}

TEST_F(TweenManagerTest, SpriteFadesAndQuickCompleteSkipsTheirCallbacks)
{
    auto* renderer = Make("Sprite")->AddComponent<Engine::SpriteRenderer>();
    int faded = 0;
    TweenManager::DOSpriteRendererFadeOut(*renderer, 1.f, [&] { ++faded; });
    Frames(2);
    EXPECT_GT(renderer->color().a, 0.f);
    TweenManager::QuickCompleteTween(*renderer);
    EXPECT_FLOAT_EQ(renderer->color().a, 0.f);
    EXPECT_EQ(faded, 0);
    TweenManager::DOSpriteRendererFadeIn(*renderer, 0.5f, [&] { ++faded; });
    Frames(3);
    EXPECT_FLOAT_EQ(renderer->color().a, 1.f);
    EXPECT_EQ(faded, 1);
}

TEST_F(TweenManagerTest, WidgetTweensReachTheirValues)
{
    Engine::GameObject* panel = Make("Panel");
    auto* rect = panel->AddComponent<Engine::UI::RectTransform>();
    auto* image = panel->AddComponent<Engine::UI::Image>();
    auto* slider = Make("Slider")->AddComponent<Engine::UI::Slider>();
    int completed = 0;
    auto done = [&] { ++completed; };
    TweenManager::DORectDeltaSize(*rect, { 300.f, 40.f }, 0.5f, done);
    TweenManager::DOImageFadeOut(*image, 0.5f, 0.5f, done);
    TweenManager::SliderTween(*slider, 0.75f, 0.5f, {}, done);
    TweenManager::DOLocalMoveY_Add(*rect, 20.f, 0.5f, 0.f, done);
    TweenManager::ScaleTo(panel->transform(), { 2.f, 2.f, 1.f }, 0.5f, 0.25f, done);
    TweenManager::LocalMove(panel->transform(), { 5.f, 20.f, 0.f }, 0.25f, done);
    TweenManager::Delay(0.5f, done);
    Frames(5);
    EXPECT_EQ(completed, 7);
    EXPECT_EQ(rect->sizeDelta(), Engine::Vector2(300.f, 40.f));
    EXPECT_FLOAT_EQ(image->color().a, 0.f);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    ExpectNear(panel->transform().localPosition(), { 5.f, 20.f, 0.f });
    ExpectNear(panel->transform().localScale(), { 2.f, 2.f, 1.f });
}

TEST_F(TweenManagerTest, TweenDataPlacesItsTargetAtTheStart)
{
    Engine::GameObject* piece = Make("Piece");
    const TweenData data(
        piece->transform(), { 1.f, 2.f, 0.f }, { 1.f, 5.f, 0.f }, 0.3f, Engine::Ease::OutQuad, {});
    ExpectNear(piece->transform().position(), { 1.f, 2.f, 0.f });
    EXPECT_EQ(data.targetTF.Get(), piece);
    EXPECT_FLOAT_EQ(data.duration, 0.3f);
}
