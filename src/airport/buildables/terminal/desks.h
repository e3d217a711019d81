/*
 * Binds each kind of terminal desk or gate to its engine class and its save row through
 * BuildableKind, with the queue behaviour of EquipmentWithQueue underneath. BoardingDesk alone
 * adds state, the ramp that it serves, and so overrides the steps of restoring, activating,
 * stashing and removal as well. The other kinds add one override at most.
 */
#pragma once

#include "airport/buildables/buildable_kind.h"
#include "airport/buildables/terminal/equipment_with_queue.h"

namespace paxhaven {

class EngineBoardingDesk;
class EngineCheckInDesk;
class EnginePAXService;
class EnginePoliceControl;
class EngineSecurityGate;
class Ramp;
struct BoardingDeskRow;
struct CheckInDeskRow;
struct PAXServiceRow;
struct PoliceControlRow;
struct SecurityGateRow;

class CheckInDesk : public BuildableKind<EngineCheckInDesk, CheckInDeskRow, EquipmentWithQueue> {
    REFLECTED(CheckInDesk, EquipmentWithQueue);

public:
    /// Among the staffed desks of every configuration.
    bool IsLast(bool includeClosed) const override;
};

class SelfCheckIn final : public CheckInDesk {
    REFLECTED(SelfCheckIn, CheckInDesk);

public:
    // False for either argument, in place of the answer that CheckInDesk works out from the
    // staffed desks.
    bool IsLast(bool) const override { return false; }
};

class SecurityGate final : public BuildableKind<EngineSecurityGate, SecurityGateRow, EquipmentWithQueue> {
    REFLECTED(SecurityGate, EquipmentWithQueue);
};

class PoliceControl final : public BuildableKind<EnginePoliceControl, PoliceControlRow, EquipmentWithQueue> {
    REFLECTED(PoliceControl, EquipmentWithQueue);
};

class PAXService final : public BuildableKind<EnginePAXService, PAXServiceRow, EquipmentWithQueue> {
    REFLECTED(PAXService, EquipmentWithQueue);

    // Turns round the answer of EquipmentWithQueue, which is true for each upgrade.
    bool IsRefunded(const Upgrade&) const override { return false; }
};

/// Stands in a zone of one ramp, and serves that ramp.
class BoardingDesk final : public BuildableKind<EngineBoardingDesk, BoardingDeskRow, EquipmentWithQueue> {
    REFLECTED(BoardingDesk, EquipmentWithQueue);

public:
    /// It may be empty.
    const Ref<Ramp>& GetRamp() const { return _ramp; }
    /// Unlink the previous one first.
    void LinkToNewRamp(const Ref<Ramp>& ramp);
    void UnlinkCurrentRamp();

    void RestoreInfoFromSave(const BuildableRow& row) override;
    void Activate() override;
    void RemoveFromGameEngine() override;
    bool IsMovable() override;
    void Stash() override;

private:
    void SetRamp(const Ref<Ramp>& ramp);
    bool CanClose() override;
    void ActivateInSave() const override;
    void FillOwnColumns(BoardingDeskRow& row) const override;

    // Empty while no ramp is linked, so test it before use. GetRamp returns a reference to this
    // field: copy the Ref to keep hold of a ramp across a relink.
    Ref<Ramp> _ramp;
};

}  // namespace paxhaven
