#pragma once

#include "engine/ui/rect_transform.h"

namespace paxhaven {

struct DayViewModel;

/// Where a row takes flights. The row of a ramp that is out of use has none.
class RampZone final : public UiBehaviour {
    REFLECTED(RampZone, UiBehaviour);

public:
    std::string RampUid() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<class RampHoverZones> _zones;
};

/// Knows the zones of the rows below it.
class RampHoverZones final : public UiBehaviour {
    REFLECTED(RampHoverZones, UiBehaviour);

public:
    /// Empty outside the list, even where a row that is scrolled out of it would lie.
    Ref<RampZone> ZoneAt(Vector2 screenPoint) const;

private:
    friend class RampZone;

    std::vector<Ref<RampZone>> _zones;
};

/// The row of the week's days.
class WeekDayHoverZones final : public UiBehaviour {
    REFLECTED(WeekDayHoverZones, UiBehaviour);

public:
    Ptr<DayViewModel> DayAt(Vector2 screenPoint) const;
};

/// Scrolls the list of ramps on its object while a card is held near its top or bottom, over no row, and brings a
/// row that the card is over wholly into view.
class RampAutoScroller final : public UiBehaviour {
    REFLECTED(RampAutoScroller, UiBehaviour);

public:
    /// In pixels of the screen. Whether the list is scrolling.
    bool TryAutoScroll(Vector2 pointer, Vector2 card, float cardHeight);
    /// Whether the list shows the whole of that row.
    bool ShowsWhole(const RampZone& zone) const;
    /// Scrolls a row that the list shows only in part into view, once, however long the card is held there.
    void Reveal(const RampZone& zone);
    void StopAnyScrolling();

private:
    void OnDisable() override { StopAnyScrolling(); }

    /// Set while it scrolls towards an end.
    std::optional<bool> _towardsEnd;
    /// The row that it brings into view.
    std::optional<int> _revealing;
    Subscription _scrolling;
};

}  // namespace paxhaven
