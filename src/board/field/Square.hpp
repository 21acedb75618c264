#pragma once

#include "board/data/BlockType.hpp"
#include "board/data/Direction.hpp"
#include "board/data/EntityType.hpp"
#include "board/data/FairyType.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/data/PartType.hpp"
#include "board/data/PropType.hpp"
#include "board/data/RelativeLocation.hpp"
#include "board/data/SquareData.hpp"
#include "board/data/Vector2Int.hpp"
#include "board/entity/MaskLevel.hpp"
#include "board/entity/StepEvent.hpp"
#include "board/field/CheckedRef.hpp"
#include "board/generator/EntityGeneratorObject.hpp"
#include "board/motion/FallSearch.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/ComponentRef.hpp"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace MatchCore {

namespace Eliminate {
class BaseEliminate;
}

class BaseBlock;
class BaseEffect;
class BaseFairy;
class BasePart;
class BaseProp;
class Container;
class CoreEntity;
class CoreObject;
class EliminateInfo;
class EntityTeleportObject;
class ExitArrow;
class Field;
class UVAnimator;

// One cell of a board. Holds up to five entities, one per layer (0 bottommost to 4 topmost; pieces
// and power-ups in the middle layer 2, blockers in the layer their record names), knows its
// position, fall direction and roles (hole, generator, teleport entrance or exit, collector),
// keeps the walls on its four sides and its lock count, and folds the capabilities of its blockers
// into the flags the rest of the board reads. Owned by its Container; main thread only.
class Square final {
public:
    Square();
    ~Square();
    Square(const Square&) = delete;
    Square& operator=(const Square&) = delete;

    // --- set-up (the board build drives these, in this order)
    // Called once by its Container, already linked to it: keeps the id and the level file's
    // record for its cell (none: a hole), copies the roles and fall direction from it, lays its
    // floor and joins the per-step event, where it runs its fall search. A missing record, or a
    // fall direction that is not one of the four unit steps, is logged; the square is then a
    // hole, or falls down.
    void Init(int id, const Data::SquareData* data);
    void SetContainer(MatchCore::Container* container) { container_ = container; }
    // Parts pass. First (`isSecond` false): the spawn point (with its own spawn table on a
    // generator) and the teleport pairing with its markers. Second: the exit arrow of a collector.
    void GenParts(bool isSecond);
    // Creates the pieces, power-ups, blockers and walls of its record, through the factory.
    void GenEntities();
    // Fills the side table from the board's wall pair table (after the pair table is complete).
    void InitBasePart();
    // Every blocker's UpdateNeighbors, layer 0 upwards (once, after the board's entities exist).
    void UpdateEntities();
    // Leaves its chain bookkeeping to the board: its chain and its index in it (0 most downstream).
    void SetSequence(std::vector<Square*> sequence, int orderInSequence);
    // Leaves the per-step event, releases every entity of its layers (layer 0 first), its spawn
    // point and markers, and hands its object back to its pool. The square is not used afterwards.
    void Relase();

    // --- identity and place
    int ID() const { return id_; }
    // Lives as long as the square: what outlives a board clear holds the square through a
    // CheckedRef<Square>.
    const LifeToken& Life() const { return life_; }
    MatchCore::Container* Container() const { return container_; }
    // Read through the cell; 0 and null before the square has one.
    int Col() const;
    int Row() const;
    MatchCore::Field* Field() const;
    Vector2Int GetFieldPosition() const { return _currentFieldPosition; }
    const Data::SquareData* SquareData() const { return _data; }
    // The square's scene component; null before the factory set it or after its object went away.
    MatchCore::CoreObject* CoreObject() const { return coreObject_.Get(); }
    void SetCoreObject(MatchCore::CoreObject* coreObject);
    // The scene position of the square's object; (0, 0, 0) without one.
    Engine::Vector3 GetPosition() const;

