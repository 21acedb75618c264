#pragma once

#include "board/data/BlockType.hpp"
#include "board/data/EntityAdditionalAttribute.hpp"
#include "board/data/FairyType.hpp"
#include "board/data/PartType.hpp"
#include "board/data/PropType.hpp"

#include <memory>
#include <string_view>

namespace MatchCore {

class BaseBlock;
class BaseEffect;
class BaseFairy;
class BasePart;
class BaseProp;
class Container;
class CoreObject;
class Field;
class Square;

// The factory of boards, squares and entities: gives them their ids and their pooled scene
// objects, and makes entity kinds by name through the kind registry. Main thread only.
class ObjectTool final {
public:
    ObjectTool() = delete;

    // The pooled object of key `bundleName` + `name`, initialised on the render layer "Item";
    // null when none can be made.
    static BaseEffect* GetPooledObject(std::string_view bundleName, std::string_view name);
    // The CoreObject on the root of that pooled object; null when there is none.
    static CoreObject* GetCoreObject(std::string_view bundleName, std::string_view name);

    // A new board with the object of "MatchCorePrefabs/Field" (none when the template is missing).
    static std::unique_ptr<Field> GenField();
    // A new square with the object of "MatchCorePrefabs/Square/Square", parented under the board's
    // object in place, in a new cell (col, row) of `field`. The cell's id is drawn before the
    // square's.
    static std::unique_ptr<Container> GenSquare(int col, int row, Field& field);

    // A blocker or edge wall of that kind: the class "MatchCore." + kind name + "Block" / "Part"
    // from the kind registry, its record loaded, its object taken from the pool of its record's
    // template ("MatchCorePrefabs/Block/" / "MatchCorePrefabs/Square/" + PrefabName), then its
    // Init with a new entity id. None, logged, when the kind has no class, its record or template
    // is missing, or the class is not of that role.
    static std::shared_ptr<BaseBlock> GenBlock(
        BlockType kind, int floor, Square* square, const Data::EntityAdditionalAttribute& attribute);
    static std::shared_ptr<BasePart> GenPart(
        PartType kind, int floor, Square* square, const Data::EntityAdditionalAttribute& attribute);
    // A coloured piece or power-up of that kind, made the same way ("Fairy" / "Prop", templates
    // under "MatchCorePrefabs/Fairy/" / "MatchCorePrefabs/Prop/"), its Init given a new id.
    static std::shared_ptr<BaseFairy> GenFairy(
        FairyType kind, Square* square, const Data::EntityAdditionalAttribute& attribute);
    static std::shared_ptr<BaseProp> GenProp(
        PropType kind, Square* square, const Data::EntityAdditionalAttribute& attribute);

    // The next value of each counter of the run: 1 first, then up to 2147483645, then 1 again.
    // The three sequences are independent and continue across levels.
    static int GetContainerID();
    static int GetSquareID();
    static int GetEntityID();
    // The id after `current` in that sequence.
    static int NextID(int current);
};

} // namespace MatchCore
