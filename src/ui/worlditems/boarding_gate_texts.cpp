#include "ui/worlditems/boarding_gate_texts.h"

#include "airlines/flights/commercial_flight.h"
#include "airport/aircraft/aircraft.h"
#include "app/config/aircraft/aircraft_model.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "ui/simviews/flight_texts.h"

namespace paxhaven {
namespace {

std::string BoardingOpen(int boarded, int capacity) {
    return ReplaceAll(Translations::Translate("Prefabs/Ramp/BoardingOpen"), "#PAX",
                      fmt::format("{} / {}", boarded, capacity));
}

Action Emptying(const Ref<Text>& text) {
    return [text] {
        if (text) text->SetText("");
    };
}

}  // namespace

REFLECT(BoardingGateAircraftObservableReactiveText);
REFLECT(BoardingGatePaxCountObservableReactiveText);

void BoardingGateAircraftObservableReactiveText::Init(const Aircraft& aircraft) {
    _commercialEngineAircraft = aircraft.EngineAircraft();
    Subscribe(&aircraft, {}, Emptying(GetText()));
}

Observable<AircraftStatus> BoardingGateAircraftObservableReactiveText::PropertyToObserve() {
    return _commercialEngineAircraft.Lock()->Status();
}

void BoardingGateAircraftObservableReactiveText::UpdateComponent(const AircraftStatus& status) {
    if (status == AircraftStatus::Pushback)
        return GetText()->SetText(Translations::Translate("Prefabs/Ramp/BoardingClosed"));
    if (status != AircraftStatus::Boarding) return;
    GetText()->SetText(BoardingOpen(
        0, _commercialEngineAircraft.Lock()->GetFlight().As<CommercialFlight>()->GetAircraftModel()->Pax()));
}

void BoardingGatePaxCountObservableReactiveText::Init(const Aircraft& aircraft) {
    _flight = aircraft.EngineAircraft()->GetFlight().As<CommercialFlight>();
    Subscribe(&aircraft, {}, Emptying(GetText()));
}

Observable<int> BoardingGatePaxCountObservableReactiveText::PropertyToObserve() {
    return _flight.Lock()->BoardedPassengersCount;
}

void BoardingGatePaxCountObservableReactiveText::UpdateComponent(const int& passengerCount) {
    const Ptr<CommercialFlight> flight = _flight.Lock();
    GetText()->SetText(Describe(passengerCount, flight->GetAircraftModel()->Pax(), flight->TheoreticalBoardingTime));
}

std::string BoardingGatePaxCountObservableReactiveText::Describe(int passengerCount, int capacity,
                                                                 std::int64_t boardingTime) {
    constexpr std::array kImportantMessages{"Save the Earth", "Pemra <3", "Veritas Vincit"};
    if (passengerCount == capacity) return Translations::Translate("Prefabs/Ramp/BoardingCompleted");
    if (passengerCount == 0)
        return ReplaceAll(Translations::Translate("Prefabs/Ramp/BoardingAt"), "#TIME",
                          FlightTexts::Clock(boardingTime));
    if (Random::Range(0, 10'000) == 1)
        return kImportantMessages.at(Random::Range(0, static_cast<int>(kImportantMessages.size())));
    return BoardingOpen(passengerCount, capacity);
}

}  // namespace paxhaven
