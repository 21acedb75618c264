#pragma once

#include "engine/scene/ObjectRef.hpp"
#include "pieces/prop/PropKind.hpp"

namespace MatchCore {

// The airplane carries a flame (the child "huo (1)") drawn under the plane.
class AirPlaneProp final : public PropKind<MatchCore::PropType::AirPlane> {
public:
    void GetChild() override;
    // CoreEntity's orders, then the plane's sprite one above its layer's order and every renderer
    // of the flame at the layer's order.
    void SetRendererOrder(int startOrder) override;
    // As the bomb: the neighbours of `square` below, above, left and right, holes left out.
    std::vector<Square*> NoNearEliminateSquares(Square* square) override;

private:
    Engine::ObjectRef effectTF;
};

} // namespace MatchCore
