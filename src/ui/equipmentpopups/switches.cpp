/*
 * Ties switch widgets to the building or the airline they control. Both components set the switch
 * to the current state first and subscribe afterwards, skipping the first value, so that showing a
 * state does not count as the player changing it.
 */
#include "ui/equipmentpopups/switches.h"

#include "airlines/partnerships/player_airline.h"
#include "airport/buildables/equipment.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "simulation/core/game_engine.h"
#include "simulation/equipment/engine_desks.h"
#include "ui/shell/ui_manager.h"
#include "ui/widgets/switch_toggle.h"

namespace paxhaven {

REFLECT(EquipmentOpenCloseSwitchToggle);
REFLECT(AirlinePartnershipOnOffSwitchToggle);

void EquipmentOpenCloseSwitchToggle::Initialize(const Ref<Equipment>& equipment) {
    // Lets go of the former building before the switch is set for the new one; otherwise that
    // change could open the old building.
    OnPopupClosed();
    _equipment = equipment;
    SwitchToggle& toggle = *GetComponent<SwitchToggle>();
    toggle.Initialize(!equipment->IsClosed());
    // Closing runs through this question and opening through the subscription below, which passes
    // on only true.
    toggle.CanSwitchOff = [this] { return CanClose(); };
    _serialDisposable = toggle.IsOn().Skip(1).WhereTrue().Subscribe([this] { OnOpen(); });
}

void EquipmentOpenCloseSwitchToggle::OnPopupClosed() {
    _serialDisposable.Dispose();
    _equipment = nullptr;
}

bool EquipmentOpenCloseSwitchToggle::CanClose() const {
    if (!_equipment) return false;
    const Ptr<EngineDesk> desk = _equipment->GetEngineBuildable().As<EngineDesk>();
    // One occupied action point is enough to refuse. Equipment that is no desk skips this check.
    if (desk && std::ranges::any_of(desk->ActionPoints(), &EnginePassengerActionPoint::IsOccupied)) {
        UIManager::Instance()->OpenGenericFeedbackPopup(
            Translations::Translate("FloatingText/Equipment/CloseUsedEquipment"));
        return false;
    }
    return _equipment->TrySetClosed(true, GameEngine::GetTime());
}

// Setting the switch back causes no second call, as the subscription ignores false.
void EquipmentOpenCloseSwitchToggle::OnOpen() const {
    // A building may refuse to open too, and the switch must not say that it did.
    if (_equipment && !_equipment->TrySetClosed(false, GameEngine::GetTime()))
        GetComponent<SwitchToggle>()->Initialize(false);
}

void AirlinePartnershipOnOffSwitchToggle::Initialize(const Ptr<PlayerAirline>& airline) {
    // Ended first, or setting the switch for the new airline could change the former one.
    _changes.Dispose();
    SwitchToggle& toggle = *GetComponent<SwitchToggle>();
    toggle.Initialize(airline->IsActive());
    _changes = toggle.IsOn().Skip(1).Subscribe([airline](bool isOn) { airline->SetActive(isOn, true); });
}

}  // namespace paxhaven
