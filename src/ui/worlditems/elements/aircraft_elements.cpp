/*
 * Fills and places the labels over aircraft: a delay, a tooltip about an airliner's flight, and a
 * light aircraft's button. The first two share AircraftElement, which holds the aircraft and gives
 * no position once it is gone; the button keeps its own reference. The tooltip is filled once by
 * SetContent and its refresh only counts time, while the delay label rewrites its text at each
 * refresh.
 */
#include "ui/worlditems/elements/aircraft_elements.h"

#include "airlines/contracts/performance_utils.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airport/aircraft/aircraft.h"
#include "app/config/airlines/airline.h"
#include "engine/art/sprite.h"
#include "engine/core/time.h"
#include "engine/locale/format.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "simulation/equipment/engine_pavements.h"
#include "ui/shell/ui_manager.h"
#include "ui/simviews/flight_texts.h"

namespace paxhaven {
namespace {

std::string InMinutes(std::int64_t seconds) {
    // The cast keeps the fraction: 90 seconds give 1.5min, where a whole division would give
    // 1.0min.
    return ToText(static_cast<float>(seconds) / 60, "F1") + "min";
}

}  // namespace

REFLECT(AircraftElement);
REFLECT(UIScreenAircraftDelay, delayText);
REFLECT(UITooltipAircraft, _displayDuration, _airlineLogo, _stateImage, _aircraftModel, _time, _rampName, _delay,
        _destinationCode, _destinationName, _colorDelay, _arrivalIcon, _departureIcon, _logoTile);
REFLECT(UIElementGeneralAviationTapToLeave, imageButton, METHOD(OnTap));

void AircraftElement::SetContent(const IEngineAircraft* aircraft) {
    _associatedAircraft = aircraft->shared_from_this();
}

std::optional<Vector3> AircraftElement::GetTargetWorldPosition() const {
    // The element shares ownership of the aircraft, so the pointer stays set after it has left;
    // the status tells.
    if (!_associatedAircraft || _associatedAircraft->Is(AircraftStatus::Gone)) return std::nullopt;
    return _associatedAircraft->Position();
}

bool UIScreenAircraftDelay::RefreshContent() {
    delayText->SetText(InMinutes(_associatedAircraft->GetCurrentDelay()));
    return true;
}

void UITooltipAircraft::SetContent(const IEngineAircraft* aircraft) {
    AircraftElement::SetContent(aircraft);
    _shownSeconds = 0;
    // The aircraft must be on a commercial flight whose destination data is set, as both are read
    // directly.
    const CommercialFlight& flight = *aircraft->GetFlight().As<CommercialFlight>();
    const bool isGoingBack = FlightDestinationData::IsGoingBack(aircraft->Status().Value());
    // Both directions set the order, since a reused element would otherwise keep that of its last
    // flight.
    isGoingBack ? _logoTile->SetAsLastSibling() : _logoTile->SetAsFirstSibling();
    _airlineLogo->SetSprite(flight.GetAirline()->GetLogoSmall());
    _rampName->SetText(FlightTexts::RampName(flight));
    _stateImage->SetSprite(isGoingBack ? _departureIcon : _arrivalIcon);
    const FlightDestinationData& route = flight.DestinationData.value();
    // The far end is where a departure goes and where an arrival comes from.
    const FlightDestination& farEnd = isGoingBack ? *route.EndingDestination() : *route.OriginDestination();
    _destinationCode->SetText(farEnd.IATA());
    _destinationName->SetText(farEnd.Name());
    _time->SetText(
        FlightTexts::Clock(isGoingBack ? flight.TheoreticalTakeOffEndTime : flight.TheoreticalLandingStartTime));
    _aircraftModel->SetText(aircraft->Model().Name());
    RefreshDelay(aircraft->GetCurrentDelay(), flight.GetContractId());
}

void UITooltipAircraft::RefreshDelay(std::int64_t delay, const std::string& contractId) {
    // The delay is in seconds: 30 show as +0.5min, while 0 or less hides the text and skips the
    // contract.
    _delay->GetSceneObject().SetActive(delay >= 1);
    if (delay < 1) return;
    const Ptr<PlayerContractRow> contract = PlayerContractManager::Instance().GetContractSaveById(contractId);
    _delay->SetText("+" + InMinutes(delay));
    _delay->SetColor(FlightTexts::GradeColor(
        _colorDelay, PerformanceUtils::FromTimelinessResults(static_cast<float>(delay), false, *contract)));
}

std::optional<Vector3> UITooltipAircraft::GetTargetWorldPosition() const {
    constexpr Vector3 kOffset(0, 15, 0);
    const std::optional<Vector3> aircraft = AircraftElement::GetTargetWorldPosition();
    return aircraft ? std::optional(*aircraft + kOffset) : std::nullopt;
}

bool UITooltipAircraft::RefreshContent() {
    // The time is added before the test: at half a second a frame and a duration of 3, the sixth
    // refresh ends it.
    _shownSeconds += Time::DeltaTime();
    return _shownSeconds < _displayDuration;
}

std::optional<Vector3> UIElementGeneralAviationTapToLeave::GetTargetWorldPosition() const {
    if (!_associatedAircraft) return std::nullopt;
    // The ramp's position, not the aircraft's, keeps the button on the stand.
    return _associatedAircraft->EngineAircraft()->GetEngineRamp()->Position();
}

bool UIElementGeneralAviationTapToLeave::RefreshContent() {
    imageButton->GetSceneObject().SetActive(UIManager::Instance()->IsExteriorView().Value());
    // This relies on the order of the statuses: any that comes after WaitingForPushback ends the
    // button. Looking inside only hides it.
    return _associatedAircraft->EngineAircraft()->Status().Value() <= AircraftStatus::WaitingForPushback;
}

void UIElementGeneralAviationTapToLeave::OnTap() {
    if (_associatedAircraft) _associatedAircraft->Tap();
}

}  // namespace paxhaven
