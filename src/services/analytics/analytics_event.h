#pragma once

#include "platform/analytics/analytics_value.h"

namespace paxhaven {

class AnalyticsEvent {
public:
    virtual ~AnalyticsEvent() = default;

    virtual std::string EventName() const = 0;
    virtual bool SendToBackend() const { return true; }
    virtual bool WithPlayerCurrencies() const { return false; }
    /// Runs when the event is logged.
    virtual AnalyticsParameters FormatParameters() const = 0;
};

/// An event that its constructor describes in full.
class ListedEvent : public AnalyticsEvent {
public:
    struct Field {
        std::string Name;
        AnalyticsValue Value = {};
        /// For a value that is read from the game when the event is logged.
        AnalyticsValue (*Read)() = nullptr;
    };

    std::string EventName() const final { return _name; }
    AnalyticsParameters FormatParameters() const override;

protected:
    explicit ListedEvent(std::string name, std::vector<Field> fields = {});

    /// "airport_id": the current airport.
    static Field AirportId();
    /// "player_id": the backend's id, or "---".
    static Field PlayerId();

private:
    std::string _name;
    std::vector<Field> _fields;
};

}  // namespace paxhaven
