// The track record, as a player collects the experience of the contracts that ended.

#include "play/command.h"
#include "play/gestures.h"
#include "play/target.h"

namespace paxhaven::play {
namespace {

/// Where a finger reaches the first shown object of that path, if one shows.
std::optional<Vector2> Reachable(std::string_view path) {
    for (const Ref<SceneObject>& object : ActiveObjects()) {
        if (!HasPath(*object, path)) continue;
        const std::optional<Vector2> point = ShownAt(*object);
        if (point && Obstacle(*object, *point).empty()) return point;
    }
    return std::nullopt;
}

bool Shows(std::string_view path) {
    return std::ranges::any_of(
        ActiveObjects(), [path](const Ref<SceneObject>& object) { return HasPath(*object, path) && ShownAt(*object); });
}

/// Taps, in the open track record, each contract's experience from the top, and each level-up that it brings, until
/// none is left, as a player who comes to collect does; a rating question that comes meanwhile stops it, for the
/// script to answer. It fails if there was nothing to collect.
void CollectTrackRecord(Player& player, Arguments&) {
    if (!Shows("TrackRecord")) throw Failure("the track record is not open");
    int collected = 0;
    for (int step = 0;; ++step) {
        if (step == 40) throw Failure("the track record keeps offering something to collect");
        if (Shows("AppRatingPopup")) break;
        std::optional<Vector2> point = Reachable("LevelUp/Collect");
        const bool levelUp = point.has_value();
        if (!point) point = Reachable("TrackRecord/Collect");
        if (!point) {
            // A level-up opens a moment after the tap that brought it.
            if (!player.RunUntil([] { return Shows("LevelUp/Collect") || Shows("AppRatingPopup"); },
                                 TimeSpan::FromSeconds(1))) {
                break;
            }
            continue;
        }
        Tap(player, *point);
        if (!levelUp) ++collected;
        player.RunFor(TimeSpan::FromSeconds(levelUp ? 2 : 1));
    }
    if (collected == 0) throw Failure("the track record has no experience to collect");
}

const Command collectTrackRecord("collect-track-record", "",
                                 "Collects each contract's experience in the open track record, and the level-ups",
                                 CollectTrackRecord);

}  // namespace

}  // namespace paxhaven::play
