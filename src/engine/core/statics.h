#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace paxhaven {

/// Puts every static and singleton back as it was when the process started, so that the game can start again.
/// Call it through `Engine::Reset`, which first destroys the scenes.
void ResetStatics();

/// A namespace-scope object that runs a callback at every ResetStatics.
class OnStaticsReset {
public:
    explicit OnStaticsReset(std::function<void()> reset);
};

/// Mutable static state: made on first use, dropped by ResetStatics. Main thread only.
///
///     Static<std::vector<Ref<Ramp>>> ramps;   // at namespace scope, or as a static member
///     ramps->push_back(ramp);
template <class T>
class Static {
public:
    constexpr Static() = default;
    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;

    T& operator*() {
        if (!_value) [[unlikely]]
            Create();
        return *_value;
    }
    T* operator->() { return &**this; }

    bool IsCreated() const { return _value != nullptr; }
    /// Destroys the value; the next use makes a new one.
    void Drop() { delete std::exchange(_value, nullptr); }

private:
    void Create();

    // A plain pointer: nothing of the game runs among the destructors at exit.
    T* _value = nullptr;
};

namespace detail {
void DropAtNextReset(void* owner, void (*drop)(void*));
}

template <class T>
void Static<T>::Create() {
    _value = new T();
    detail::DropAtNextReset(this, [](void* self) { static_cast<Static*>(self)->Drop(); });
}

}  // namespace paxhaven
