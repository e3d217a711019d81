/*
 * Fills the aircraft rows of the hangar from list entries or from a model, and hands their
 * properties out to bindings. The factory functions set names, ids, icons and flags once, so a row
 * holds what its source said at that moment. The selectors work from the other end: they take any
 * model, ask it for one interface and read one property, without knowing the concrete row type.
 */
#include "airlines/hangar/screens/hangar_view_models.h"

#include "airlines/liveries/livery.h"
#include "app/config/aircraft/aircraft_model.h"
#include "engine/art/sprite.h"
#include "ui/framework/binding/selector.h"

namespace paxhaven {

// Properties that are shown as they stand get their selector from the macro. Speed, altitude,
// range and PAX have functions of their own further down, because their text gets a unit or is
// offered in two forms.
SELECTOR(StringSelector, IAircraftName, Name);
SELECTOR(SpriteSelector, IAircraftIcon, IconSprite);
SELECTOR(BoolSelector, IAircraftUnlocked, AircraftUnlocked);
SELECTOR(BoolSelector, IAircraftDefault, IsAircraftDefault);
SELECTOR(EngineActionSelector, IAircraftSelectAction, SelectAction);
SELECTOR(EngineActionSelector, IAircraftFilterSelectAction, FilterSelectAction);
SELECTOR(StringSelector, IAircraftDescription, Description);

namespace {

/// "{value} {unit}", the unit short and translated.
std::string WithUnit(const std::string& value, const char* unitKey) {
    // The unit is looked up by its key at each call, and the row keeps the bare figure: a value of
    // "850" with a unit text of "km/h" reads "850 km/h".
    return value + " " + LocalizedString::FromKey(unitKey).ToString();
}

// A model that doesn't carry the interface gives no value at all, which keeps it distinct from a
// row whose figure is an empty text.
std::optional<std::string> SpeedText(const AnyModel& model) {
    const auto* typed = model.Get<IAircraftSpeed>();
    return typed ? std::optional(WithUnit(typed->Speed, "Unit/Speed/Short")) : std::nullopt;
}
std::optional<std::string> AltitudeText(const AnyModel& model) {
    const auto* typed = model.Get<IAircraftAltitude>();
    return typed ? std::optional(WithUnit(typed->Altitude, "Unit/Altitude/Short")) : std::nullopt;
}
std::optional<std::string> RangeText(const AnyModel& model) {
    const auto* typed = model.Get<IAircraftRange>();
    return typed ? std::optional(WithUnit(typed->Range, "Unit/Distance/Short")) : std::nullopt;
}
std::optional<std::string> PaxText(const AnyModel& model) {
    const auto* typed = model.Get<IAircraftPAX>();
    return typed ? std::optional(typed->PAX) : std::nullopt;
}
// A second reading of the same PAX property, with the tag straight after the figure: "180" becomes
// "180<sprite=34>".
std::optional<std::string> PaxIconText(const AnyModel& model) {
    const auto* typed = model.Get<IAircraftPAX>();
    return typed ? std::optional(typed->PAX + "<sprite=34>") : std::nullopt;
}

// The && chain stops at the first call that returns false, and the names after it would then stay
// unregistered. The names are plain strings, so renaming an interface or a property doesn't change
// them.
const bool registered = StringSelector::Register("IAircraftSpeed_Speed", &SpeedText) &&
                        StringSelector::Register("IAircraftAltitude_Altitude", &AltitudeText) &&
                        StringSelector::Register("IAircraftRange_Range", &RangeText) &&
                        StringSelector::Register("IAircraftPAX_PAX", &PaxText) &&
                        StringSelector::Register("IAircraftPAX_PAXWithIcon", &PaxIconText);

}  // namespace

namespace AircraftViewModelFactory {

AircraftFilterViewModel GetAircraftFilter(Action select, const AircraftModelData& entry, const Airline& airline,
                                          bool useLiveryIcon, std::uint32_t viewType) {
    AircraftFilterViewModel row;
    row.Id = entry.Id();
    row.Name = entry.Name();
    // The flag chooses only the picture; the default and unlocked states below are asked for the
    // given airline either way.
    row.IconSprite = useLiveryIcon ? entry.GetLiveryIcon(airline) : entry.Icon();
    row.FilterSelectAction = [select] { select(); };
    row.IsAircraftDefault = entry.IsAircraftDefaultInAirline(airline);
    row.AircraftUnlocked = entry.IsUnlockedInAirline(airline);
    row.Type = viewType;
    return row;
}

AircraftLiveryViewModel GetAircraft(Action select, const AircraftModelData& entry, std::uint32_t viewType) {
    AircraftLiveryViewModel row;
    row.Id = entry.Id();
    row.Name = entry.Name();
    row.IconSprite = entry.Icon();
    row.SelectAction = [select] { select(); };
    row.Type = viewType;
    return row;
}

AircraftAirlineLiveryViewModel GetAircraftLivery(Action select, const AircraftLiveryModelData& entry,
                                                 std::string aircraftAirlineId, std::uint32_t viewType) {
    AircraftAirlineLiveryViewModel row;
    row.Id = entry.Id();
    row.Name = entry.Name();
    row.IconSprite = entry.LiverySprite3D();
    row.SelectAction = [select] { select(); };
    row.LiveryAircraftAirlineId = std::move(aircraftAirlineId);
    row.Type = viewType;
    return row;
}

AircraftViewModel GetAircraft(const Ref<AircraftModel>& model, const Airline& airline) {
    AircraftViewModel row;
    // A list that lost its model keeps its row, empty and locked.
    if (!model) return row;
    row.Id = model->Id();
    row.Name = model->Name();
    row.AircraftUnlocked = AircraftModelExtensions::IsUnlocked(*model, airline);
    // A model without a hangar livery gets a null sprite, while its id, name and unlock state stay
    // filled in.
    row.IconSprite = model->HangarLivery() ? model->HangarLivery()->Sprite3D() : Ref<Sprite>();
    return row;
}

}  // namespace AircraftViewModelFactory

}  // namespace paxhaven
