/*
 * Lends instances from one pool per template and takes them back. OnCreate builds the pools from
 * the authored settings; GetPooledObject draws from the template's pool and records the instance
 * in _poolsByInstance, and ReturnToPool uses that record to find the pool again. An instance is
 * therefore accepted back only while its record exists.
 */
#include "foundation/core/pools/scene_object_pooler.h"

#include <unordered_set>

#include "foundation/logging/package_logs.h"

namespace paxhaven {

REFLECT(SerializableObjectPooler, Template, InitialAmount, MaxAmount, OPTIONAL(Parent), EnableOnGet, DisableOnRelease);
REFLECT(SceneObjectPooler, _pools);

// The callbacks capture a copy of these settings, so the pool does not depend on this struct
// staying in place.
Ptr<SceneObjectPool> SerializableObjectPooler::MakePool(const Ref<Transform>& rootParent) const {
    return Make<SceneObjectPool>(SceneObjectPool::Options{
        .DefaultCapacity = InitialAmount,
        .MaxSize = MaxAmount,
        .Create = [*this, rootParent] { return Instantiate(Template, Parent ? Parent : rootParent); },
        .OnGet =
            [*this](const Ref<SceneObject>& instance) {
                if (EnableOnGet) instance->SetActive(true);
            },
        .OnRelease =
            [*this](const Ref<SceneObject>& instance) {
                if (DisableOnRelease) instance->SetActive(false);
                instance->SetParent(Parent);
            },
        .OnDestroy = [](const Ref<SceneObject>& instance) { Destroy(instance); },
    });
}

void SceneObjectPooler::OnCreate() {
    BehaviourSingleton::OnCreate();
    if (!IsAlive()) return;
    for (const SerializableObjectPooler& pool : _pools) {
        if (!_poolsByTemplate.emplace(pool.Template, pool.MakePool(&GetTransform())).second)
            throw std::invalid_argument("Two pools have the template " + pool.Template->Name() + ".");
    }
}

void SceneObjectPooler::CheckContent(ContentCheck& check) const {
    std::unordered_set<Ref<SceneObject>> templates;
    for (const SerializableObjectPooler& pool : _pools) {
        // Reports the duplicate that would make OnCreate throw.
        check.Require(templates.insert(pool.Template).second, "two pools have the same template");
        check.Require(pool.MaxAmount > 0, "a pool's MaxAmount must be greater than 0");
    }
}

Ref<SceneObject> SceneObjectPooler::GetPooledObject(const Ref<SceneObject>& original) {
    const auto found = _poolsByTemplate.find(original);
    if (found == _poolsByTemplate.end()) {
        tolvar::Logs::Pool.Error().Write("No pool found for template {}.", original->Name());
        return nullptr;
    }
    const Ref<SceneObject> instance = found->second->Get();
    _poolsByInstance[instance] = found->second;
    return instance;
}

std::pair<Ref<SceneObject>, Subscription> SceneObjectPooler::GetPooledObjectAsDisposable(
    const Ref<SceneObject>& original) {
    const Ref<SceneObject> instance = GetPooledObject(original);
    if (!instance) return {};
    // When the handle ends, the pooler may be gone or the instance already returned by hand. Both
    // are checked, so an early ReturnToPool leads to no error log.
    return {instance, Subscription([self = Ref(this), instance] {
                if (self && self->_poolsByInstance.contains(instance)) self->ReturnToPool(instance);
            })};
}

void SceneObjectPooler::ReturnToPool(const Ref<SceneObject>& instance) {
    // Removing the record first means that a second return of the same instance finds nothing and
    // is logged, instead of freeing it twice. It also precedes the null check, so a record kept
    // under an empty reference goes as well.
    const auto record = _poolsByInstance.extract(instance);
    if (!instance) return;
    if (!record) {
        return tolvar::Logs::Pool.Error().Write("Trying to return an instance not created from a pool: {}.",
                                                instance->Name());
    }
    record.mapped()->Free(instance);
}

}  // namespace paxhaven
