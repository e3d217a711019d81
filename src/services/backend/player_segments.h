#pragma once

#include "engine/assets/asset.h"
#include "engine/reactive/reactive_property.h"
#include "platform/backend/backend_client.h"

namespace paxhaven {

/// The backend's groups of players that this one belongs to.
class PlayerSegments final : public Asset {
    REFLECTED(PlayerSegments, Asset);

public:
    using Ids = std::vector<std::string>;

    /// Nothing until the first load.
    ReadOnlyReactiveProperty<std::optional<std::vector<PlayerSegment>>> List() const { return _list; }
    void Refresh(std::vector<PlayerSegment> segments) { _list.SetValueAndForceNotify(std::move(segments)); }

    /// An exclusion wins, and an empty `included` admits everybody else.
    static bool IsPlayerInSegmentation(const Ids& player, const Ids& excluded, const Ids& included);

private:
    ReactiveProperty<std::optional<std::vector<PlayerSegment>>> _list;
};

}  // namespace paxhaven
