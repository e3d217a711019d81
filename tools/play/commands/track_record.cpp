// The track record, as a player collects the experience of the contracts that ended, whatever each one earned.

#include "economy/wallet/player_level_manager.h"
#include "play/command.h"
#include "play/gestures.h"
#include "play/target.h"

namespace paxhaven::play {
namespace {

/// Whether the object, or a parent of it, has that path.
bool Below(const SceneObject& object, std::string_view scope) {
    for (const SceneObject* step = &object; step; step = step->Parent())
        if (HasPath(*step, scope)) return true;
    return false;
}

/// A reward's button in the track record's list, not the level-up popup's.
bool IsRewardButton(const SceneObject& object) {
    return HasPath(object, "Collect") && Below(object, "TrackRecord") && !Below(object, "LevelUp");
}

std::optional<Vector2> LevelUpButton() {
    return FirstReachable([](const SceneObject& object) { return HasPath(object, "LevelUp/Collect"); });
}

/// The first reward's button from the top of the list down, the list brought at once, as by a player's aimed flick,
/// to where it can be reached; the list stays where it was when none can.
std::optional<Vector2> FirstReward() {
    if (std::optional<Vector2> point = FirstReachable(IsRewardButton)) return point;
    return ScrolledToReach(IsRewardButton);
}

/// In the open track record, collects each contract's reward from the top down, and each level-up that one brings,
/// read for as long as a player does before its button is tapped, until a popup covers the list; with `screenshot`, a
/// picture of each level-up is taken as NAME_level_N. It fails where there was nothing to collect.
void CollectTrackRecord(Player& player, Arguments& arguments) {
    const std::string pictures = arguments.Accept("screenshot") ? arguments.Text() : "";
    const bool open = std::ranges::any_of(ActiveObjects(), [](const Ref<SceneObject>& object) {
        return HasPath(*object, "TrackRecord") && ShownAt(*object);
    });
    if (!open) throw Failure("the track record is not open");
    int collected = 0;
    for (int step = 0;; ++step) {
        if (step == 60) throw Failure("the track record keeps offering something to collect");
        if (LevelUpButton()) {
            player.RunFor(TimeSpan::FromSeconds(3));
            const int level = PlayerLevelManager::Instance()->CurrentLevel();
            if (!pictures.empty()) static_cast<void>(player.Screenshot(fmt::format("{}_level_{}", pictures, level)));
            const std::optional<Vector2> point = LevelUpButton();
            if (!point) throw Failure(fmt::format("the level-up to {} went before it was collected", level));
            Tap(player, *point);
            player.RunFor(TimeSpan::FromSeconds(2));
            continue;
        }
        const std::optional<Vector2> reward = FirstReward();
        if (!reward) break;
        Tap(player, *reward);
        ++collected;
        // The level that the reward reaches comes in its popup a moment later.
        static_cast<void>(player.RunUntil([] { return LevelUpButton().has_value(); }, TimeSpan::FromSeconds(2)));
    }
    // A script that reaches the track record before any contract ended must not go on as though its levels came.
    if (collected == 0) throw Failure("the track record has no experience to collect");
}

const Command collectTrackRecord("collect-track-record", "[screenshot NAME]",
                                 "Collects each reward of the open track record, and the level-ups that they bring",
                                 CollectTrackRecord);

}  // namespace
}  // namespace paxhaven::play
