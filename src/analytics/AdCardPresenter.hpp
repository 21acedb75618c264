#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/services/AdNetwork.hpp"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Text;
} // namespace UI
} // namespace Engine

// The game's own ad card for a window: a full-screen card over everything with a bar that fills
// over the ad's time, a countdown and a close button, and a banner strip along the bottom of the
// screen. Closing a full-screen ad once its time is up counts as watched to the end (a rewarded ad
// pays then); closing it earlier does not. Lives on a persistent object "AdCard". Main thread only.
class AdCardView final : public Engine::Component {
public:
    void Present(
        Engine::Services::AdFormat format, float seconds, Engine::Services::IAdPresenter::Closed closed);
    void ShowBanner();
    void HideBanner();
    // The close button's click.
    void Close();

    bool IsShowingCard() const;
    bool IsShowingBanner() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Build();

    Engine::ComponentRef<Engine::UI::Image> bar_;
    Engine::ComponentRef<Engine::UI::Text> countdown_;
    Engine::GameObject* card_ = nullptr;
    Engine::GameObject* banner_ = nullptr;
    Engine::Services::IAdPresenter::Closed closed_;
    Engine::Services::AdFormat format_ = Engine::Services::AdFormat::Interstitial;
    float seconds_ = 0.f;
    float elapsed_ = 0.f;
};

// Shows the ad network's ads on the AdCardView.
class AdCardPresenter final : public Engine::Services::IAdPresenter {
public:
    void Present(
        Engine::Services::AdFormat format, const std::string& unitId, float seconds, Closed closed) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner() override;

    // The view, made on first use.
    static AdCardView& View();
};
