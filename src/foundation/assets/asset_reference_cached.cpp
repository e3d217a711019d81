/*
 * Turns an address into the object that GetOrLoad caches. A null result leaves that cache empty,
 * so the next GetOrLoad comes here again.
 */
#include "foundation/assets/asset_reference_cached.h"

#include "engine/core/strings.h"
#include "foundation/logging/package_logs.h"

namespace paxhaven {

Object* detail::LoadReferenced(const std::string& address, const ObjectFilter& wanted, bool isComponent) {
    if (IsBlank(address)) return nullptr;
    // The result is a reference, so this branch never gives null.
    if (!isComponent) return &Assets::LoadObject(address, wanted);
    if (Object* component = Assets::FindObject(address, wanted)) return component;

    // A missing prefab throws; only a missing component is forgiven.
    Assets::Load<SceneObject>(address);
    tolvar::Logs::RemoteAssets.Error().Write("Failed to convert {} to type {}.", address, TypeNameOf(wanted.id));
    return nullptr;
}

}  // namespace paxhaven
