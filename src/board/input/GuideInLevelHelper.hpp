#pragma once

#include "board/data/Vector2Int.hpp"
#include "frame/runtime/Singleton.hpp"

#include <vector>

namespace MatchCore {

// The in-level guide gate: a running tutorial restricts which swap, which power-up and which
// square the player may use. The guides set and clear it; the swap manager and the touch handling
// ask it. Positions are board positions (column, row). A service of the current Runtime; main
// thread only.
class GuideInLevelHelper final : public Singleton<GuideInLevelHelper> {
public:
    // The swap list is not empty or any of the four flags is set.
    bool IsGuideExcuting() const;
    bool IsUseItemGuideExcuting() const { return _isUseItemGuideExcuting; }

    // Logs "将{0}设置为可移动的格子" for each position, then replaces the swap list: two entries
    // for a guided swap, one for the square whose power-up may fire.
    void SetMovableSquare(const std::vector<Vector2Int>& positions);
    // Logs "清空所有的格子移动限制" and empties the swap list.
    void ClearMoveableSquare();
    void SetSingleExplodOnlyClickPos(const std::vector<Vector2Int>& positions);
    void ClearSingleExplodOnlyClickPosList();
    void SetWaitingNextGuideState(bool waiting) { _isWaitingNextGuide = waiting; }
    void SetUseItemGuideState(bool executing) { _isUseItemGuideExcuting = executing; }
    void SetLightRemainStepState(bool light) { _isLightRemainStep = light; }
    void SetLightLevelTargetState(bool light) { _isLightLevelTarget = light; }

    // A swap between `from` and `to`: refused while waiting for the next guide step and while the
    // list holds one entry; allowed with an empty list; otherwise allowed only for the pair of the
    // first two entries, in either order, and then CompletedSwitchGuide is sent.
    bool CheckIsCanMoveForGuide(Vector2Int from, Vector2Int to);
    // Firing the power-up at `position` by a double tap: refused while waiting; allowed with an
    // empty list; otherwise allowed only when the list is exactly that position, and then
    // CompletedUseItemPropGuide is sent.
    bool CheckIsCanUsePropItemForGuide(Vector2Int position);
    // The single-square booster at `position`: allowed with an empty list, else only on a listed
    // position.
    bool CheckIsUseSingleExplodeItemForGuide(Vector2Int position) const;

private:
    std::vector<Vector2Int> _allMovaleSquareList;
    bool _isWaitingNextGuide = false;
    bool _isUseItemGuideExcuting = false;
    std::vector<Vector2Int> _singleExplodOnlyClickPosList;
    bool _isLightRemainStep = false;
    bool _isLightLevelTarget = false;
};

} // namespace MatchCore