    // --- roles and fall direction
    bool IsNull() const { return IsNull_; }
    bool IsGenerator() const { return IsGenerator_; }
    bool IsTeleportEnter() const { return IsTeleportEnter_; }
    bool IsTeleportExit() const { return IsTeleportExit_; }
    bool IsCollector() const { return IsCollector_; }
    bool CantSetPreItem() const { return CantSetPreItem_; }
    // The unit step pieces fall along: (0, -1) toward lower rows unless the level says otherwise.
    Vector2Int Direction() const { return Direction_; }
    int OrderInSequence() const { return OrderInSequence_; }
    const std::vector<Square*>& Sequence() const { return Sequence_; }
    // An entity is sliding in diagonally (the fall search sets it, the arrival clears it).
    bool HasNearEntity() const { return HasNearEntity_; }
    void SetHasNearEntity(bool value) { HasNearEntity_ = value; }

    // --- neighbours (none outside the grid; holes are returned)
    Square* GetNeighborTop() const;
    Square* GetNeighborBottom() const;
    Square* GetNeighborLeft() const;
    Square* GetNeighborRight() const;
    Square* GetNeighborLeftTop() const;
    Square* GetNeighborRightTop() const;
    Square* GetNeighborLeftBottom() const;
    Square* GetNeighborRightBottom() const;
    // The neighbour one unit step away; none for any other vector.
    Square* GetNeighborSquare(Vector2Int dir) const;
    // The neighbours below, above, left and right, in that order, without missing squares and
    // holes.
    std::vector<Square*> GetAllNeghborsCross() const;
    // Downstream: on a teleport entrance its exit, otherwise the neighbour in the fall direction.
    Square* GetNextSquare() const;
    // Upstream: on a teleport exit its entrance, otherwise the neighbour against the fall direction.
    Square* GetPreviousSquare() const;

    // --- layers and contents
    // The entity of layer `order`; none for an empty layer or an order outside 0-4.
    std::shared_ptr<CoreEntity> GetEntityByIndex(int order) const;
    std::shared_ptr<CoreEntity> MiddleEntity() const
    {
        return GetEntityByIndex(MatchGlobalData::INDEX_MIDDLE);
    }
    void SetMiddleEntity(std::shared_ptr<CoreEntity> entity);
    // Stores `entity` (none empties the layer) in layer `order`; with `resetSquare` the entity's
    // square becomes this one. Then the flags and the mask level are folded again. An order outside
    // 0-4 is logged and ignored.
    void SetEntity(int order, std::shared_ptr<CoreEntity> entity, bool resetSquare);
    // Empties the layer and releases the entity it held, when that entity still belongs to this
    // square; then folds again.
    void ClearEntity(int order);
    // Folded after every change of contents: the topmost entity, piece, power-up and blocker.
    const std::shared_ptr<CoreEntity>& CurrentEntity() const { return CurrentEntity_; }
    const std::shared_ptr<BaseFairy>& Fairy() const { return Fairy_; }
    const std::shared_ptr<BaseProp>& Prop() const { return Prop_; }
    const std::shared_ptr<BaseBlock>& CurrentBlock() const { return CurrentBlock_; }
    bool HasFairy() const { return Fairy_ != nullptr; }
    bool HasProp() const { return Prop_ != nullptr; }
    bool HasMiddleEntity() const { return MiddleEntity() != nullptr; }
    bool HasChain() const { return GetEntityByBlockType(BlockType::Chain) != nullptr; }
    bool HasGrass() const { return GetEntityByBlockType(BlockType::Grass) != nullptr; }
    // The topmost blocker of that kind, or none.
    std::shared_ptr<BaseBlock> GetEntityByBlockType(BlockType kind) const;
    // No blocker in any layer.
    bool IsEmtpySquare() const;
    // The entity a swap moves: the power-up, else the piece, else a middle-layer cookie or pizza.
    std::shared_ptr<CoreEntity> Switchable() const;
    // The level file places a middle-layer entity here; such pieces are never regenerated.
    bool HasEntityByEdit() const;
    // A power-up shown on the square outside the layers (an airplane's landing mark).
    const std::shared_ptr<CoreEntity>& AirPlanePropEntity() const { return AirPlanePropEntity_; }

