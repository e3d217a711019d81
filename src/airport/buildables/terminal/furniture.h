#pragma once

#include "airport/buildables/buildable_kind.h"
#include "airport/buildables/buildable_with_engine_equivalent.h"

namespace paxhaven {

class EngineSeatPackage;
struct DecorationRow;
struct SeatPackageRow;

class Decoration final : public SavedAs<DecorationRow, Buildable> {
    REFLECTED(Decoration, Buildable);
};

/// Marks one seat. The passenger faces its +Z.
class WaitingPoint final : public Component {
    REFLECTED(WaitingPoint, Component);

public:
    /// The name of the passenger's pose.
    const std::string& Animation() const { return _animation; }

private:
    std::string _animation;
};

/// A group of seats: the WaitingPoints below it.
class SeatPackage final : public BuildableKind<EngineSeatPackage, SeatPackageRow, BuildableWithEngineEquivalent> {
    REFLECTED(SeatPackage, BuildableWithEngineEquivalent);

public:
    /// In the order of its twin's.
    std::vector<Ref<WaitingPoint>> Seats() const { return GetComponentsInChildren<WaitingPoint>(Inactive::Include); }
    /// After a move. Every seat becomes free.
    void UpdateEngineSeatsPositions();

    void AddToGameEngine() override;

private:
    void InitializeWaitingPoints();
};

}  // namespace paxhaven
