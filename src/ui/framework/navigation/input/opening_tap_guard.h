#pragma once

#include <limits>

#include "engine/core/time.h"

namespace paxhaven {

/// For a moment after a popup opens, its buttons take no tap: they are still growing in, and a tap this soon was aimed
/// at what lay under them before.
class OpeningTapGuard {
public:
    static constexpr double Seconds = 0.3;

    void Opened() { _openedAt = Time::UnscaledNow(); }
    /// Whether a tap now is meant for the popup.
    bool Accepts() const { return Time::UnscaledNow() - _openedAt > Seconds; }

private:
    double _openedAt = -std::numeric_limits<double>::infinity();
};

}  // namespace paxhaven
