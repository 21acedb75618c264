// The level controller's test restart and developer commands: a level started again with a
// chosen seed, which is how a stored replay log is played back.
#include "board/level/CoreManager.hpp"

#include "board/field/Field.hpp"
#include "board/score/ScoreManager.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/routine/RoutineWaits.hpp"
#include "frame/data/GameDataCache.hpp"
#include "frame/data/LevelDataSet.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/runtime/LogManager.hpp"

#include <any>
#include <string>

namespace MatchCore {

// Works through Instance(), so the restart applies to the shared controller. Delayed actions are
// dropped before the new routine is started.
void CoreManager::TestLevel(int levelID, int levelSeed, bool IsAssetID)
{
    CoroutineManager::KillAllDelayToDo();
    CoroutineManager::StartCoroutineSafe(Instance().TestLevelRoutine(levelID, levelSeed, IsAssetID));
}

// Clears the running level one frame after the request, loads the chosen one with the given seed
// and leaves the game in PreLevel. The state is set to Pause before the clearing and stays there
// until the data is loaded.
Engine::Routine CoreManager::TestLevelRoutine(int levelID, int levelSeed, bool IsAssetID)
{
    auto wait = Engine::NextFrame();
    co_await wait;
    ChangeGameState(MatchCore::GameState::Pause);
    ClearLevel();
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::PlayLevelWindowAppearAni);
    // Keeps the number as passed, even when it is an asset id; only assetID goes through the
    // table.
    _currentLevelID = levelID;
    int assetID = levelID;
    if (!IsAssetID) {
        const GameDataModule::LevelData* row
            = GameDataModule::GameDataCache::GetDataSet<GameDataModule::LevelDataSet>().GetLevelDataByID(
                levelID);
        // An unknown level ends the routine here, with the old level already cleared and the state
        // still Pause.
        if (!row) {
            LogManager::LogError("Level " + std::to_string(levelID) + " is not in the level table");
            co_return;
        }
        assetID = row->levelAssetId;
    }
    LoadData(assetID, levelSeed);
    ChangeGameState(MatchCore::GameState::PreLevel);
    // The reset comes before the two broadcasts, so listeners that read the score find the new
    // one.
    ScoreManager::Instance().Reset();
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::UPDATE_SCOREUI);
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::Gen_Star_UI);
}

#ifndef NDEBUG
void CoreManager::DebugTestLevel(int levelID)
{
    TestLevel(levelID, 0, false);
}

void CoreManager::DebugTestLevel2(int levelID, int levelSeed)
{
    TestLevel(levelID, levelSeed, false);
}

void CoreManager::DebugShowUserID()
{
    // The player profile belongs to the backend layer, which offers its user id by name.
    if (!HotfixAdapter::HasHotfixFunc("PersistantData", "userId")) {
        LogManager::LogWarning("PersistantData.userId is not there yet");
        return;
    }
    const std::any id = HotfixAdapter::CallHotfixFunc("PersistantData", "userId");
    // The pointer form of any_cast yields null for another type instead of throwing, and the line
    // is then logged without an id. The pointer looks into `id`, which must outlive it.
    const std::string* text = std::any_cast<std::string>(&id);
    Engine::Debug::Log("用户ID为:" + (text ? *text : std::string()));
}
#endif

} // namespace MatchCore
