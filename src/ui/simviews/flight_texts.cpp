/*
 * Turns a flight's time, ramp and grade into the text or colour that views show.
 */
#include "ui/simviews/flight_texts.h"

#include "airlines/flights/flight.h"
#include "airport/buildables/airside/ramp.h"
#include "engine/locale/format.h"

namespace paxhaven {

std::string FlightTexts::Clock(std::int64_t time) {
    return ToText(DateTime::FromUnixSeconds(time), "HH:mm");
}

std::string FlightTexts::RampName(const IFlight& flight) {
    const Ref<Ramp> ramp = Ramp::Find(flight.RampUID());
    return ramp ? ramp->RampName() : "";
}

Color FlightTexts::GradeColor(const Gradient& gradient, Ranking grade) {
    // A grade numbered 2 reads the gradient at 0.5, one numbered 4 at 0.75.
    return gradient.Evaluate(grade == Ranking::APlus ? 0 : 1 - 1 / static_cast<float>(grade));
}

}  // namespace paxhaven
