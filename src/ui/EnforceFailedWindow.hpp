#pragma once

#include "board/data/StartLevelData.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "ui/BusListener.hpp"
#include "ui/EnforceWindow.hpp"
#include "ui/ItemSlotBar.hpp"
#include "ui/TargetIcon.hpp"

namespace Engine::UI {
class Text;
}

namespace HotfixModule {

// The level-failed pop-up with a retry in place (EnforceWindows::EnforceFailedWindow): the goals
// and the pre-level boosters, which a tap chooses for the retry; retry sends the start request for
// the player's current level and, once accepted, hides the pop-up and restarts the level in the
// running level scene with the chosen boosters; close goes back to the main map. Main thread
// only.
class EnforceFailedWindow final : public EnforceWindow {
public:
    // `data` is not read.
    void Show(std::any data) override;
    void Hide() override;
    void FrameUpdate() override;
    void StartLevelButtonClick();
    void CloseButtonClick();
    // What the retry will carry: the level and the chosen boosters.
    const MatchCore::StartLevelData& StartData() const { return startLevelData; }
    const std::vector<std::unique_ptr<ItemInGameIcon>>& ItemList() const { return _itemList.Slots(); }

protected:
    void GetChild() override;

private:
    void StartLevelAck();

    MatchCore::StartLevelData startLevelData;
    Engine::ComponentRef<Engine::UI::Text> _levelLabel;
    TargetIconList _targetList;
    ItemSlotBar _itemList;
    BusListener _startLevelAck;
    BusListener _selectBoost;
};

} // namespace HotfixModule
