/*
 * Implements the shared state behind reactive properties: SourceOf greets a subscriber with the
 * present value, and Follow feeds a property from another stream.
 */
#include "engine/reactive/reactive_property.h"

namespace paxhaven::stream {

std::shared_ptr<Property> Property::Make(Box value, Boxer copy) {
    return std::make_shared<Property>(std::move(value), copy);
}

Source Property::SourceOf(std::shared_ptr<Property> property) {
    return [property = std::move(property)](const SinkPtr& out) {
        // A derived property may have no holder but its subscribers.
        if (property->upstream.IsActive()) out->Add(Subscription(Action([property] {})));
        property->subscribers.Add(out);
        // A copy is sent, because a handler may set the property and overwrite the box in place.
        if (property->hasValue) out->OnNext(property->copy(property->value.get()).get());
    };
}

void Property::Follow(const std::shared_ptr<Property>& property, const Source& source, bool (*store)(void*, Value)) {
    property->hasValue = false;
    // The property owns this subscription, so a strong capture would keep it alive for ever.
    const auto onValue = [weak = std::weak_ptr(property), store](Value value) {
        const auto self = weak.lock();
        if (!self) return;
        const bool changed = store(self->value.get(), value);
        // The first value goes out even if it equals the default: an int at 0 that receives 0
        // publishes it, then drops a second 0.
        if (!std::exchange(self->hasValue, true) || changed) self->subscribers.Publish(value, true);
    };
    property->upstream = Subscribe(source, onValue, {}, {});
}

}  // namespace paxhaven::stream
