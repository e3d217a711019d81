/*
 * Keeps the game's one clock, made on first use, and converts its date to and from timestamps.
 */
#include "simulation/core/game_date.h"

#include "app/config/settings/game_engine_info.h"
#include "engine/assets/assets.h"
#include "engine/core/statics.h"
#include "foundation/helpers/time/timestamps.h"

namespace paxhaven {

namespace {

Static<std::optional<GameDate>> current;

}  // namespace

GameDate& GameDate::Current() {
    if (!*current) current->emplace(Assets::Load<DateInfo>("DateInfo")->StartDate());
    return **current;
}

std::int64_t GameDate::TotalSeconds() const {
    return Utils::DateTimeToTimestamp(_date.Value());
}

void GameDate::Set(std::int64_t timestamp) {
    _date.SetValue(Utils::ToDateTime(timestamp));
}

Observable<Unit> GameDate::ObserveGameDateIn(TimeSpan span) const {
    // The due date is fixed at the call. Asked at 10:00 for two hours, it fires at the first date
    // from 12:00 on, even if the clock jumps past it.
    return _date.Where([due = _date.Value() + span](DateTime date) { return date >= due; }).Take(1).Select([] {
        return Unit{};
    });
}

}  // namespace paxhaven
