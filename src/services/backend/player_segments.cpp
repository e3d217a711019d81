/*
 * Fetches the player's segments once the backend is ready and hands them to the PlayerSegments
 * asset, which publishes them; a separate static test compares lists of ids.
 */
#include "services/backend/player_segments.h"

#include "engine/reflect/reflect.h"
#include "services/backend/backend_manager.h"

namespace paxhaven {

class PlayerSegmentsLoader final : public BackendReadyBehaviour {
    REFLECTED(PlayerSegmentsLoader, BackendReadyBehaviour);

    void OnBackendReady() override {
        BackendClientUtils::GetPlayerSegments()
            .CatchIgnore()
            .Subscribe([this](const std::vector<PlayerSegment>& segments) { _playerSegments->Refresh(segments); })
            .AddTo(this);
    }

    Ref<PlayerSegments> _playerSegments;
};

REFLECT(PlayerSegments);
REFLECT(PlayerSegmentsLoader, _playerSegments);

bool PlayerSegments::IsPlayerInSegmentation(const Ids& player, const Ids& excluded, const Ids& included) {
    // An empty `ids` finds nothing, so an empty `excluded` shuts nobody out, while an empty
    // `included` needs its own test below.
    const auto isIn = [&](const Ids& ids) { return std::ranges::find_first_of(player, ids) != player.end(); };
    return !isIn(excluded) && (included.empty() || isIn(included));
}

}  // namespace paxhaven
