#pragma once

#include "board/goalfly/LevelTargetAnim.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "frame/runtime/Singleton.hpp"

#include <memory>
#include <vector>

namespace MatchCore {

// The pool of flying goal icons: 20 made when the level controller starts, more on demand, never
// fewer. The level controller's turn end and win wait while any icon flies. A service of the
// current Runtime; main thread only.
class LevelTargetAnimTool final : public Singleton<LevelTargetAnimTool> {
public:
    // Makes the holder object "LevelTargetAnimTool" and the first 20 icons (once).
    void Init();
    // A free icon, or a new one added to the pool when every icon flies.
    LevelTargetAnim* Spwan();
    // An icon is in flight.
    bool IsPlaying() const;
    // Every flight stopped without its landing (the level is cleared).
    void Clear();
    // Every icon object destroyed and the pool emptied.
    void Realse();
    std::size_t PoolSize() const { return _levelTargetAnims.size(); }

private:
    LevelTargetAnim* NewObject();

    std::vector<std::unique_ptr<LevelTargetAnim>> _levelTargetAnims;
    Engine::ObjectRef _parent;
};

} // namespace MatchCore
