/*
 * Turns an airline's relationship points into a line naming the step they reach, for the airline
 * whose short id is typed in. Update looks the airline up anew each frame and passes its points to
 * Describe; with no manager or no match the text is emptied.
 */
#include "devtools/panel/relationship_step_readout.h"

#include <fmt/format.h>

#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airlines/scoring/relationship_threshold_reward_list.h"
#include "app/config/airlines/airline.h"
#include "engine/core/strings.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(RelationshipStepReadout, _airlineInput, _text);

std::string RelationshipStepReadout::Describe(int relationship) {
    const auto& steps = RelationshipThresholdRewardList::RelationshipThresholds;
    const int index = RelationshipThresholdRewardList::GetThresholdIndex(relationship);
    // A negative index means no step is reached. Otherwise it counts from 0, so index 1 of 4 steps
    // reads "step 2 of 4".
    if (index < 0) return fmt::format("{} points: below the first step, at {}", relationship, steps.front());
    return fmt::format("{} points: step {} of {}, from {}", relationship, index + 1, steps.size(), steps[index]);
}

void RelationshipStepReadout::Update() {
    std::string shown;
    if (const auto manager = PlayerAirlineManager::Instance()) {
        // Typed "ab" is compared as "AB", so short ids match only if they are in upper case.
        const std::string id = ToUpperAscii(_airlineInput->GetText());
        for (const Ptr<PlayerAirline>& airline : manager->AllAirlines()) {
            if (airline->GetAirline()->ShortId() != id) continue;
            shown = Describe(airline->Relationship().Value());
            break;
        }
    }
    // Writes only on a change, as this runs every frame.
    if (_text->GetText() != shown) _text->SetText(shown);
}

}  // namespace paxhaven
