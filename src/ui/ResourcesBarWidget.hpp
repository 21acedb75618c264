#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "ui/BusListener.hpp"
#include "ui/UIWidget.hpp"

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
}

namespace Engine::UI {
class Text;
}

namespace HotfixModule {

class UIButton;

// What a window asks of the resource bar: its name and which groups it wants.
struct ResourcesBarArg {
    std::string windowName;
    bool showHealth = true;
    bool showGold = true;
    bool showStar = true;
};

// The shared lives-and-coins bar ("UIPrefabs/ResourcesBarWidget"): lives with the time to the
// next life (or "LifeMax" when full), the unlimited-lives badge, and coins that count up in
// 0.5 s with a sound when they change. Shown while at least one registered window wants it;
// its buttons open the buy-lives and free-coins pop-ups. Main thread only.
class ResourcesBarWidget final : public UIWidget {
public:
    static constexpr const char* WidgetName = "ResourcesBarWidget";
    static constexpr float kCountUpSeconds = 0.5f;

    // `data`: a ResourcesBarArg; registers its window.
    void Show(std::any data) override;
    using UIWidget::Hide;
    // Unregisters `windowName`; the bar hides when no window wants it any more, or at once when
    // forced (the list emptied).
    void Hide(const std::string& windowName, bool isForce);
    void FrameUpdate() override;

    // The bar's own animator ("ResourcesBar_anim"): triggers "open" and "close", with the main
    // screen's own show and hide.
    void PlayAppearAni();
    void PlayDisappearAni();
    // Five coins of the template `coinKey` ("UIPrefabs/CoinIcon") fly from `starPos` (world) to
    // the coin icon, 0.15 s apart; each goes when it lands.
    void CollectCoin(const std::string& coinKey, Engine::Vector3 starPos);
    static constexpr int kFlyingCoins = 5;
    static constexpr float kCoinInterval = 0.15f;

    // The windows that want the bar, in registration order.
    const std::vector<std::string>& Users() const { return _curAllNeedShowBarWindowList; }

    // The lives timer text: below the cap "{hours:00} Hour" when the span has whole hours (all of
    // them, so 26 h reads 26), else "mm:ss"; at or above the cap the localised "LifeMax".
    static std::string LifeTimerText(int life, int capOfLife, std::chrono::seconds toNextLife);

protected:
    void Init() override;
    void GetChild() override;

private:
    void RegisterShow(const ResourcesBarArg& arg);
    void HideSelf();
    void UpdateCurLifeUI();
    void UpdateCoinUI();
    void StartCoinCountUp();
    void StartLifeCountUp();
    void ShowLife(int life);

    Engine::ComponentRef<Engine::UI::Text> _lifeCount;
    Engine::ObjectRef _lifeGroup;
    Engine::ComponentRef<Engine::UI::Text> _curLiftTotalText;
    Engine::ObjectRef unlimitedLifeObj;
    Engine::ComponentRef<Engine::UI::Text> _coinCount;
    Engine::ObjectRef _goldIcon;
    Engine::ObjectRef _coinGroup;
    Engine::ComponentRef<Engine::Animator> _selfAni;
    std::vector<std::string> _curAllNeedShowBarWindowList;
    int _currentLife = 0;
    bool isTweening = false;
    std::array<BusListener, 4> _listeners;

    struct CountUp {
        float elapsed = 0.f;
        int from = 0;
        int to = 0;
    };
    std::vector<CountUp> _coinCountUps;
    // The lives count-up: the next life shows each `step` seconds until `target`.
    float _lifeStep = 0.f;
    float _lifeWait = 0.f;
    int _lifeTarget = 0;
};

// The one resource bar, made by the main screen; before that, showing and hiding do nothing.
class ResourcesBarManager final {
public:
    ResourcesBarManager() = delete;

    static void CreatResourcesBar(
        const std::string& windowName, bool showGold, bool showHealth, bool showStar);
    static void ShowResourcesBar(
        const std::string& windowName, bool showGold, bool showHealth, bool showStar);
    static void HideResourcesBar(const std::string& windowName, bool isForce = false);
    static ResourcesBarWidget* Bar();
};

} // namespace HotfixModule
