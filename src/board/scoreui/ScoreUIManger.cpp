#include "board/scoreui/ScoreUIManger.hpp"

#include "board/field/Square.hpp"
#include "board/score/ScoreManager.hpp"
#include "board/scoreui/IScoreWindow.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenEngine.hpp"
#include "frame/assets/ResourceManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/render/RenderManager.hpp"
#include "frame/runtime/LogManager.hpp"

#include <algorithm>
#include <any>

namespace MatchCore {

namespace {

constexpr const char* kCoinTipTemplate = "UIPrefabs/CoinTipWhenRewardState";
constexpr const char* kScoreCanvasPath = "ScoreUIRoot/Canvas";

void SetAlpha(Engine::GameObject& tip, float alpha)
{
    for (Engine::SpriteRenderer* renderer : tip.GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        Engine::Color color = renderer->color();
        color.a = alpha;
        renderer->SetColor(color);
    }
}

} // namespace

ScoreUIManger::~ScoreUIManger()
{
    Engine::MessageBus& bus = Engine::MessageBus::Instance();
    for (const auto& [name, id] : listeners_)
        bus.RemoveListener(name, id);
}

void ScoreUIManger::Init(WindowFinder findLevelWindow)
{
    ScoreUIManger& self = Instance();
    if (self.initialized_)
        return;
    self.initialized_ = true;
    self.findLevelWindow_ = std::move(findLevelWindow);
    using Native::GameEvent;
    self.Listen(GameEvent::UPDATE_SCOREUI,
        [&self](const std::any&) { self.RefreshWindow(&IScoreWindow::UpdateScoreUI); });
    self.Listen(GameEvent::Gen_Star_UI,
        [&self](const std::any&) { self.RefreshWindow(&IScoreWindow::InitScoreStarSlider); });
    self.Listen(GameEvent::SHOW_COIN, [&self](const std::any& payload) {
        const auto* square = std::any_cast<Square*>(&payload);
        if (square && *square && ScoreManager::IsScoreCanConvertCoin())
            self.ShowCombineCoinOnSquare(**square);
    });
    self.Listen(GameEvent::RESET_SCORE_UI, [](const std::any&) { Reset(); });
    if (Engine::Transform* canvas = RenderManager::Instance().transform().Find(kScoreCanvasPath))
        self.scoreCanvasTrans = &canvas->gameObject();
    else
        LogManager::LogWarning(std::string("No ") + kScoreCanvasPath
            + " under the render manager: coin tips hang from the scene root");
}

void ScoreUIManger::Reset()
{
    ScoreUIManger& self = Instance();
    while (!self.curCoinTipList.empty())
        self.ReturnCoinTip(self.curCoinTipList.back());
}

void ScoreUIManger::Listen(std::string_view name, Engine::MessageBus::Handler handler)
{
    listeners_.emplace_back(name, Engine::MessageBus::Instance().AddListener(name, std::move(handler)));
}

void ScoreUIManger::RefreshWindow(void (IScoreWindow::*refresh)())
{
    if (!ScoreManager::IsShowScoreUI() || !findLevelWindow_)
        return;
    if (IScoreWindow* window = findLevelWindow_())
        (window->*refresh)();
}

void ScoreUIManger::ShowCombineCoinOnSquare(const Square& square)
{
    Engine::GameObject* tip = TakeCoinTip();
    if (!tip)
        return;
    const Engine::Vector3 at = square.GetPosition();
    tip->transform().SetPosition(at + Engine::Vector3 { 0.f, kCoinTipStartRise, 0.f });
    // One tween moves and fades the tip, so a reset stops both by the tip's target.
    const Engine::ObjectRef ref(tip);
    const Engine::Vector3 from = tip->transform().position();
    const Engine::Vector3 to = at + Engine::Vector3 { 0.f, kCoinTipEndRise, 0.f };
    Engine::TweenEngine::Instance()
        .Float(0.f, 1.f, kCoinTipSeconds,
            [ref, from, to](float t) {
                if (Engine::GameObject* object = ref.Get()) {
                    object->transform().SetPosition(Engine::Vector3::Lerp(from, to, t));
                    SetAlpha(*object, 1.f - t);
                }
            })
        ->SetTarget(Engine::TweenTargetOf(*tip))
        .SetLink(ref)
        .OnComplete([ref] { Instance().ReturnCoinTip(ref); });
}

Engine::GameObject* ScoreUIManger::TakeCoinTip()
{
    Engine::GameObject* tip = nullptr;
    while (!tip && !coinTipPool.empty()) {
        tip = coinTipPool.front().Get();
        coinTipPool.erase(coinTipPool.begin());
    }
    if (tip) {
        tip->SetActive(true);
        SetAlpha(*tip, 1.f);
    } else {
        tip = ResourceManager::AssetLoader().LoadObj(kCoinTipTemplate);
        if (!tip)
            return nullptr;
        tip->transform().SetParent(scoreCanvasTrans ? &scoreCanvasTrans->transform() : nullptr, false);
        tip->transform().SetLocalScale({ 1.f, 1.f, 1.f });
    }
    curCoinTipList.emplace_back(tip);
    return tip;
}

void ScoreUIManger::ReturnCoinTip(Engine::ObjectRef tip)
{
    const auto inUse = std::find(curCoinTipList.begin(), curCoinTipList.end(), tip);
    if (inUse == curCoinTipList.end())
        return;
    curCoinTipList.erase(inUse);
    Engine::GameObject* object = tip.Get();
    if (!object)
        return;
    Engine::TweenEngine::Instance().Kill(Engine::TweenTargetOf(*object));
    coinTipPool.push_back(tip);
    object->SetActive(false);
}

} // namespace MatchCore
