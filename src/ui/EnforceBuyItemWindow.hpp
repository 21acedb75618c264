#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "frame/data/ItemDataSet.hpp"
#include "frame/data/ItemSetDataSet.hpp"
#include "ui/BusListener.hpp"
#include "ui/EnforceWindow.hpp"

#include <optional>

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace HotfixModule {

// The buy-item pop-up (EnforceWindows::EnforceBuyItemWindow), opened with an item row by a
// booster slot that has none left: one set of the booster for coins. Without the coins it opens
// the coins-for-ads pop-up. The items are asked for only once the backend has accepted the
// spend; a refused spend grants nothing and says so in a toast. Closing gives the HUD back
// unless the prepare pop-up was under it. Main thread only.
class EnforceBuyItemWindow final : public EnforceWindow {
public:
    // `data`: a GameDataModule::ItemData.
    void Show(std::any data) override;
    void Hide() override;
    void OnClickObtainBtn();
    void CloseSelfAndPlayLevelWindowApeparAni();

protected:
    void GetChild() override;

private:
    void CostBaseResourceACK(const std::any& accepted);
    void ItemAddEventACK();

    std::optional<GameDataModule::ItemData> itemData;
    std::optional<GameDataModule::ItemSetData> itemSetData;
    Engine::ComponentRef<Engine::UI::Image> itemIcon;
    Engine::ComponentRef<Engine::UI::Text> countText;
    Engine::ComponentRef<Engine::UI::Text> costText;
    Engine::ComponentRef<Engine::UI::Text> title;
    Engine::ComponentRef<Engine::UI::Text> descText;
    bool levelPrepareWindowIsShowing = false;
    // A spend was sent and its answer has not come.
    bool _spending = false;
    BusListener _costAck;
    BusListener _itemAddAck;
};

} // namespace HotfixModule
