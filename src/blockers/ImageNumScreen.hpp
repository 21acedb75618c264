#pragma once

#include "engine/scene/ComponentRef.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Engine {
struct Sprite;
class SpriteRenderer;
} // namespace Engine

namespace MatchCore {

// A three-digit counter drawn with digit sprites: `iconName` followed by the digit, through the
// layer-0 look-up. Leading zeros are hidden; a count above 999 shows 999. Main thread only.
class ImageNumScreen final {
public:
    static constexpr int MaxShown = 999;

    ImageNumScreen() = default;
    // Shows `count` at once.
    ImageNumScreen(std::string iconName, Engine::SpriteRenderer* hundreds, Engine::SpriteRenderer* tens,
        Engine::SpriteRenderer* units, int count);

    // The hundreds digit shows when it is not 0, the tens when the hundreds show or it is not 0,
    // the units always; a count of 0 or less then raises OnCountFinish.
    void Show(int count);
    // Hides the three digits.
    void HideNum();
    // The digits shown, hundreds first, "" for a hidden one.
    std::string ShownDigits() const;

    std::function<void()> OnCountStart; // nothing raises it
    std::function<void()> OnCountFinish;

private:
    std::shared_ptr<const Engine::Sprite> DigitSprite(char digit);

    Engine::ComponentRef<Engine::SpriteRenderer> num1;
    Engine::ComponentRef<Engine::SpriteRenderer> num2;
    Engine::ComponentRef<Engine::SpriteRenderer> num3;
    std::string iconName;
    std::string digits_ = "000";
    std::map<char, std::shared_ptr<const Engine::Sprite>> cache;
};

} // namespace MatchCore
