#pragma once

#include "board/data/EntityType.hpp"
#include "board/data/SquareData.hpp"
#include "board/generator/SquareMarker.hpp"

#include <memory>

namespace MatchCore {

class CoreEntity;
class EntityGenerator;
class Field;
class Square;
struct EntityGeneratorElement;

// A square's spawn point: makes the square's new entities from its spawn table (a generator
// square's own, when it has a usable one) or the board's, and shows the generator marker. Every
// square has one; only generator squares that are not holes have a table of their own. Owned by
// its square; main thread only.
class EntityGeneratorObject final {
public:
    EntityGeneratorObject() = default;
    EntityGeneratorObject(const EntityGeneratorObject&) = delete;
    EntityGeneratorObject& operator=(const EntityGeneratorObject&) = delete;

    // Called by the square's first parts pass. On a generator square that is not a hole: the own
    // table (filled from the record's Weight when it lists at least one kind, else empty) and, for
    // a style other than 0, the marker "Generator" 0.8 units upstream with the style's icon.
    void Init(Field& field, Square& square, const Data::GeneratorData& data);

    // A new entity on the square from the board's table; none when it gives nothing.
    std::shared_ptr<CoreEntity> SpwanByGlobal();
    // From the own table while it has kinds or pre-set spawns, else from the board's table.
    std::shared_ptr<CoreEntity> SpwanByLocal();
    // Queues a pre-set spawn on the own table; nothing without one.
    void AddPreSpwanEntity(EntityType entityType, int kind);
    // The own table's answer; false without one.
    bool IsAirplaneTarget() const;

    // The own table; null on squares without one.
    EntityGenerator* generator() const { return generator_; }
    // The marker; empty without one.
    const SquareMarker& effectObj() const { return effectObj_; }
    const Data::GeneratorData& data() const { return data_; }

    void SetActive(bool active) { effectObj_.SetActive(active); }
    void PlayShowAnim() { effectObj_.PlayAnim("show"); }
    void PlayHideAnim() { effectObj_.PlayAnim("hide"); }
    // Hands the marker back to its pool.
    void Release() { effectObj_.Release(); }

private:
    std::shared_ptr<CoreEntity> SpwanByWeight(const EntityGeneratorElement& element);

    Field* field_ = nullptr;
    Square* square_ = nullptr;
    EntityGenerator* generator_ = nullptr; // owned by the board
    Data::GeneratorData data_;
    SquareMarker effectObj_;
};

} // namespace MatchCore
