#pragma once

#include "board/data/EntityType.hpp"
#include "board/data/GameAnimationData.hpp"
#include "board/data/ItemEffectType.hpp"
#include "board/data/PropType.hpp"
#include "board/data/RelativeLocation.hpp"
#include "engine/core/Math.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MatchCore {

class BaseItem;

// Static helpers the level flow and the board share: the hand-over of a level's start, finish
// and failure to the backend, the booster factory, entity keys and kind names, power-up
// priority, and a few geometric helpers.
class CoreTool final {
public:
    CoreTool() = delete;

    // Sends the start-level request of `level` through the bridge and lets the in-level gift listen
    // to the moves left; with `showLoadingImage` also ShowLoadingMask. The windows that start a level and the
    // start-up step that opens one call it.
    static void EnterLevel(int level, bool showLoadingImage);
    // Sends the finish-level request of a won level (`scoreValue` points, `levelStar` stars,
    // `bonus` coins) through the bridge, then ShowLoadingMask; the in-level gift stops listening.
    static void FinishLevel(int level, int bonus, int scoreValue, int levelStar);
    // Sends the finish-level request of a lost attempt (no bonus, score or stars), then
    // ShowLoadingMask.
    static void LevelFailed(int level);
    // A new booster of `itemType` paid by `itemID` (-1: free), or null for a type without a
    // board object (None, ExtraMoves, ExtraTime) or whose kind is not registered (logged).
    static std::shared_ptr<BaseItem> GetItem(ItemEffectType itemType, int itemID);
    // Runs `call` (one HotfixAdapter entry) when the hot-update layer offers `type`.`operation`;
    // otherwise logs "<type>.<operation> is not there yet" and goes on. Whether it ran.
    static bool CallIfOffered(
        std::string_view type, std::string_view operation, const std::function<void()>& call);

    // HorStrip or VerStrip, one draw from the level random source.
    static PropType RandomStrip();
    // Lower wins; a kind without an entry counts 100.
    static int GetPropPriority(PropType propType);

    // entity type x 1000 + kind.
    static int EncodeEntityKey(EntityType entityType, int type);
    static int EncodeEntityKey(int entityType, int type);
    // (key / 1000, key mod 1000).
    static std::pair<EntityType, int> DecodeEnityKey(int key);

    // The kind's enumeration name (FairyType, PropType, BlockType or PartType by entity type); empty
    // for other entity types.
    static std::string GetEntityTypeName(EntityType entityType, int type);
    // The member names of the entity type's kind enumeration; {"None"} for None; empty for a value
    // that is no entity type.
    static std::vector<std::string_view> GetTypeByEntity(EntityType entityType);
    // The kind number of `name` in the entity type's kind enumeration; 0 for other entity types. An
    // unknown name is logged and gives 0.
    static int ParseType(EntityType entityType, std::string_view name);

    // The angle from `from` to `to` in degrees, 0-360: the unsigned angle when the z of their cross
    // product is above 0, else 360 minus it.
    static float SignedAngleBetween(Engine::Vector3 from, Engine::Vector3 to);
    // The side a unit direction points to (with `reverse`, the opposite side); anything that is not
    // one of the four unit directions gives Down.
    static RelativeLocation VectorToRelativeLocation(Engine::Vector2 direction, bool reverse);
    // The control point of a curved flight from start to end: off the midpoint, to one side, by the
    // distance times the curve record's controlPointDelta. When start and end share (nearly) one
    // column the side is drawn from the level random source.
    static Engine::Vector3 GetControlPointTemp(
        Engine::Vector3 start, Engine::Vector3 end, const MagicHatLineAnimaData& curve);
};

} // namespace MatchCore
