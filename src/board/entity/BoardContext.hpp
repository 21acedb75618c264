#pragma once

#include "board/data/GameAnimationData.hpp"
#include "board/data/LevelTargetType.hpp"
#include "board/entity/GameState.hpp"
#include "board/entity/IFieldListener.hpp"
#include "board/entity/StepEvent.hpp"
#include "board/goals/LevelTargetCounter.hpp"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace MatchCore {

class Field;
struct DoLevelTargetArgs;

// What the board's entities and moves share with the running level: the per-step event, the
// field listeners, the game state, the goal counters and the board in play. A service of the
// current Runtime. The level controller drives it: it sets the state and the board, invokes
// onFixedUpdateEvent once per physics step and calls ClearLevel when the level is left.
// Main thread only.
class BoardContext final {
public:
    static BoardContext& Instance();

    // Board motion: every entity and every board move tween joins it; nothing else calls it.
    StepEvent onFixedUpdateEvent;

    GameState CurGameState() const { return curGameState_; }
    void SetGameState(GameState state) { curGameState_ = state; }

    // The listeners hold the board while they act; the list keeps each one alive until it is
    // removed. Adding one that is already there logs "FieldListeners重复添加，请检查" and adds it
    // again; a removal first runs the removal handler (the level controller restarts its
    // board-at-rest check), then takes one entry away.
    void AddFieldListener(std::shared_ptr<IFieldListener> listener);
    void RemoveFieldListener(const IFieldListener& listener);
    // Set once by the level controller; kept across levels.
    void SetFieldListenerRemovedHandler(std::function<void()> handler)
    {
        onFieldListenerRemoved_ = std::move(handler);
    }
    const std::vector<std::shared_ptr<IFieldListener>>& FieldListeners() const { return fieldListeners_; }

    Target::LevelTargetCounter& LevelTargetCounter() { return levelTargetCounter_; }
    // Whether the board in play still has an open goal of `kind`; false outside a level.
    bool IsUncompletedOfTargetType(LevelTargetType kind);
    // The board in play; null outside a level.
    Field* CurrentField() const { return currentField_; }
    void SetCurrentField(Field* field) { currentField_ = field; }

    // One `kind` collected on the board in play (a kind without a goal there changes nothing),
    // then UpdateLevelTarget is sent with `args` all the same.
    void DoTarget(LevelTargetType kind, const DoLevelTargetArgs& args);
    // One more `kind` to collect on `field`, then UpdateLevelTarget with AddCount set.
    void AddLevelTarget(const Field& field, LevelTargetType kind);

    // The animation timings every board action reads at the moment it needs them; the records'
    // defaults until the level controller sets the ones it read.
    const MatchCore::GameAnimationData& GameAnimationData() const { return gameAnimationData_; }
    void SetGameAnimationData(MatchCore::GameAnimationData data) { gameAnimationData_ = std::move(data); }

    // Forgets the level: the per-step event, the listeners, the goals and the board in play;
    // then runs the level-cleared handlers.
    void ClearLevel();
    // A later library's own state that points into a level (the airplanes' reserved targets) is
    // dropped by `handler` at every ClearLevel. Registered at start-up; kept across levels.
    void AddLevelClearedHandler(std::function<void()> handler)
    {
        levelClearedHandlers_.push_back(std::move(handler));
    }

private:
    GameState curGameState_ = GameState::InitLevel;
    std::vector<std::shared_ptr<IFieldListener>> fieldListeners_;
    std::function<void()> onFieldListenerRemoved_;
    std::vector<std::function<void()>> levelClearedHandlers_;
    Target::LevelTargetCounter levelTargetCounter_;
    Field* currentField_ = nullptr;
    MatchCore::GameAnimationData gameAnimationData_;
};

} // namespace MatchCore
