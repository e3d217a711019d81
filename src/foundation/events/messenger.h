#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/core/subscription.h"

namespace paxhaven {

/// The name of an event on the bus, and the arguments that it carries. The game's are in messenger_events.h.
template <class... Args>
struct MessengerEvent {
    const char* Name;
};

/// The global event bus of the main thread. Listeners run at once, in the order they were added; what one throws goes
/// to the broadcaster, and the later ones do not run. A listener added during a broadcast waits for the next.
///
///     Messenger::AddListener(MessengerEvents::TruckAssigned, [this](IEngineVehicle& truck) { ... }).AddTo(this);
///     Messenger::Broadcast(MessengerEvents::TruckAssigned, truck);
class Messenger {
public:
    /// A name that has listeners was used with other arguments than theirs.
    struct ListenerException : std::logic_error {
        using logic_error::logic_error;
    };
    struct BroadcastException : std::logic_error {
        using logic_error::logic_error;
    };

    /// The callback is never called once the subscription has ended.
    template <class... Args, class Callback>
    static Subscription AddListener(MessengerEvent<Args...> event, Callback callback) {
        return Subscribe(KeyOf(event), [callback = std::move(callback)](const void* arguments) mutable {
            std::apply(callback, *static_cast<const Arguments<Args...>*>(arguments));
        });
    }

    /// Listens until RemoveListener or the end of the target, which is an Object or enables shared_from_this.
    /// Adding it twice makes it run twice.
    template <class... Args, class Target, class Method>
    static void AddListener(MessengerEvent<Args...> event, Target* target, Method method) {
        const auto call = [target, method](const void* arguments) {
            std::apply([&](auto&... each) { (target->*method)(each...); },
                       *static_cast<const Arguments<Args...>*>(arguments));
        };
        if constexpr (std::is_base_of_v<Object, Target>) {
            Add(KeyOf(event), {call, IdOf(target, method), AnyRef(target)});
        } else {
            Add(KeyOf(event), {call, IdOf(target, method), {}, target->shared_from_this()});
        }
    }
    /// Removes the last such listener, if there is one. A broadcast under way still reaches it.
    template <class... Args, class Target, class Method>
    static void RemoveListener(MessengerEvent<Args...> event, Target* target, Method method) {
        Remove(KeyOf(event), IdOf(target, method));
    }

    template <class... Args>
    static void Broadcast(MessengerEvent<Args...> event, const std::type_identity_t<Args>&... values) {
        const Arguments<Args...> arguments(values...);
        Deliver(KeyOf(event), &arguments);
    }

    static void MarkAsPermanent(std::string_view name);
    /// Drops the listeners of every name that is not permanent.
    static void Cleanup();
    static void PrintEventTable();

private:
    template <class... Args>
    using Arguments = std::tuple<const Args&...>;
    using ErasedCallback = Function<void(const void*)>;

    struct Key {
        std::string_view name;
        const std::type_info& signature;
    };
    struct ListenerId {
        const void* target = nullptr;
        /// The bytes of the pointer to the method.
        std::string method;

        bool operator==(const ListenerId&) const = default;
    };
    /// It lasts as long as either of its owners.
    struct Listener {
        ErasedCallback callback;
        ListenerId id;
        AnyRef object;
        std::weak_ptr<const void> shared;

        bool IsAlive() const { return object || !shared.expired(); }
    };
    struct Table;

    template <class... Args>
    static Key KeyOf(MessengerEvent<Args...> event) {
        return {event.Name, typeid(event)};
    }
    template <class Method>
    static ListenerId IdOf(const void* target, const Method& method) {
        return {target, std::string(reinterpret_cast<const char*>(&method), sizeof method)};
    }

    static Table& TheTable();
    static Subscription Subscribe(Key key, ErasedCallback callback);
    static void Add(Key key, Listener listener);
    static void Remove(Key key, const ListenerId& id);
    static void Deliver(Key key, const void* arguments);
};

}  // namespace paxhaven
