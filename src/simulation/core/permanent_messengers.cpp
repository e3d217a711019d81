/*
 * Marks a fixed list of event names as permanent in the Messenger, when the component is created
 * or when InitPermanentEvents is called directly.
 */
#include "simulation/core/permanent_messengers.h"

#include "engine/reflect/reflect.h"
#include "foundation/events/messenger.h"

namespace paxhaven {

REFLECT(PermanentMessengers);

void PermanentMessengers::InitPermanentEvents() {
    // The names are plain text that the compiler cannot check against their use elsewhere, so a
    // change of one letter here names another event. String literals last as long as the program,
    // so the views stay valid after the return.
    constexpr std::string_view kNames[] = {
        "PAX Boarded",
        "PAX Checked In",
        "Check-in Speed Updated",
        "Contract Completed",
        "Global Satisfaction Changed",
        "Contract Wear Changed",
        "Take-off Delay Updated",
        "Landing Delay Updated",
        "Disembarkation Duration Updated",
        "Saturation Marker Cliked",
        "Buildable Constructed By Player",
        "Buildable Activated By Player",
        "Equipment Upgraded By Player",
        "Flight Landed",
        "PAX Changed Stage",
        "Fuel Capacity Changed",
        "Meals Capacity Changed",
        "Duty Free Rent Earned",
        "Taxiway Expanded By Player",
        "Equipment Repaired By Player",
        "Truck Assigned",
        "Truck Unassigned",
        "Boarding Desk Placed By Player",
        "Contract Break",
    };
    for (const std::string_view name : kNames) Messenger::MarkAsPermanent(name);
}

}  // namespace paxhaven
