#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace MatchCore {

class CoreEntity;

// The closed table of entity kind classes by full name ("MatchCore." + kind name + role suffix,
// for example "MatchCore.RedFairy"). The kind libraries register their classes at start-up; a
// kind name read from a level file or record makes an entity only through this table. A service
// of the current Runtime; main thread only.
class EntityKindRegistry final {
public:
    using Factory = std::function<std::shared_ptr<CoreEntity>()>;

    static EntityKindRegistry& Instance();

    // Registers the class `className`. A name registered twice keeps its first factory; the
    // second call logs an error and returns false, as does an empty factory.
    bool Register(std::string className, Factory factory);
    template <class T> bool Register(std::string className)
    {
        return Register(std::move(className), [] { return std::make_shared<T>(); });
    }

    bool Has(std::string_view className) const { return factories_.find(className) != factories_.end(); }
    // A new entity of that class; none for a name not registered (logged with the name).
    std::shared_ptr<CoreEntity> Create(std::string_view className) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

} // namespace MatchCore
