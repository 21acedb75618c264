/*
 * Starts a level from a pop-up in two stages, the request and its acknowledgement, and changes the
 * scene only after the pop-up has closed.
 */
#include "ui/LevelEntry.hpp"

#include "frame/events/Native/GameEvent.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/scene/ILevelFlow.hpp"
#include "frame/startup/ServiceSlot.hpp"
#include "ui/EnforceWindow.hpp"
#include "ui/GameLoadingWindow.hpp"

#include <memory>

namespace HotfixModule {

void LevelEntry::Start(EnforceWindow& window, MatchCore::StartLevelData data, std::function<void()> accepted)
{
    ILevelFlow* levelFlow = ServiceSlot<ILevelFlow>::Get("The level start");
    if (!levelFlow)
        return;
    // A weak reference, so waiting does not keep the window alive; if it has gone by then, neither
    // `accepted` nor the scene change runs.
    std::weak_ptr<HotfixMono> weak = window.weak_from_this();
    ack_.Wait(Native::GameEvent::StartLevelAck, [weak, data, accepted](const std::any&) {
        auto self = std::static_pointer_cast<EnforceWindow>(weak.lock());
        if (!self)
            return;
        if (accepted)
            accepted();
        LogManager::Log("StartLevelAck");
        self->DoSomethingAfterCloseWindow(
            [data] { GameLoadingWindow::ChangeScene(ChangeSceneType::Any2Game, "GameScene", data); });
    });
    // Sent after the listener is in place, so even an immediate acknowledgement is caught.
    levelFlow->EnterLevel(data.LevelID, true);
}

} // namespace HotfixModule
