#include "board/input/CoreTouchHandler.hpp"

#include "board/ai/AITool.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/input/GuideInLevelHelper.hpp"
#include "board/input/InputManager.hpp"
#include "board/input/TouchArea.hpp"
#include "board/level/BaseItem.hpp"
#include "board/level/CoreManager.hpp"
#include "board/replay/LevelLog.hpp"
#include "board/swap/SwitchManager.hpp"
#include "engine/core/Time.hpp"
#include "frame/audio/AudioManager.hpp"

#include <cstdlib>
#include <memory>

namespace MatchCore {
namespace {

bool Near(Engine::Vector2 a, Engine::Vector2 b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}

} // namespace

void CoreTouchHandler::Init()
{
    if (isBound_)
        return;
    isBound_ = true;
    InputManager& input = InputManager::Instance();
    input.LeftTouchDownCallBack = [this](const TouchArea& area) { OnLeftTouchDown(area); };
    input.LeftTouchDownOnEmptySpaceCallBack = [this] { OnLeftTouchDownOnEmptySpace(); };
    input.LeftTouchUpCallBack = [this](const TouchArea& area) { OnLeftTouchUp(area); };
    input.TouchMoveCallBack = [this](Engine::Vector2 direction) { OnTouchMove(direction); };
}

CoreTouchHandler::SquareRef CoreTouchHandler::RefOf(const Square* square)
{
    return square ? SquareRef { square->GetFieldPosition(), square->ID() } : SquareRef {};
}

Square* CoreTouchHandler::Resolve(const SquareRef& ref)
{
    if (ref.id == 0)
        return nullptr;
    const Field* field = BoardContext::Instance().CurrentField();
    Square* square = field ? field->GetSquare(ref.position.x, ref.position.y) : nullptr;
    return square && square->ID() == ref.id ? square : nullptr;
}

Square* CoreTouchHandler::SquareAt(const TouchArea& area)
{
    const Field* field = BoardContext::Instance().CurrentField();
    return field ? field->GetSquare(area.Col, area.Row) : nullptr;
}

bool CoreTouchHandler::CanMoveFairy()
{
    return CoreManager::Instance().CanMoveFairy();
}

Square* CoreTouchHandler::LastTouchSquare() const
{
    return Resolve(_lastTouchSquare);
}

Square* CoreTouchHandler::LastSelectSquare() const
{
    return Resolve(_lastSelectSqaure);
}

void CoreTouchHandler::ClearSelection()
{
    if (Square* touched = Resolve(_lastTouchSquare))
        touched->OnCancleSingleClick();
    _lastSelectSqaure = {};
    _lastTouchSquare = {};
}

void CoreTouchHandler::OnLeftTouchDown(const TouchArea& area)
{
    _isSwiped = false;
    if (!CanMoveFairy())
        return;
    if (Square* previous = Resolve(_lastTouchSquare))
        previous->OnCancleSingleClick();
    Square* square = SquareAt(area);
    _lastTouchSquare = RefOf(square);
    if (!square)
        return;
    square->OnSingleClick(CoreManager::Instance().ActivatedItem() != nullptr);
    if (!square->IsAvailable())
        _lastTouchSquare = {};
}

void CoreTouchHandler::OnLeftTouchDownOnEmptySpace()
{
    CoreManager& core = CoreManager::Instance();
    if (core.ActivatedItem())
        core.CancelUseItem();
}

void CoreTouchHandler::OnTouchMove(Engine::Vector2 direction)
{
    if (!CanMoveFairy())
        return;
    _isSwiped = true;
    const std::shared_ptr<BaseItem>& item = CoreManager::Instance().ActivatedItem();
    if (!item || !item->IsSingleExecute())
        SwitchDirection(Resolve(_lastTouchSquare), direction);
}

void CoreTouchHandler::RequestSwap(Square& self, Square& other)
{
    CoreManager& core = CoreManager::Instance();
    Log::LevelLog::Instance().MoveItem(self, other);
    const std::shared_ptr<BaseItem> item = core.ActivatedItem();
    if (!item || item->IsSingleExecute()) {
        SwitchManager::Instance().TrySwitch(&self, &other);
        return;
    }
    item->Execute(self, other);
    core.CancelUseItem();
    AITool::Instance().StopPossibleCombines();
    core.StartCheckFallEndEvent(true, true);
}

void CoreTouchHandler::SwitchDirection(Square* square, Engine::Vector2 direction)
{
    if (!CanMoveFairy() || !square || square->IsBlocking())
        return;
    Square* neighbour = nullptr;
    if (Near(direction, { 0.f, -1.f }))
        neighbour = square->GetNeighborBottom();
    else if (Near(direction, { 0.f, 1.f }))
        neighbour = square->GetNeighborTop();
    else if (Near(direction, { 1.f, 0.f }))
        neighbour = square->GetNeighborRight();
    else if (Near(direction, { -1.f, 0.f }))
        neighbour = square->GetNeighborLeft();
    if (neighbour)
        RequestSwap(*square, *neighbour);
    ClearSelection();
}

void CoreTouchHandler::OnLeftTouchUp(const TouchArea& area)
{
    if (_isSwiped || !CanMoveFairy())
        return;
    Square* square = SquareAt(area);
    CoreManager& core = CoreManager::Instance();
    if (const std::shared_ptr<BaseItem> item = core.ActivatedItem(); item && item->IsSingleExecute()) {
        if (!square || square->IsNull()) {
            AudioManager::Instance().PlayOneShot("not_allow");
            return;
        }
        if (!GuideInLevelHelper::Instance().CheckIsUseSingleExplodeItemForGuide(square->GetFieldPosition()))
            return;
        AITool::Instance().StopPossibleCombines();
        item->Execute(*square);
        core.CancelUseItem();
        return;
    }
    if (!square || square->IsNull())
        return;
    Square* selected = Resolve(_lastSelectSqaure);
    if (selected && !selected->IsNull() && SelectSquare(square, selected))
        return;
    _lastSelectSqaure = _lastTouchSquare;
    DoubleClick(square, true);
}

bool CoreTouchHandler::SelectSquare(Square* square, Square* other)
{
    if (!CanMoveFairy() || !square || !other || square->IsBlocking() || other->IsBlocking())
        return false;
    const Vector2Int step = square->GetFieldPosition() - other->GetFieldPosition();
    if (std::abs(step.x) + std::abs(step.y) != 1)
        return false;
    RequestSwap(*other, *square);
    ClearSelection();
    return true;
}

void CoreTouchHandler::DoubleClick(Square* square, bool CheckInterval)
{
    const double now = Engine::Time::Instance().RealtimeSinceStartup();
    const double previous = _firstClicked;
    _firstClicked = now;
    _secondClicked = now;
    CoreManager& core = CoreManager::Instance();
    if (!CanMoveFairy() || core.ActivatedItem() || (CheckInterval && now - previous > _clickInterval)
        || !square || square->IsBlocking())
        return;
    Log::LevelLog::Instance().DoubleClickItem(*square);
    if (SwitchManager::Instance().TryDoubleClick(square)) {
        AITool::Instance().StopPossibleCombines();
        core.StartCheckFallEndEvent(true, true);
        core.ConsumeLimit();
    } else if (core.DebugSetting().DoubleClickDestoryItem) {
        core.ConsumeLimit();
        AITool::Instance().StopPossibleCombines();
        core.StartCheckFallEndEvent(true, true);
        square->Eliminate(std::make_shared<EliminateInfo>());
    }
    ClearSelection();
}

} // namespace MatchCore
