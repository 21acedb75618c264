#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "ui/BusListener.hpp"

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace GameDataModule {
struct StarGiftData;
}

namespace HotfixModule {

// The star-gift slot of the main screen: the player's total stars on the way to the next star
// gift ("{0}/{1}" from the previous gift's threshold, or the open text once reached); a tap claims
// a reached gift from the server, otherwise opens the current level's prepare pop-up. The reward
// pop-up shows only a gift the server granted. State of the current Runtime. Main thread only.
class StarGift final {
public:
    static constexpr int FIRST_STAR_GIFT_ID = 1;

    // Keeps the slot's parts (any may be null) and listens for "StarGiftEventACK". Once per
    // main screen.
    static void Init(Engine::UI::Text* starText, Engine::UI::Image* starSliderImg,
        Engine::UI::Image* itemIconImg, Engine::GameObject* newTipObj, Engine::GameObject* fullStarEffectObj);
    // Refreshes the slot from ActivityManager::StarGiftTimes and the stars earned.
    static void UpdateUI();
    // The tap on the slot.
    static void TryGetStarGift();
    // A current gift exists and it is the first.
    static bool IsFirstGift();
    // A current gift exists and its stars are earned.
    static bool IsCanReceiveGift();

private:
    static StarGift& State();
    static void OnStarGiftAck(const std::any& message);

    int _curAllStar = 0;
    int _curStarGiftNeedStar = 0;
    int _curStarGiftId = 0;
    const GameDataModule::StarGiftData* _starGiftData = nullptr;
    int _claimedPackageId = 0;
    Engine::ComponentRef<Engine::UI::Text> _starText;
    Engine::ComponentRef<Engine::UI::Image> _starSliderImg;
    Engine::ComponentRef<Engine::UI::Image> _itemIconImg;
    Engine::ObjectRef _newTipObj;
    Engine::ObjectRef _fullStarEffectObj;
    BusListener _ack;
};

} // namespace HotfixModule