    // --- folded flags
    bool CanMoveIn() const { return !IsNull_ && _canMoveIn; }
    bool CanMoveOut() const { return !IsNull_ && _canMoveOut; }
    bool CanDestory() const { return !IsNull_ && _canDestroy; }
    // Not a hole, and entities may move in and out.
    bool IsAvailable() const { return !IsNull_ && _canMoveIn && _canMoveOut; }
    bool IsBlocking() const { return _blocker > 0; }
    bool CanIncludeFairyOrProp() const { return _canIncludeFairyOrProp; }
    bool CanPushed() const { return _canPushed; }
    bool CanRegenEntity() const { return _canRegenEntity; }
    bool IsAirplaneTarget() const { return _isAirplaneTarget; }
    bool IsFairyVisible() const { return _isFairyVisible; }
    bool IsStripObstruct() const { return _isStripObstruct; }
    // The mask level of the topmost masking blocker and its layer (None and 4 without one).
    MaskLevel GetMaskLevel(int* layer = nullptr) const;

    // --- locks
    // An action takes (true) or releases (false) one lock; the square is busy while any is held.
    // A release without a lock is logged as "解锁出错！" and ignored: the count never goes below 0.
    void SetBlocker(bool isLock);
    int LockCount() const { return _blocker; }

    // --- walls (sides are grid sides: Up row + 1, Down row - 1, Left column - 1, Right column + 1)
    bool HasPathBlocker(RelativeLocation side) const { return GetBasePart(side) != nullptr; }
    // The wall on that side of the square, wherever it was placed; none without one.
    const std::shared_ptr<BasePart>& GetBasePart(RelativeLocation side) const;
    // The first wall this square placed whose own side is `location`, or none.
    std::shared_ptr<BasePart> GetAbsolutePart(RelativeLocation location) const;
    // The walls on the sides Up, Down, Left, Right, in that order, none where there is no wall.
    std::vector<std::shared_ptr<BasePart>> GetAroundBaseParts() const;
    bool ArroundHasBasePart() const;
    // Takes a broken wall off this square, its neighbour on that side and the board's pair table.
    // False when the wall is not on a side of this square.
    bool RemoveBasePart(const BasePart& part);
    // No previous (next) square, or the wall check lets an entity pass between it and this one.
    bool CanMoveInOfPart() const;
    bool CanMoveOutOfPart() const;
    // No `from`, or the wall check lets an entity move from `from` into this square.
    bool IsValidMoveInOfPart(const Square* from) const;
    // The walls the level file placed on this square.
    const std::vector<std::shared_ptr<BasePart>>& basePartList() const { return basePartList_; }

    // --- creating contents (through the factory; a new entity stands at the square's position)
    std::shared_ptr<BaseFairy> GenFairy(FairyType kind);
    std::shared_ptr<BaseProp> GenProp(PropType kind);
    std::shared_ptr<BaseBlock> GenBlock(
        BlockType kind, int floor, const Data::EntityAdditionalAttribute& attribute);
    std::shared_ptr<BasePart> GenPart(
        PartType kind, int floor, const Data::EntityAdditionalAttribute& attribute);
    // A new entity from the spawn point's board table, or (ByLocal) its own table when it has a
    // usable one, stored in its layer; none when the tables give nothing.
    std::shared_ptr<CoreEntity> GenFairyByGlobal();
    std::shared_ptr<CoreEntity> GenFairyByLocal();
    // Replaces the entity of the new kind's layer by a new one of that kind (a replaced power-up
    // is told first when `executeOnChangeEvent`). None when the kind cannot be made; the old
    // entity then stays.
    std::shared_ptr<BaseFairy> ChangeFairyType(FairyType kind);
    std::shared_ptr<BaseProp> ChangeFairyType(PropType kind, bool executeOnChangeEvent);
    std::shared_ptr<BaseBlock> ChangeFairyType(BlockType kind);
    // A new power-up kept outside the layers (an airplane's landing mark) at the square's position;
    // it replaces, and releases, the one kept before. None when the kind cannot be made.
    std::shared_ptr<CoreEntity> SetAirPlanePropEntity(PropType kind);
    // Releases it when it has that id.
    void DestroyAirPlanePropEntity(int id);
    bool CanSpreadGrassToOther() const { return HasGrass(); }

