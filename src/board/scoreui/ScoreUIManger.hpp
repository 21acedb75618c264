#pragma once

#include "engine/bus/MessageBus.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "frame/runtime/Singleton.hpp"

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace MatchCore {

class IScoreWindow;
class Square;

// The score as the player sees it: the HUD's score text and star slider follow the score
// keeping's events, and in the end-of-level bonus a coin tip rises and fades over each power-up
// that scores. Per-square score numbers are accepted and not drawn. A service of the current
// Runtime; main thread only.
class ScoreUIManger final : public Singleton<ScoreUIManger> {
public:
    // The open in-level HUD, or null when it is not open.
    using WindowFinder = std::function<IScoreWindow*()>;

    // Coin tips rise this far above their square (scene units), over kCoinTipSeconds game seconds.
    static constexpr float kCoinTipStartRise = 0.2f;
    static constexpr float kCoinTipEndRise = 0.5f;
    static constexpr float kCoinTipSeconds = 1.5f;

    ~ScoreUIManger() override;

    // Called by the in-level HUD when it opens. The first call of a run registers the listeners,
    // keeps `findLevelWindow` and finds the canvas "ScoreUIRoot/Canvas" under the render manager's
    // object that the coin tips hang from; later calls do nothing.
    static void Init(WindowFinder findLevelWindow);
    // Every coin tip in use goes back to the pool (on RESET_SCORE_UI).
    static void Reset();

    bool initialized() const { return initialized_; }
    // The coin tips in use and idle, for the tests and the debug view.
    std::size_t CoinTipsInUse() const { return curCoinTipList.size(); }
    std::size_t IdleCoinTips() const { return coinTipPool.size(); }

private:
    void Listen(std::string_view name, Engine::MessageBus::Handler handler);
    void RefreshWindow(void (IScoreWindow::*refresh)());
    void ShowCombineCoinOnSquare(const Square& square);
    Engine::GameObject* TakeCoinTip();
    void ReturnCoinTip(Engine::ObjectRef tip);

    bool initialized_ = false;
    WindowFinder findLevelWindow_;
    Engine::ObjectRef scoreCanvasTrans;
    std::vector<Engine::ObjectRef> coinTipPool;
    std::vector<Engine::ObjectRef> curCoinTipList;
    std::vector<std::pair<std::string_view, Engine::MessageBus::ListenerId>> listeners_;
};

} // namespace MatchCore
