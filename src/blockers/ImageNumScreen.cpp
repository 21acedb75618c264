/*
 * Draws a count on three sprite renderers and reports when it reaches zero. Show turns the number
 * into three digits, fetches each sprite through a cache and sets which renderers are active;
 * ShownDigits later reads that state back.
 */
#include "blockers/ImageNumScreen.hpp"

#include "board/effects/SpriteManager.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace MatchCore {

ImageNumScreen::ImageNumScreen(std::string icon, Engine::SpriteRenderer* hundreds,
    Engine::SpriteRenderer* tens, Engine::SpriteRenderer* units, int count)
    : num1(hundreds)
    , num2(tens)
    , num3(units)
    , iconName(std::move(icon))
{
    Show(count);
}

// One look-up both finds and reserves the entry, so each digit's sprite is requested once per
// counter.
std::shared_ptr<const Engine::Sprite> ImageNumScreen::DigitSprite(char digit)
{
    auto [at, added] = cache.try_emplace(digit);
    if (added)
        at->second = SpriteManager::Instance().GetBlockSprite(iconName + digit, 0);
    return at->second;
}

void ImageNumScreen::Show(int count)
{
    // Clamped, so a large count never reads as its first digits.
    const int shown = std::clamp(count, 0, MaxShown);
    digits_ = std::to_string(shown);
    // Pads to three digits: 7 becomes 007 and shows 7, 42 becomes 042, and 105 keeps its middle 0.
    // The clamp above guarantees at most three characters; more would make the unsigned
    // subtraction wrap.
    digits_.insert(0, 3 - digits_.size(), '0');
    const std::array<Engine::SpriteRenderer*, 3> renderers { num1.Get(), num2.Get(), num3.Get() };
    const bool hundreds = digits_[0] != '0';
    const std::array<bool, 3> visible { hundreds, hundreds || digits_[1] != '0', true };
    for (std::size_t i = 0; i < renderers.size(); ++i)
        if (Engine::SpriteRenderer* renderer = renderers[i]) {
            renderer->SetSprite(DigitSprite(digits_[i]));
            renderer->gameObject().SetActive(visible[i]);
        }
    // Raised on every such call, not just the first, so an owner that wants it once has to clear
    // it.
    if (count <= 0 && OnCountFinish)
        OnCountFinish();
}

void ImageNumScreen::HideNum()
{
    for (Engine::SpriteRenderer* renderer : { num1.Get(), num2.Get(), num3.Get() })
        if (renderer)
            renderer->gameObject().SetActive(false);
}

std::string ImageNumScreen::ShownDigits() const
{
    std::string out;
    const std::array<Engine::SpriteRenderer*, 3> renderers { num1.Get(), num2.Get(), num3.Get() };
    for (std::size_t i = 0; i < renderers.size(); ++i)
        if (renderers[i] && renderers[i]->gameObject().activeSelf())
            out += digits_[i];
    return out;
}

} // namespace MatchCore
