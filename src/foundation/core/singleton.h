#pragma once

#include <atomic>

namespace paxhaven {

namespace detail {

/// What Singleton<T> keeps for one T.
class SingletonSlot {
public:
    constexpr SingletonSlot(void* (*create)(), void (*dispose)(void*), void (*destroy)(void*))
        : _create(create), _dispose(dispose), _destroy(destroy) {}

    void* Peek() const { return _value.load(std::memory_order_acquire); }
    void* Create();
    void Drop();

private:
    void* (*_create)();
    void (*_dispose)(void*);
    void (*_destroy)(void*);
    std::atomic<void*> _value = nullptr;
    bool _changing = false;
};

}  // namespace detail

/// Base of a plain object that exists once. It is made on first use, on any thread, and lives until Drop or the
/// engine's reset.
///
///     class ContractManager final : public Singleton<ContractManager> { ... };
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        void* value = Slot().Peek();
        return *static_cast<T*>(value ? value : Slot().Create());
    }
    static bool IsValueCreated() { return Slot().Peek() != nullptr; }
    /// Calls the instance's Dispose, if it has one, and destroys it; the next use makes a new one. Main thread only.
    static void Drop() { Slot().Drop(); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static detail::SingletonSlot& Slot() {
        static constinit detail::SingletonSlot slot([]() -> void* { return new T(); },
                                                    []([[maybe_unused]] void* value) {
                                                        if constexpr (requires(T& instance) { instance.Dispose(); })
                                                            static_cast<T*>(value)->Dispose();
                                                    },
                                                    [](void* value) { delete static_cast<T*>(value); });
        return slot;
    }
};

}  // namespace paxhaven
