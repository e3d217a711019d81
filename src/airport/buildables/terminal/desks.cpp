/*
 * Holds the rules for closing and moving boarding desks, ties each to a ramp, and tells whether
 * one check-in desk is left. The tie is kept in the desk, in the ramp's list and in the save.
 * SetRamp changes only the first two, while LinkToNewRamp and UnlinkCurrentRamp write the save as
 * well.
 */
#include "airport/buildables/terminal/desks.h"

#include "airport/buildables/airside/ramp.h"
#include "app/config/buildables/buildable_configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_events.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/buildable_tables.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_desks.h"

namespace paxhaven {

REFLECT(CheckInDesk);
REFLECT(SelfCheckIn);
REFLECT(SecurityGate);
REFLECT(PoliceControl);
REFLECT(PAXService);
REFLECT(BoardingDesk);

bool CheckInDesk::IsLast(bool includeClosed) const {
    // Self check-ins are left out. With one open and one closed desk the answer is true, or false
    // if closed ones are included.
    return 1 ==
           std::ranges::count_if(GameEngine::BuildableManager().All<CheckInDesk>(), [=](const Ref<CheckInDesk>& desk) {
               return !desk.Is<SelfCheckIn>() && (includeClosed || !desk->IsClosed());
           });
}

void BoardingDesk::SetRamp(const Ref<Ramp>& ramp) {
    _ramp = ramp;
    ramp->AddBoardingDesk(this);
}

void BoardingDesk::LinkToNewRamp(const Ref<Ramp>& ramp) {
    if (_ramp == ramp) return;
    SetRamp(ramp);
    Saved<BuildableTables>().UpdateBoardingDeskAttachedRamp(UID(), ramp->UID());
}

void BoardingDesk::UnlinkCurrentRamp() {
    if (!_ramp) return;
    // The field is emptied before the ramp is called, so the desk already counts as unlinked
    // during that call.
    std::exchange(_ramp, nullptr)->RemoveBoardingDesk(this);
    Saved<BuildableTables>().UpdateBoardingDeskAttachedRamp(UID(), {});
}

void BoardingDesk::RestoreInfoFromSave(const BuildableRow& row) {
    EquipmentWithQueue::RestoreInfoFromSave(row);
    // Uses SetRamp because the save already holds this link. If the ramp is not found, the desk
    // stays without one.
    if (const Ref<Ramp> ramp = Ramp::Find(static_cast<const BoardingDeskRow&>(row).Ramp)) SetRamp(ramp);
}

void BoardingDesk::Activate() {
    EquipmentWithQueue::Activate();
    if (_ramp) Messenger::Broadcast(MessengerEvents::BoardingDeskPlacedByPlayer, *_ramp);
}

void BoardingDesk::RemoveFromGameEngine() {
    EquipmentWithQueue::RemoveFromGameEngine();
    UnlinkCurrentRamp();
}

bool BoardingDesk::IsMovable() {
    if (!EquipmentWithQueue::IsMovable()) return false;
    // Refused only for the sole desk of a ramp that has active flights.
    return !_ramp || _ramp->BoardingDesks().size() > 1 || !_ramp->HasActiveFlights() ||
           Refuse("FloatingText/BoardingDesk/MoveError");
}

bool BoardingDesk::CanClose() {
    if (!_ramp || _ramp->IsClosed()) return true;
    const auto serving = std::ranges::count_if(_ramp->BoardingDesks(), [](const Ref<BoardingDesk>& desk) {
        // A desk whose activation date is 0 does not serve yet. With two open desks, one of them
        // at 0, the count is 1 and closing is refused.
        return !desk->IsClosed() && desk->ActivationDate() != 0;
    });
    return serving == 1 ? Refuse("FloatingText/Equipment/DeskRampIsActiveError") : EquipmentWithQueue::CanClose();
}

void BoardingDesk::Stash() {
    EquipmentWithQueue::Stash();
    UnlinkCurrentRamp();
}

void BoardingDesk::ActivateInSave() const {
    EquipmentWithQueue::ActivateInSave();
    Saved<BuildableTables>().MoveBoardingDesk(SaveRow());
}

void BoardingDesk::FillOwnColumns(BoardingDeskRow& row) const {
    // Without a ramp the column keeps the row's initial value.
    if (_ramp) row.Ramp = _ramp->UID();
}

}  // namespace paxhaven
