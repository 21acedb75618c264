#include "analytics/AdCardPresenter.hpp"

#include "engine/core/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <algorithm>
#include <cmath>

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::RectTransform;

constexpr const char* kObjectName = "AdCard";
constexpr int kCanvasOrder = 2000; // over every window and the loading mask

// Colours of our card: a deep plum backdrop, a warm cream card, a berry bar and button.
constexpr Color kBackdrop { 0.16f, 0.07f, 0.2f, 0.94f };
constexpr Color kCard { 0.99f, 0.95f, 0.86f, 1.f };
constexpr Color kBerry { 0.85f, 0.2f, 0.42f, 1.f };
constexpr Color kLeaf { 0.3f, 0.68f, 0.36f, 1.f };
constexpr Color kInk { 0.22f, 0.12f, 0.2f, 1.f };

// An element of `parent` spanning the anchors, inset by `offsetMin`/`offsetMax` in pixels.
GameObject* Element(const char* name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
    Vector2 offsetMin = { 0.f, 0.f }, Vector2 offsetMax = { 0.f, 0.f })
{
    GameObject* object = Engine::SceneGraph::Instance().CreateGameObject(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return object;
}

Engine::UI::Image* Fill(GameObject* object, Color colour, bool catchesTaps = false)
{
    auto* image = object->AddComponent<Engine::UI::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(catchesTaps);
    return image;
}

Engine::UI::Text* Label(GameObject* parent, const char* name, const std::string& text, int size, Color colour,
    Vector2 anchorMin, Vector2 anchorMax)
{
    auto* label = Element(name, parent, anchorMin, anchorMax)->AddComponent<Engine::UI::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(colour);
    label->SetAlignment(Engine::UI::Text::Alignment::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

} // namespace

void AdCardView::Awake()
{
    Build();
}

void AdCardView::Build()
{
    GameObject& root = gameObject();
    auto* canvas = root.AddComponent<Engine::UI::Canvas>();
    canvas->SetRenderMode(Engine::UI::Canvas::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(kCanvasOrder);
    root.AddComponent<Engine::UI::CanvasScaler>();
    root.AddComponent<Engine::UI::GraphicRaycaster>();

    // The full-screen card; its backdrop takes every tap that misses the close button.
    card_ = Element("Card", &root, { 0.f, 0.f }, { 1.f, 1.f });
    Fill(card_, kBackdrop, true);
    GameObject* panel = Element("Panel", card_, { 0.1f, 0.22f }, { 0.9f, 0.78f });
    Fill(panel, kCard);
    Fill(Element("Stripe", panel, { 0.f, 0.82f }, { 1.f, 1.f }), kLeaf);
    Label(panel, "Sponsor", "Sponsored", 40, Color::White(), { 0.f, 0.82f }, { 1.f, 1.f });
    Label(panel, "Title", "Berry Orchard", 96, kBerry, { 0.05f, 0.55f }, { 0.95f, 0.78f });
    Label(panel, "Pitch", "Match the ripest fruit in\na garden of puzzles", 48, kInk, { 0.05f, 0.3f },
        { 0.95f, 0.55f });
    GameObject* track = Element("Track", panel, { 0.08f, 0.12f }, { 0.92f, 0.17f });
    Fill(track, { 0.88f, 0.82f, 0.72f, 1.f });
    auto* bar = Fill(Element("Bar", track, { 0.f, 0.f }, { 1.f, 1.f }), kBerry);
    bar->SetType(Engine::UI::Image::Type::Filled);
    bar->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.f);
    bar_ = bar;
    countdown_ = Label(panel, "Countdown", "", 40, kInk, { 0.f, 0.01f }, { 1.f, 0.11f });

    GameObject* close = Element("Close", card_, { 0.86f, 0.9f }, { 0.96f, 0.96f });
    Fill(close, kBerry, true);
    close->AddComponent<Engine::UI::Button>()->onClick().AddListener([this] { Close(); });
    Label(close, "X", "X", 56, Color::White(), { 0.f, 0.f }, { 1.f, 1.f });
    card_->SetActive(false);

    banner_ = Element("Banner", &root, { 0.f, 0.f }, { 1.f, 0.07f });
    Fill(banner_, kLeaf);
    Label(banner_, "Text", "Berry Orchard  -  a garden of puzzles", 40, Color::White(), { 0.f, 0.f },
        { 1.f, 1.f });
    banner_->SetActive(false);
}

void AdCardView::Present(
    Engine::Services::AdFormat format, float seconds, Engine::Services::IAdPresenter::Closed closed)
{
    // A new card replaces an unfinished one, which counts as closed early.
    if (closed_) {
        auto previous = std::move(closed_);
        closed_ = nullptr;
        previous(false);
    }
    format_ = format;
    seconds_ = std::max(seconds, 0.f);
    elapsed_ = 0.f;
    closed_ = std::move(closed);
    card_->SetActive(true);
    Update();
}

void AdCardView::Update()
{
    if (!closed_)
        return;
    elapsed_ += Engine::Time::Instance().UnscaledDeltaTime();
    const float share = seconds_ > 0.f ? std::min(elapsed_ / seconds_, 1.f) : 1.f;
    if (Engine::UI::Image* bar = bar_.Get())
        bar->SetFillAmount(share);
    if (Engine::UI::Text* countdown = countdown_.Get()) {
        const int left = static_cast<int>(std::ceil(seconds_ - elapsed_));
        if (left > 0)
            countdown->SetText(format_ == Engine::Services::AdFormat::Rewarded
                    ? "Reward in " + std::to_string(left) + " s"
                    : std::to_string(left) + " s");
        else
            countdown->SetText(format_ == Engine::Services::AdFormat::Rewarded
                    ? "Reward earned - close the ad"
                    : "Close the ad");
    }
}

void AdCardView::Close()
{
    if (!closed_)
        return;
    const bool watchedToEnd = elapsed_ >= seconds_;
    auto closed = std::move(closed_);
    closed_ = nullptr;
    card_->SetActive(false);
    closed(watchedToEnd);
}

void AdCardView::ShowBanner()
{
    banner_->SetActive(true);
}

void AdCardView::HideBanner()
{
    banner_->SetActive(false);
}

bool AdCardView::IsShowingCard() const
{
    return card_ && card_->activeSelf();
}

bool AdCardView::IsShowingBanner() const
{
    return banner_ && banner_->activeSelf();
}

AdCardView& AdCardPresenter::View()
{
    auto& scene = Engine::SceneGraph::Instance();
    GameObject* host = scene.Find(kObjectName);
    if (!host) {
        host = scene.CreateGameObject(kObjectName);
        scene.DontDestroyOnLoad(host);
    }
    if (AdCardView* view = host->GetComponent<AdCardView>())
        return *view;
    return *host->AddComponent<AdCardView>();
}

void AdCardPresenter::Present(
    Engine::Services::AdFormat format, const std::string& /*unitId*/, float seconds, Closed closed)
{
    View().Present(format, seconds, std::move(closed));
}

void AdCardPresenter::ShowBanner(const std::string& /*unitId*/)
{
    View().ShowBanner();
}

void AdCardPresenter::HideBanner()
{
    View().HideBanner();
}
