#pragma once

#include "engine/core/date_time.h"
#include "engine/reactive/reactive_property.h"
#include "engine/scene/component.h"
#include "save/rows/flight_history_rows.h"

namespace paxhaven {

class Image;
class PaxOverviewWindow;
class PaxOverviewWindowConfig;
class Text;
class Toggle;

using PaxOverviewFlights = std::vector<PaxOverviewFlight>;

/// The header or a panel of the passenger overview.
class PaxOverviewPart : public Component {
    REFLECTED(PaxOverviewPart, Component);

public:
    virtual void Populate(const PaxOverviewFlights& flights) = 0;

protected:
    const PaxOverviewWindowConfig& Config() const;
    static int CountPassengers(const PaxOverviewFlights& flights);

    Ref<PaxOverviewWindow> _mainWindow;
};

class PaxOverviewHeader final : public PaxOverviewPart {
    REFLECTED(PaxOverviewHeader, PaxOverviewPart);

public:
    /// The points that the passengers gave, as a share of what their airlines' passengers can give: from 0 to 1.
    static float CalculateSatisfaction(const PaxOverviewFlights& flights);
    /// Those planned to land since Monday began.
    static PaxOverviewFlights OfThisWeek(PaxOverviewFlights flights, DateTime now);

    /// With the flights of the whole month.
    void Populate(const PaxOverviewFlights& flights) override;
    const ReadOnlyReactiveProperty<std::int64_t>& CurrentDurationInDays() const { return _currentDurationInDays; }
    void SetDuration(std::int64_t days) { _currentDurationInDays.SetValue(days); }

private:
    void OnCreate() override;

    Ref<Text> _satisfactionPercentage, _paxCountShort, _paxCountMid, _boardingRate;
    Ref<Toggle> _paxCountShortToggle, _paxCountMidToggle;
    Ref<Image> _satisfactionIcon;
    ReactiveProperty<std::int64_t> _currentDurationInDays;
};

}  // namespace paxhaven
