#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/subscription.h"
#include "engine/reflect/reflected.h"

namespace paxhaven {

class ContentCheck;

/// What the engine owns and everyone else holds by Ref: scene objects, components and assets.
class Object {
    REFLECTED(Object);

public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return static_cast<bool>(_self); }
    std::uint64_t InstanceId() const { return _self.InstanceId(); }
    /// The nearest reflected class of this object.
    const TypeInfo& GetType() const;
    /// Where to find it, for log lines: a hierarchy path or a content path.
    virtual std::string Path() const = 0;

    /// Subscriptions that end when this object is destroyed.
    CompositeDisposable& Lifetime() const { return _lifetime; }

    /// Content rules of the class. Only the content check calls it, on objects that are filled but never woken.
    virtual void CheckContent(ContentCheck&) const {}

protected:
    Object();

    /// Runs the destruction callbacks and ends with Retire. Must be harmless when called again meanwhile.
    virtual void DestroyNow() = 0;
    virtual void KeepUntilDisabled(Subscription subscription) const { _lifetime.Add(std::move(subscription)); }
    /// Makes every Ref false. The memory is freed at the end of the frame.
    void Retire();

private:
    friend class AnyRef;
    friend class Subscription;
    friend void DestroyImmediate(Object* object);

    AnyRef _self;
    mutable CompositeDisposable _lifetime;
    mutable const TypeInfo* _type = nullptr;
};

/// Destroys at the end of this frame, or of the frame in which the delay runs out. An absent object is ignored.
void Destroy(Object* object, float delaySeconds = 0);
void Destroy(const AnyRef& object, float delaySeconds = 0);
/// Destroys before it returns. The memory lasts until the end of the frame, so an object may destroy itself.
void DestroyImmediate(Object* object);
void DestroyImmediate(const AnyRef& object);

namespace detail {
/// Carries out the deferred destructions and frees the memory of everything destroyed.
void DestroyPendingObjects();
void FreeRetiredObjects();
}  // namespace detail

}  // namespace paxhaven
