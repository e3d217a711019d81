#include "foundation/core/singleton.h"

#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace paxhaven::detail {
namespace {

struct LiveSingletons {
    // Recursive, because one singleton's constructor may ask for another.
    std::recursive_mutex mutex;
    std::vector<SingletonSlot*> slots;
};

LiveSingletons& Live() {
    static auto* live = new LiveSingletons;
    return *live;
}

const OnStaticsReset dropAll([] {
    const std::scoped_lock lock(Live().mutex);
    while (!Live().slots.empty()) Live().slots.back()->Drop();
});

}  // namespace

void* SingletonSlot::Create() {
    const std::scoped_lock lock(Live().mutex);
    if (void* value = Peek()) return value;
    if (std::exchange(_changing, true)) throw std::logic_error("A singleton was asked for while it was being made.");
    try {
        _value = _create();
    } catch (...) {
        _changing = false;
        throw;
    }
    _changing = false;
    Live().slots.push_back(this);
    return _value;
}

void SingletonSlot::Drop() {
    const std::scoped_lock lock(Live().mutex);
    if (!Peek() || std::exchange(_changing, true)) return;
    std::erase(Live().slots, this);
    RunGuarded([this] { _dispose(_value); });
    // Still the instance while its destructor runs, so that what it tears down does not make a new one.
    _destroy(_value);
    _value = nullptr;
    _changing = false;
}

}  // namespace paxhaven::detail
