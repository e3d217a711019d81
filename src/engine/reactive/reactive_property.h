#pragma once

#include "engine/reactive/observable.h"

namespace paxhaven {

namespace stream {

/// A value and those who watch it.
struct Property {
    Property(Box value, Boxer copy) : value(std::move(value)), copy(copy) {}

    static std::shared_ptr<Property> Make(Box value, Boxer copy);
    static Source SourceOf(std::shared_ptr<Property> property);
    /// Makes it follow `source`. `store` puts a value into the box and tells whether it differed.
    static void Follow(const std::shared_ptr<Property>& property, const Source& source, bool (*store)(void*, Value));

    Box value;
    Boxer copy;
    Broadcaster subscribers;
    Subscription upstream;
    bool hasValue = true;
};

}  // namespace stream

/// A value that can be read and watched. A subscriber gets it at once, then at every change.
/// Copies look at the same value.
template <class T>
class ReadOnlyReactiveProperty : public Observable<T> {
public:
    ReadOnlyReactiveProperty() : ReadOnlyReactiveProperty(std::make_shared<T>()) {}

    /// Follows `source` for as long as a copy or a subscriber is left.
    /// Until the first value comes, Value is the default and subscribers hear nothing.
    explicit ReadOnlyReactiveProperty(const Observable<T>& source) : ReadOnlyReactiveProperty() {
        stream::Property::Follow(_property, source.Untyped(), [](void* box, stream::Value value) {
            if (stream::AreEqual(*static_cast<T*>(box), stream::As<T>(value))) return false;
            *static_cast<T*>(box) = stream::As<T>(value);
            return true;
        });
    }

    const T& Value() const { return stream::As<T>(_property->value.get()); }

protected:
    explicit ReadOnlyReactiveProperty(stream::Box value)
        : ReadOnlyReactiveProperty(stream::Property::Make(std::move(value), &stream::BoxOf<T>)) {}
    explicit ReadOnlyReactiveProperty(std::shared_ptr<stream::Property> property)
        : Observable<T>(stream::Property::SourceOf(property)), _property(std::move(property)) {}

    std::shared_ptr<stream::Property> _property;
};

/// The writable form. Keep it private and hand it out as a ReadOnlyReactiveProperty.
/// It copies like a plain value: a copy has no subscribers, and assigning sets the value.
template <class T>
class ReactiveProperty : public ReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(const T& value) : ReadOnlyReactiveProperty<T>(stream::BoxOf<T>(&value)) {}
    ReactiveProperty(const ReactiveProperty& other) : ReactiveProperty(other.Value()) {}
    ReactiveProperty& operator=(const ReactiveProperty& other) {
        SetValue(other.Value());
        return *this;
    }

    /// An equal value is dropped.
    void SetValue(T value) {
        if (!stream::AreEqual(this->Value(), value)) SetValueAndForceNotify(std::move(value));
    }
    void SetValueAndForceNotify(T value) {
        // A handler may destroy this property, or set it again.
        const auto property = this->_property;
        *static_cast<T*>(property->value.get()) = value;
        property->subscribers.Publish(&value, true);
    }
};

template <class T>
ReadOnlyReactiveProperty<T> ToReactiveProperty(const Observable<T>& source) {
    return ReadOnlyReactiveProperty<T>(source);
}

}  // namespace paxhaven
