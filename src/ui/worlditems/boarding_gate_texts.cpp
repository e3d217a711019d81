/*
 * Writes the two lines over a gate: one counts the passengers or gives the boarding time, the
 * other below it tells that boarding is open or closed. Init stores a weak reference to the
 * aircraft or its flight and then subscribes; PropertyToObserve locks that reference to name what
 * is followed, and UpdateComponent turns each value into text. The two share no state but must
 * agree: the lower line empties itself as soon as the count above leaves zero.
 */
#include "ui/worlditems/boarding_gate_texts.h"

#include "airlines/flights/commercial_flight.h"
#include "airport/aircraft/aircraft.h"
#include "app/config/aircraft/aircraft_model.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "ui/simviews/flight_texts.h"

namespace paxhaven {
namespace {

std::string BoardingOpen(int boarded, int capacity) {
    return ReplaceAll(Translations::Translate("Prefabs/Ramp/BoardingOpen"), "#PAX",
                      fmt::format("{} / {}", boarded, capacity));
}

// The returned action may run after the text has been destroyed, so it tests the reference first.
Action Emptying(const Ref<Text>& text) {
    return [text] {
        if (text) text->SetText("");
    };
}

}  // namespace

REFLECT(BoardingGateAircraftObservableReactiveText);
REFLECT(BoardingGatePaxCountObservableReactiveText);

void BoardingGateAircraftObservableReactiveText::Init(const Aircraft& aircraft) {
    // Has to be set before Subscribe, because PropertyToObserve locks it without a test for null.
    _commercialEngineAircraft = aircraft.EngineAircraft();
    Subscribe(&aircraft, {}, Emptying(GetText()));
}

// A new count makes this emit the same status again, and UpdateComponent then reads the count
// itself. A filter on repeated statuses would lose that signal, and the opening line would stay
// up.
Observable<AircraftStatus> BoardingGateAircraftObservableReactiveText::PropertyToObserve() {
    const Ptr<IEngineAircraft> aircraft = _commercialEngineAircraft.Lock();
    // The count is followed too, so that the line gives way to the count above it once one has boarded.
    return CombineLatest(aircraft->Status(), aircraft->GetFlight().As<CommercialFlight>()->BoardedPassengersCount)
        .Select([](AircraftStatus status, int) { return status; });
}

void BoardingGateAircraftObservableReactiveText::UpdateComponent(const AircraftStatus& status) {
    if (status == AircraftStatus::Pushback)
        return GetText()->SetText(Translations::Translate("Prefabs/Ramp/BoardingClosed"));
    // Other statuses leave the text as it stands, so the closed notice outlasts Pushback.
    if (status != AircraftStatus::Boarding) return;
    // It says that boarding has opened, while the line above still gives its time. Once a passenger is on board
    // that line counts them, and an opening count of none under it would contradict it.
    const Ptr<CommercialFlight> flight = _commercialEngineAircraft.Lock()->GetFlight().As<CommercialFlight>();
    GetText()->SetText(flight->BoardedPassengersCount.Value() == 0 ? BoardingOpen(0, flight->GetAircraftModel()->Pax())
                                                                   : std::string());
}

void BoardingGatePaxCountObservableReactiveText::Init(const Aircraft& aircraft) {
    // The flight must be a commercial one, since its count and capacity are read below without a
    // test.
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
    // Full is tested before empty, so a capacity of 0 reads as completed. With a capacity of 180,
    // a count of 0 gives the boarding time, 75 gives "75 / 180" and 180 gives the completed text.
    if (passengerCount == capacity) return Translations::Translate("Prefabs/Ramp/BoardingCompleted");
    if (passengerCount == 0)
        return ReplaceAll(Translations::Translate("Prefabs/Ramp/BoardingAt"), "#TIME",
                          FlightTexts::Clock(boardingTime));
    // Drawn afresh at each call, so for a count between none and full the arguments alone do not
    // fix the result. The index relies on Range leaving out its upper bound; at() would throw
    // otherwise.
    if (Random::Range(0, 10'000) == 1)
        return kImportantMessages.at(Random::Range(0, static_cast<int>(kImportantMessages.size())));
    return BoardingOpen(passengerCount, capacity);
}

}  // namespace paxhaven
