#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

class AssetBundle;

// How the loaders make one kind of asset. Specialise for each kind the game loads (AssetKinds.hpp
// holds them): `kName` names the kind in log lines, `FromResources(key)` reads the asset at `key`
// from the package folder and `FromBundle(bundle, assetName)` the asset named `assetName` from an
// opened bundle; both return null after a log line with the key or name when it is missing or
// malformed. A kind may be const-qualified (templates are shared and never changed). Loading a
// kind without a specialisation does not compile.
template <class T> struct AssetKind;

// The run-time face of one AssetKind: the loaders keep assets type-erased and tell kinds apart by
// the address of their descriptor, AssetType::Of<T>().
struct AssetType final {
    std::string_view name;
    std::shared_ptr<void> (*FromResources)(std::string_view key);
    std::shared_ptr<void> (*FromBundle)(AssetBundle& bundle, std::string_view assetName);

    template <class T> static const AssetType& Of()
    {
        static constexpr AssetType type { AssetKind<T>::kName, &ReadFromResources<T>, &ReadFromBundle<T> };
        return type;
    }

private:
    template <class T> static std::shared_ptr<void> ReadFromResources(std::string_view key)
    {
        return std::const_pointer_cast<std::remove_const_t<T>>(AssetKind<T>::FromResources(key));
    }
    template <class T>
    static std::shared_ptr<void> ReadFromBundle(AssetBundle& bundle, std::string_view assetName)
    {
        return std::const_pointer_cast<std::remove_const_t<T>>(AssetKind<T>::FromBundle(bundle, assetName));
    }
};
