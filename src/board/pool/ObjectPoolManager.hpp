#pragma once

#include "board/pool/BaseObjectPool.hpp"
#include "frame/runtime/Singleton.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace MatchCore {

class BaseEffect;

// The table of object pools by key (template folder followed by name, compared exactly). Every
// visible board object and effect is taken from here and handed back, never destroyed while a
// level runs. Pool holders live under the object "ObjectPoolRoot". Main thread only.
class ObjectPoolManager final : public Singleton<ObjectPoolManager> {
public:
    // Called when a level scene starts: destroys what an earlier Init left, makes a new root and
    // an empty table, then fills one pool per row of the object-pool table with one waiting
    // instance (taken, parked on "Unrender" and handed back; the row's count is not read), and
    // calls `onFinished` (when given) after the last row, also when the table is empty.
    void Init(std::function<void()> onFinished);

    // An object of the pool for `path`, the pool (and its template load) being made on the first
    // take. Not initialised. Null when no object can be made (see BaseObjectPool::GetObject).
    BaseEffect* GetObject(std::string_view path);
    BaseEffect* GetObject(std::string_view bundleName, std::string_view objectName);

    // Hands the object back to its pool. Null is ignored; an object whose key has no pool logs
    // "{object name} 没在Pool中,无法回收" and is left as it is. Handing back an object that is
    // already waiting hides it again and keeps it waiting once.
    void HideObject(BaseEffect* effect);
    // Hands back every object of every pool (when a level is cleared).
    void HideAllObject();
    // Destroys every pooled object, the pool holders and the root, and empties the table (when
    // the level controller is released).
    void DestroyAllObject();

    // The pool of `key`; null when there is none.
    const BaseObjectPool* GetPool(std::string_view key) const;
    std::size_t PoolCount() const { return poolDict_.size(); }

private:
    BaseObjectPool& PoolFor(std::string_view key);

    std::map<std::string, std::unique_ptr<BaseObjectPool>, std::less<>> poolDict_;
    Engine::ObjectRef root_;
};

} // namespace MatchCore
