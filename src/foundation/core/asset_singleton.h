#pragma once

#include "engine/assets/assets.h"
#include "engine/core/statics.h"

namespace paxhaven {

namespace detail {
/// Logs unless there is exactly one, and throws when there is none.
void RequireSingletonAsset(const TypeInfo& type, std::size_t count);
}  // namespace detail

/// Base of an asset that exists once. Name its file after the class.
template <class T>
class AssetSingleton : public Asset {
public:
    /// Throws NullReferenceError when the content has none.
    static T& Instance() {
        if (!*_instance) [[unlikely]]
            FindReference();
        return **_instance;
    }

protected:
    /// An override calls this first.
    void OnLoad() override { *_instance = static_cast<T*>(this); }

private:
    static void FindReference() {
        const std::vector<Ref<T>> found = Assets::LoadAllOfType<T>();
        detail::RequireSingletonAsset(TypeOf<T>(), found.size());
        *_instance = found.front();
    }

    static inline Static<Ref<T>> _instance;
};

}  // namespace paxhaven
