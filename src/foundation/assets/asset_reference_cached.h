#pragma once

#include "engine/assets/assets.h"
#include "engine/reactive/timers.h"
#include "engine/scene/component.h"

namespace paxhaven {

namespace detail {
/// The asset at that address or, for a component, that of the prefab's root. Null for a blank address, and, with a
/// logged error, for a prefab without the component.
Object* LoadReferenced(const std::string& address, const ObjectFilter& wanted, bool isComponent);
}  // namespace detail

/// Names an asset, or a prefab by one of its components, and keeps it from the first load on.
template <class T>
class AssetReferenceCached : public AssetReference<T> {
public:
    using AssetReference<T>::AssetReference;

    /// Empty when no address is set. Throws when the content has nothing at that address.
    Ref<T> GetOrLoad() const {
        if (!_cached) {
            _cached = detail::RefTo<T>(
                detail::LoadReferenced(this->Address(), ObjectFilter::Of<T>(), std::is_base_of_v<Component, T>));
        }
        return _cached;
    }
    /// The same, on the next frame unless it is loaded already. Leaving before then cancels the load.
    Observable<Ref<T>> GetOrLoadAsync() const {
        if (_cached || !this->IsSet()) return Observable<Ref<T>>::Return(_cached);
        return NextFrame().Select([copy = *this] { return copy.GetOrLoad(); });
    }
    void ReleaseAsset() { _cached = nullptr; }

private:
    mutable Ref<T> _cached;
};

template <class T>
struct Codec<AssetReferenceCached<T>> : Codec<AssetReference<T>> {
    static void Read(AssetReferenceCached<T>& value, const Json& json, ReadContext& context) {
        value.ReleaseAsset();
        Codec<AssetReference<T>>::Read(value, json, context);
    }
};

}  // namespace paxhaven