    // --- elimination and end of a turn
    // Strikes the square with `info` through a new BaseEliminate.
    void Eliminate(const std::shared_ptr<EliminateInfo>& info);
    // Runs the given elimination. On a hole nothing is struck, but the end is reported all the
    // same, so that whoever counts the ends of a strike is not left waiting.
    void Eliminate(const std::shared_ptr<MatchCore::Eliminate::BaseEliminate>& elimination);
    // Every blocker's TryCollectBlock, layer 4 down to 0.
    void CollectBlock();
    // Grass on a square without blockers: a new grass blocker, the sound "CarpetRollTap", its
    // goal counted and "GetSetGrassScore" sent. Nothing on a square with a blocker.
    void SetGrass();
    // At rest: every blocker's OnFallEndEvent, layer 4 down to 1 (never layer 0); true when any
    // answered true. The enforced form ignores the answers.
    bool OnFallEnd();
    void EnforceFallEnd();

    // --- fall (the search runs each physics step; the moves hand entities from square to square)
    FallSearch& Fall() { return fall_; }
    const FallSearch& Fall() const { return fall_; }
    void FindFalling() { fall_.FindFalling(); }
    bool IsPathed() const { return fall_.IsPathed(); }
    void OnEntityMoveInLogic(std::shared_ptr<CoreEntity> entity);
    void OnEntityMoveOutLogic();

    // --- presentation
    // The clip "gezi_liang", unless the square is a hole or the level is ending (PreWin, Win,
    // PreLose, Lose).
    void HighLightSquare();
    // Plays the square clip `name` on the "TweenAnimator" child; in the ending states only with
    // `hardPlay`. A clip the animation lacks is read from "MatchCorePrefabs/MatchCoreAnim/Square/"
    // + name and kept; a missing file is logged. Nothing without an animation.
    void PlayAnim(std::string_view name, bool hardPlay = false);
    // A rocket's push from `position` (scene units) with `power`: only on a square that lets its
    // pieces be pushed, the middle entity's picture wobbles away from it, then every entity,
    // layer 4 down, hears OnPushed.
    void StripBoomMove(Engine::Vector2 position, float power);
    // The same with a blast's push (a bomb, a rainbow pair) and an airplane's.
    void BoomMove(Engine::Vector2 position, float power);
    void AirPlaneBoomMove(Engine::Vector2 position, float power);

    // --- board show and hide (FieldAnim drives these)
    // Deactivates the square's object, its walls, its entities and its markers.
    void HideAllObject();
    // Activates the square and its walls (each playing "show"), plays "show", activates every
    // entity (each playing its show clip), refreshes the mask levels, shows the spawn point and
    // teleport markers.
    void PlayFirstShowAnim();
    // Plays "hide" (also in the ending states), puts every entity into Destroying playing its hide
    // clip, the walls and the spawn point and teleport markers play their hide.
    void PlayFirstHideAnim();
    // The exit arrow's show and hide; a hole's object (the outline inside it) shows again.
    void PlaySecondShowAnim();
    void PlaySecondHideAnim();
    // Draws the outline corners from the eight neighbours (BorderOutline); called once the
    // board's squares all exist.
    void SetOutline();
    // The square was pressed: with `highLightArround` each side neighbour plays "around_selected";
    // the selection marker "prop_piece_Select_reminder" shows at the square unless one shows or
    // the topmost entity cannot swap; while no board-at-rest check runs the topmost entity hears
    // OnSingleClick.
    void OnSingleClick(bool highLightArround);
    // The selection ends: the side neighbours play "idle" and the marker is handed back.
    void OnCancleSingleClick();
    // A refused swap toward `direction`. On the touched square its topmost entity plays the
    // refusal clip; on the other square the wall toward the touched square plays it when
    // `containPahtBlock` is set and there is one, else the topmost entity.
    void OnSwitchForbidden(MatchCore::Direction direction, bool isTouchSquare, bool containPahtBlock);

