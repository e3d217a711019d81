/*
 * On start, each component loads the shared variable that its reference names and sets it to a
 * handle on its own object's box collider or transform. When the variable cannot be loaded, the
 * component's path and the address are logged and nothing is set.
 */
#include "airport/grounds/scene_publishers.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {
namespace {

template <class TVariable, class TValue>
void Publish(const AssetReference<TVariable>& reference, TValue value, const Component& from) {
    const Ref<TVariable> shared = reference.Load();
    // Without this return the next line would dereference an empty reference.
    if (!shared) return Log::Error(fmt::format("{} finds no \"{}\" to publish to", from.Path(), reference.Address()));
    shared->SetValue(std::move(value));
}

}  // namespace

REFLECT(TerminalCollider, _reference);
REFLECT(TerminalOrigin, _reference);
REFLECT(TerrainCollider, _reference);

Ref<BoxCollider> TerminalCollider::Collider() const {
    return GetComponent<BoxCollider>();
}

void TerminalCollider::OnStart() {
    Publish(_reference, Collider(), *this);
}

void TerminalOrigin::OnStart() {
    Publish(_reference, Ref<Transform>(&GetTransform()), *this);
}

Ref<BoxCollider> TerrainCollider::Collider() const {
    return GetComponent<BoxCollider>();
}

void TerrainCollider::OnStart() {
    Publish(_reference, Collider(), *this);
}

}  // namespace paxhaven
