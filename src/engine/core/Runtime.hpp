#pragma once

#include <cassert>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

// The read-only package folder the build was made from (assets/ of the source tree).
std::filesystem::path ShippedAssetsDir();

// How the program was started; fixed for the life of a Runtime.
struct RuntimeOptions {
    bool headless = true;
    std::filesystem::path assetsDir = ShippedAssetsDir(); // read-only package folder
    std::filesystem::path dataDir; // persistent data; empty = a default per user
    std::filesystem::path cacheDir; // temporary cache; empty = dataDir/cache
};

// Owns every engine service for one run (or one test). Services are made on first use by
// Get<T>() and destroyed in reverse order of creation when the Runtime goes away, so each
// service may use the ones it asked for in its constructor. Exactly one Runtime is current.
//
// Each service type has a slot number of its own, the same in every Runtime of the program, so
// Get and Has index an array instead of looking the type up.
class Runtime final {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The current runtime. Asserts that one exists.
    static Runtime& Current()
    {
        assert(current_ != nullptr && "no Runtime exists");
        return *current_;
    }
    static bool Exists() { return current_ != nullptr; }

    const RuntimeOptions& Options() const { return options_; }

    // The service of type T, made with T() or T(Runtime&) on first use. Main thread only.
    template <class T> T& Get()
    {
        const std::size_t slot = SlotOf<T>();
        if (slot < services_.size() && services_[slot])
            return *static_cast<T*>(services_[slot]);
        return Make<T>(slot);
    }

    template <class T> bool Has() const
    {
        const std::size_t slot = SlotOf<T>();
        return slot < services_.size() && services_[slot] != nullptr;
    }

private:
    struct Holder {
        explicit Holder(std::size_t slot)
            : slot(slot)
        {
        }
        virtual ~Holder() = default;
        std::size_t slot;
    };
    template <class T> struct Model final : Holder {
        template <class... A>
        explicit Model(std::size_t slot, A&&... args)
            : Holder(slot)
            , value(std::forward<A>(args)...)
        {
        }
        T value;
    };

    // The slot of service type T: handed out on the first use of T in the program.
    template <class T> static std::size_t SlotOf()
    {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    static std::size_t NextSlot();

    template <class T> T& Make(std::size_t slot)
    {
        std::unique_ptr<Model<T>> model;
        if constexpr (std::is_constructible_v<T, Runtime&>)
            model = std::make_unique<Model<T>>(slot, *this);
        else
            model = std::make_unique<Model<T>>(slot);
        T* value = &model->value;
        owned_.push_back(std::move(model));
        if (services_.size() <= slot)
            services_.resize(slot + 1, nullptr);
        services_[slot] = value;
        return *value;
    }

    static Runtime* current_;
    RuntimeOptions options_;
    std::vector<std::unique_ptr<Holder>> owned_;
    // By slot: the service, or null while it does not exist.
    std::vector<void*> services_;
};

// Shorthand used by services: `static T& Instance() { return Engine::Service<T>(); }`.
template <class T> T& Service()
{
    return Runtime::Current().Get<T>();
}

} // namespace Engine
