#pragma once

#include "engine/core/function.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "foundation/reactive/models/view_model.h"
#include "planning/screen/models/planning_models.h"
#include "planning/screen/planning_interfaces.h"
#include "planning/screen/timeline/timeline_model.h"
#include "ui/framework/lists/list_item.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

struct RampModel;

ENUM(RampViewType, Normal, Inactive);

/// Its Label and Color are those of the veil that says why no flight can go there.
struct RampViewModel final : ViewModel,
                             IStableId,
                             IViewType,
                             IUid,
                             IHaulTypeIcon,
                             INameLabel,
                             IRampType,
                             IBoardingDeskAmount,
                             ITextColor,
                             ILabel,
                             IColor,
                             ISlotTimeColors,
                             IFoldElement,
                             IPrimaryAction {
    VIEW_MODEL(RampViewModel);
    std::string StableId() const override { return Uid + "_" + ToString(Type); }
    std::uint32_t GetViewType() const override { return static_cast<std::uint32_t>(Type); }

    RampViewType Type{};
    bool DropEnabled = false;
    /// Where the veil's reason stands, as fractions of the shown day: beside a card refused where it stands, else the
    /// widest stretch of it that the ramp's flights leave free, the clock's line does not cross and the open side panel
    /// does not cover.
    Vector2 ReasonSpan{0, 1};
    /// What the veil covers, in the same fractions: the whole day for a ramp that takes no such flight, only the
    /// card's stay for a card refused where it stands, as the rest of the day may take it.
    Vector2 VeilSpan{0, 1};
    /// Of the reason: on the veil, or on the row beside a veiled card.
    struct Color ReasonColor = Color::White();
    /// Of the tag that a reason beside a card stands on, so that what lies under it does not show through its words;
    /// none for a reason on a veil.
    struct Color ReasonTagColor{0, 0, 0, 0};
    /// Where the reason's lines stand across its span, from 0 at the left to 1 at the right: against a card beside it.
    float ReasonAlignment = 0.5F;
    /// Out of use for want of a boarding desk: the row offers to go where one is built.
    bool NeedsBoardingDesk = false;
};

/// The widest stretch of the day that starts at `day` which no flight covers and `now` does not lie inside, as
/// fractions of the day. Only the day up to `inSightUntil`, a fraction of it, counts: what lies beyond is out of sight.
/// The first of equally wide stretches wins.
Vector2 WidestFreeSpanOfDay(const std::vector<FlightModel>& flights, DateTime day, DateTime now,
                            float inSightUntil = 1);

struct ReasonPlace {
    /// As fractions of the day.
    Vector2 Span;
    /// Where its lines stand across the span: against the card beside it, or in the middle.
    float Alignment = 0.5F;
};

/// Where the tag that says why a row refuses `card` stands, in the day that starts at `day`: `room` of the day, right
/// beside the card and the flights that it lies over, after them or else before them, in hours that no flight covers,
/// clear of the clock's bar over the minutes too soon for the card, its lines against the card. Where neither side has
/// that much room, over the clock's bar, a quarter narrower at most to keep off the flights; else against the card all
/// the same, rather than away from it, on the side where it hides fewer minutes of the flights beyond and none of the
/// card. With the card out of sight, in the middle of the widest free stretch of the day. Always within the day in
/// sight, up to `inSightUntil`. Once the card has gone back (`cardHeld` false), right after or before the flights it
/// lay over where that leaves the narrower tag room, else over the card's own place, between the flights on either
/// side, where that hides fewer of their minutes than beside it.
ReasonPlace ReasonBesideCard(const std::vector<FlightModel>& flights, const FlightModel& card, DateTime day,
                             DateTime now, float inSightUntil = 1, float room = 0.25F, bool cardHeld = true);

class RampViewModelFactory final : public Behaviour {
    REFLECTED(RampViewModelFactory, Behaviour);

public:
    /// `shownDay` is the day that the row shows, at any time of it; the row is in sight up to `inSightUntil`, a
    /// fraction of that day, and a reason beside a card takes `reasonRoom` of it.
    RampViewModel GetViewModel(const RampModel& ramp, TimeModel now, DateTime shownDay, const OptionalFlight& dragged,
                               bool isDraggedOver, bool isFolded, Action toggleFolded, float inSightUntil = 1,
                               float reasonRoom = 0.25F) const;

    /// The row that refused `card` once the card has gone back, a moment longer: its reason stands where the card was
    /// let go, free to lie over the card's own hours, and names the card, not planned if it came from the contracts,
    /// not moved if from a ramp, with no veil, as the flights that lie there were not refused.
    RampViewModel GetViewModelOfRefusal(const RampModel& ramp, TimeModel now, DateTime shownDay,
                                        const FlightModel& card, bool isFolded, Action toggleFolded,
                                        float inSightUntil = 1, float reasonRoom = 0.25F) const;

private:
    /// The row with `dragged` over it, still held or, with `cardHeld` false, gone back: its own place is free then.
    RampViewModel Row(const RampModel& ramp, TimeModel now, DateTime shownDay, const OptionalFlight& dragged,
                      bool isDraggedOver, bool isFolded, Action toggleFolded, float inSightUntil, float reasonRoom,
                      bool cardHeld) const;

    Color _unavailableColorRamp{0, 0, 0, 0.5F}, _inThePastColorRamp{1, 0, 0, 0.5F};
    Color _reasonBesideCard{0.82F, 0.23F, 0.25F, 1}, _reasonTag{1, 1, 1, 0.94F};
};

}  // namespace paxhaven
