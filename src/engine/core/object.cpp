/*
 * Takes an object from birth to freed memory in stages. Construction allocates the handle that
 * references share, and destruction clears the handle's pointer while the memory waits in a
 * retired list. Deferred requests queue as references, which the pending pass hands to the
 * immediate path.
 */
#include "engine/core/object.h"

#include "engine/core/scheduler.h"
#include "engine/core/statics.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {
namespace {

std::uint64_t lastInstanceId = 0;
Static<std::vector<AnyRef>> doomed;
Static<std::vector<std::unique_ptr<Object>>> retired;

}  // namespace

REFLECT(Object);

AnyRef::AnyRef(const Object* object) {
    if (object) *this = object->_self;
}

AnyRef& AnyRef::operator=(const AnyRef& other) noexcept {
    AnyRef copy(other);
    std::swap(_handle, copy._handle);
    return *this;
}

Object::Object() {
    // The count starts at 1 for the object's own `_self`, so the handle lasts at least as long as
    // the object.
    _self._handle = new AnyRef::Handle{this, ++lastInstanceId, 1};
}

Object::~Object() {
    _self._handle->object = nullptr;
}

const TypeInfo& Object::GetType() const {
    if (!_type) _type = &TypeInfo::NearestTo(typeid(*this));
    return *_type;
}

void Object::Retire() {
    _lifetime.Dispose();
    // Disposing may run callbacks that retire this object again; a second entry in `retired` would
    // delete it twice.
    if (!IsAlive()) return;
    _self._handle->object = nullptr;
    retired->emplace_back(this);
}

void Destroy(Object* object, float delaySeconds) {
    if (!object || !object->IsAlive()) return;
    if (delaySeconds > 0) {
        Scheduler::After(TimeSpan::FromSeconds(delaySeconds), [object] { Destroy(object); }).AddTo(object);
    } else {
        doomed->emplace_back(object);
    }
}

void Destroy(const AnyRef& object, float delaySeconds) {
    Destroy(object.GetObject(), delaySeconds);
}

void DestroyImmediate(Object* object) {
    if (object && object->IsAlive()) object->DestroyNow();
}

void DestroyImmediate(const AnyRef& object) {
    DestroyImmediate(object.GetObject());
}

void detail::DestroyPendingObjects() {
    while (!doomed->empty()) {
        // Taking the whole batch first lets callbacks queue more objects without disturbing this
        // loop. An object queued twice is null the second time and skipped.
        for (const AnyRef& object : std::exchange(*doomed, {})) DestroyImmediate(object);
    }
}

void detail::FreeRetiredObjects() {
    while (!retired->empty()) std::exchange(*retired, {});
}

}  // namespace paxhaven