    // --- teleports and generators
    Square* TeleportEnter() const { return _teleportEnter; }
    Square* TeleportExit() const { return _teleportExit; }
    // On an exit its entrance's id, on an entrance its exit's id, else 0.
    int TeleportEnterID() const;
    int TeleportExitID() const;
    // This square is an exit and `square` its entrance.
    bool CheckTeleportPairByEnter(const Square* square) const;
    EntityGeneratorObject& Generator() { return _generator; }
    const EntityGeneratorObject& Generator() const { return _generator; }
    void AddPreSpwanEntity(EntityType entityType, int kind);
    bool GeneratorIsAirplaneTarget() const { return _generator.IsAirplaneTarget(); }
    EntityTeleportObject* TeleportEnterObject() const { return _teleportEnterObject.get(); }
    EntityTeleportObject* TeleportExitObject() const { return _teleportExitObject.get(); }
    MatchCore::ExitArrow* ExitArrow() const { return _exitArrow.get(); }

private:
    void UpdateCurrentEntities();
    void UpdateEntityAnimStateMaskLevel(bool playAnim);
    void SetFloor();
    void GenTeleport();
    Square* SquareAt(Vector2Int offset) const;
    template <class Kind> std::shared_ptr<Kind> Store(std::shared_ptr<Kind> entity);
    void ReleaseLayer(int order);
    void Push(Engine::Vector2 position, float power,
        void (MatchCore::UVAnimator::*push)(Engine::Vector2, Engine::Vector2, float));

    int id_ = 0;
    MatchCore::Container* container_ = nullptr;
    Engine::ComponentRef<MatchCore::CoreObject> coreObject_;
    Vector2Int _currentFieldPosition;
    const Data::SquareData* _data = nullptr; // the board's record outlives its squares

    std::array<std::shared_ptr<CoreEntity>, MatchGlobalData::MAX_ENTITY_COUNT> Entities;
    std::shared_ptr<CoreEntity> AirPlanePropEntity_;
    std::shared_ptr<BaseFairy> Fairy_;
    std::shared_ptr<BaseProp> Prop_;
    std::shared_ptr<CoreEntity> CurrentEntity_;
    std::shared_ptr<BaseBlock> CurrentBlock_;

    bool IsNull_ = true;
    bool IsGenerator_ = false;
    bool IsTeleportEnter_ = false;
    bool IsTeleportExit_ = false;
    bool IsCollector_ = false;
    bool CantSetPreItem_ = false;
    bool HasNearEntity_ = false;

    bool _canMoveIn = true;
    bool _canMoveOut = true;
    bool _canDestroy = true;
    bool _isStripObstruct = false;
    bool _isFairyVisible = true;
    bool _canRegenEntity = true;
    bool _canPushed = true;
    bool _isAirplaneTarget = true;
    bool _canIncludeFairyOrProp = true;
    int _blocker = 0;

    Vector2Int Direction_ { 0, -1 };
    int OrderInSequence_ = 0;
    std::vector<Square*> Sequence_;

    EntityGeneratorObject _generator;
    Square* _teleportEnter = nullptr;
    Square* _teleportExit = nullptr;
    std::unique_ptr<EntityTeleportObject> _teleportEnterObject;
    std::unique_ptr<EntityTeleportObject> _teleportExitObject;
    std::unique_ptr<MatchCore::ExitArrow> _exitArrow;

    std::vector<std::shared_ptr<BasePart>> basePartList_;
    // The side table, indexed Up, Down, Left, Right; it also serves as the four side fields.
    std::array<std::shared_ptr<BasePart>, 4> basePartDict_;

    FallSearch fall_;
    StepEvent::Token stepToken_ = 0;
    Engine::ComponentRef<BaseEffect> _selectEffect;
    LifeToken life_;
};

} // namespace MatchCore
