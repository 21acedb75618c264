#pragma once

#include <functional>
#include <memory>

namespace MatchCore {

class CoreEntity;
class EliminateInfo;
class EliminateResult;
class Square;

namespace Eliminate {

// The elimination of one square by one request: strikes the square's entities from the top
// layer down until a blocker stops the strike, then ends. Started by Square::Eliminate; whoever
// waits for the end attaches OnEliminateFinish before. Main thread only.
class BaseEliminate {
public:
    BaseEliminate(Square* square, std::shared_ptr<CoreEntity> airPlanePropEntity,
        std::shared_ptr<EliminateInfo> eliminateInfo);
    virtual ~BaseEliminate() = default;
    BaseEliminate(const BaseEliminate&) = delete;
    BaseEliminate& operator=(const BaseEliminate&) = delete;

    // The strike: a power-up held outside the layers first (it takes over the request's id and
    // spares the neighbours), then the layers 4 down to 0 until the result says a blocker broke
    // the strike: TryAbsoluteEliminate for an Absolute request, else TryEliminate. Then
    // PostEliminate with the result.
    virtual void Eliminate();
    // After the strike; the base ends the elimination.
    virtual void PostEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result);
    // Raises OnEliminateFinish, when attached.
    virtual void EliminateFinish();

    Square* square() const { return square_; }
    const std::shared_ptr<CoreEntity>& AirPlanePropEntity() const { return AirPlanePropEntity_; }
    const std::shared_ptr<EliminateInfo>& eliminateInfo() const { return eliminateInfo_; }

    // Raised once when the elimination has ended.
    std::function<void(BaseEliminate&)> OnEliminateFinish;

private:
    Square* square_;
    std::shared_ptr<CoreEntity> AirPlanePropEntity_;
    std::shared_ptr<EliminateInfo> eliminateInfo_;
};

} // namespace Eliminate
} // namespace MatchCore
