#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace paxhaven {

/// The entries and exits of the taxiway in one direction, in any order. Times are game times.
class TaxiwayTraffic {
public:
    void RegisterAircraftEntered(std::int64_t date) { _changes.emplace_back(date, 1); }
    void RegisterAircraftLeft(std::int64_t date) { _changes.emplace_back(date, -1); }
    /// One that leaves at that very time no longer counts.
    int AircraftCount(std::int64_t time) const;
    /// The seconds that an aircraft loses if it enters then.
    std::int64_t Delay(std::int64_t time) const;

private:
    std::vector<std::pair<std::int64_t, int>> _changes;
};

/// A catch-up replays each aircraft by itself, so they never meet. This stands in for their jams. The taxilanes'
/// traffic is recorded beside the taxiway's; no delay reads it.
struct TaxiwayTrafficComputer {
    static TaxiwayTraffic& In();
    static TaxiwayTraffic& Out();
    static TaxiwayTraffic& TaxilaneInAircraftCount();
    static TaxiwayTraffic& TaxilaneOutAircraftCount();
    static int GetTaxiwayTotalAircraftCount(std::int64_t time) {
        return In().AircraftCount(time) + Out().AircraftCount(time);
    }
    static std::int64_t GetTaxiwayDelay(int aircraftCount);
    static void Reset() { In() = Out() = TaxilaneInAircraftCount() = TaxilaneOutAircraftCount() = {}; }
};

}  // namespace paxhaven
