#include "board/input/GuideInLevelHelper.hpp"

#include "engine/bus/MessageBus.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/runtime/LogManager.hpp"

#include <algorithm>
#include <string>

namespace MatchCore {

bool GuideInLevelHelper::IsGuideExcuting() const
{
    return !_allMovaleSquareList.empty() || _isWaitingNextGuide || _isUseItemGuideExcuting
        || _isLightRemainStep || _isLightLevelTarget;
}

void GuideInLevelHelper::SetMovableSquare(const std::vector<Vector2Int>& positions)
{
    for (const Vector2Int& position : positions)
        LogManager::Log(
            "将(" + std::to_string(position.x) + ", " + std::to_string(position.y) + ")设置为可移动的格子");
    _allMovaleSquareList = positions;
}

void GuideInLevelHelper::ClearMoveableSquare()
{
    LogManager::Log("清空所有的格子移动限制");
    _allMovaleSquareList.clear();
}

void GuideInLevelHelper::SetSingleExplodOnlyClickPos(const std::vector<Vector2Int>& positions)
{
    _singleExplodOnlyClickPosList = positions;
}

void GuideInLevelHelper::ClearSingleExplodOnlyClickPosList()
{
    _singleExplodOnlyClickPosList.clear();
}

bool GuideInLevelHelper::CheckIsCanMoveForGuide(Vector2Int from, Vector2Int to)
{
    if (_isWaitingNextGuide)
        return false;
    if (_allMovaleSquareList.empty())
        return true;
    if (_allMovaleSquareList.size() == 1)
        return false;
    const Vector2Int first = _allMovaleSquareList[0];
    const Vector2Int second = _allMovaleSquareList[1];
    if (!((from == first && to == second) || (from == second && to == first)))
        return false;
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::CompletedSwitchGuide);
    return true;
}

bool GuideInLevelHelper::CheckIsCanUsePropItemForGuide(Vector2Int position)
{
    if (_isWaitingNextGuide)
        return false;
    if (_allMovaleSquareList.empty())
        return true;
    if (_allMovaleSquareList.size() != 1 || _allMovaleSquareList[0] != position)
        return false;
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::CompletedUseItemPropGuide);
    return true;
}

bool GuideInLevelHelper::CheckIsUseSingleExplodeItemForGuide(Vector2Int position) const
{
    return _singleExplodOnlyClickPosList.empty()
        || std::find(_singleExplodOnlyClickPosList.begin(), _singleExplodOnlyClickPosList.end(), position)
        != _singleExplodOnlyClickPosList.end();
}

} // namespace MatchCore
