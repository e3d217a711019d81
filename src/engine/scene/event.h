#pragma once

#include "engine/reactive/subject.h"
#include "engine/reflect/codec.h"

namespace paxhaven {

/// The methods that content has bound to an event.
class BoundCalls {
public:
    bool IsEmpty() const { return _calls.empty(); }
    void Invoke(const void* value) const;
    void Read(const Json& json, ReadContext& context, const std::type_info& valueType);
    void CopyFrom(const BoundCalls& other, const CopyContext& context);

private:
    struct Call {
        AnyRef target;
        const MethodInfo* method;
        /// When it is empty, a method with a parameter gets the event's value.
        std::shared_ptr<void> argument;
    };

    static Call ReadCall(const Json& json, ReadContext& context, const std::type_info& valueType);

    std::vector<Call> _calls;
};

/// A stream that a prefab can bind to methods as well. List it in REFLECT, and each method with METHOD.
///
///     _onClick: $window.Close
///     _onClick: [$root.Refresh, { call: $panel.SetActive, with: false }]
template <class T = Unit>
class Event : public Observable<T> {
public:
    Event() : Event(Subject<T>()) {}

    /// The bound methods first, then the subscribers.
    void Invoke(const T& value = {}) const {
        const Subject<T> listeners = _listeners;
        _calls.Invoke(&value);
        listeners.OnNext(value);
    }
    bool HasListeners() const { return !_calls.IsEmpty() || _listeners.HasObservers(); }
    /// Ends the subscriptions. The bound methods stay.
    void RemoveAllListeners() const { _listeners.DropObservers(); }

private:
    friend struct Codec<Event>;

    explicit Event(const Subject<T>& listeners) : Observable<T>(listeners), _listeners(listeners) {}

    Subject<T> _listeners;
    BoundCalls _calls;
};

template <class T>
struct Codec<Event<T>> {
    static constexpr bool kReadsNull = true;

    static void Read(Event<T>& event, const Json& json, ReadContext& context) {
        event._calls.Read(json, context, typeid(T));
    }
    static void Copy(Event<T>& to, const Event<T>& from, const CopyContext& context) {
        to._calls.CopyFrom(from._calls, context);
    }
};

}  // namespace paxhaven
