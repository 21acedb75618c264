#pragma once

#include <cassert>
#include <filesystem>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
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
class Runtime final {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The current runtime. Asserts that one exists.
    static Runtime& Current();
    static bool Exists();

    const RuntimeOptions& Options() const { return options_; }

    // The service of type T, made with T() or T(Runtime&) on first use. Main thread only.
    template <class T> T& Get()
    {
        auto it = services_.find(std::type_index(typeid(T)));
        if (it != services_.end())
            return *static_cast<T*>(it->second.value);
        Model<T>* model = nullptr;
        if constexpr (std::is_constructible_v<T, Runtime&>)
            model = Keep(std::make_unique<Model<T>>(*this));
        else
            model = Keep(std::make_unique<Model<T>>());
        services_[std::type_index(typeid(T))] = Entry { model->Value(), model };
        return *model->Value();
    }

    template <class T> bool Has() const { return services_.count(std::type_index(typeid(T))) != 0; }

private:
    struct Holder {
        virtual ~Holder() = default;
    };
    template <class T> struct Model final : Holder {
        template <class... A>
        explicit Model(A&&... args)
            : value(std::forward<A>(args)...)
        {
        }
        T* Value() { return &value; }
        T value;
    };
    template <class M> M* Keep(std::unique_ptr<M> model)
    {
        M* raw = model.get();
        owned_.push_back(std::move(model));
        return raw;
    }

    RuntimeOptions options_;
    std::vector<std::unique_ptr<Holder>> owned_;
    struct Entry {
        void* value;
        Holder* holder;
    };
    std::unordered_map<std::type_index, Entry> services_;
};

// Shorthand used by services: `static T& Instance() { return Engine::Service<T>(); }`.
template <class T> T& Service()
{
    return Runtime::Current().Get<T>();
}

} // namespace Engine
