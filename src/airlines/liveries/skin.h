#pragma once

#include "app/config/server_updatable_config.h"

namespace paxhaven {

class Airline;
class LiveEventData;

/// A look that the player can own.
class Skin : public ServerUpdatableConfig {
    REFLECTED(Skin, ServerUpdatableConfig);

public:
    bool IsEventContent() const { return _isEventContent; }
    /// It may be empty.
    const Ref<Airline>& GetAirline() const { return _airline; }
    const std::string& DisplayNameKey() const { return _displayNameKey; }
    std::string GetDisplayName() const;
    /// The event that it belongs to, for event content.
    const Ref<LiveEventData>& Event() const { return _event; }

private:
    bool _isEventContent = false;
    Ref<Airline> _airline;
    std::string _displayNameKey;
    Ref<LiveEventData> _event;
};

}  // namespace paxhaven
