#pragma once

#include "board/data/MatchGlobalData.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/ComponentRef.hpp"

#include <array>
#include <memory>

namespace MatchCore {

class Container;
class CoreEntity;
class CoreObject;
class Field;

// One cell of a board: holds up to five entities, one per layer (0 bottommost to 4 topmost). So
// far it keeps what the factory and the entities use: its id, its scene handle, its cell and the
// layers. Owned by its Container; main thread only.
class Square final {
public:
    Square() = default;
    Square(const Square&) = delete;
    Square& operator=(const Square&) = delete;

    // Called once by its Container.
    void Init(int id) { id_ = id; }
    void SetContainer(MatchCore::Container* container) { container_ = container; }

    int ID() const { return id_; }
    MatchCore::Container* Container() const { return container_; }
    // Read through the cell; 0 and null before the square has one.
    int Col() const;
    int Row() const;
    MatchCore::Field* Field() const;

    // The square's scene component; null before the factory set it or after its object went away.
    MatchCore::CoreObject* CoreObject() const { return coreObject_.Get(); }
    void SetCoreObject(MatchCore::CoreObject* coreObject);
    // The scene position of the square's object; (0, 0, 0) without one.
    Engine::Vector3 GetPosition() const;

    // The entity of layer `order`; none for an empty layer or an order outside 0-4.
    std::shared_ptr<CoreEntity> GetEntityByIndex(int order) const;
    // Stores `entity` (none empties the layer) in layer `order`; with `resetSquare` the entity's
    // square becomes this one. An order outside 0-4 is logged and ignored.
    void SetEntity(int order, std::shared_ptr<CoreEntity> entity, bool resetSquare);

private:
    int id_ = 0;
    MatchCore::Container* container_ = nullptr;
    Engine::ComponentRef<MatchCore::CoreObject> coreObject_;
    std::array<std::shared_ptr<CoreEntity>, MatchGlobalData::MAX_ENTITY_COUNT> Entities;
};

} // namespace MatchCore
