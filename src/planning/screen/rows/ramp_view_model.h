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
    /// Where the veil's reason stands, as fractions of the shown day: the widest stretch of it that the ramp's
    /// flights leave free, the clock's line does not cross and the open side panel does not cover.
    Vector2 ReasonSpan{0, 1};
    /// What the veil covers, in the same fractions: the whole day for a ramp that takes no such flight, only the
    /// card's stay for a card refused where it stands, as the rest of the day may take it.
    Vector2 VeilSpan{0, 1};
    /// Of the reason: on the veil, or on the row beside a veiled card.
    struct Color ReasonColor = Color::White();
};

/// The widest stretch of the day that starts at `day` which no flight covers and `now` does not lie inside, as
/// fractions of the day. Only the day up to `inSightUntil`, a fraction of it, counts: what lies beyond is out of sight.
/// The first of equally wide stretches wins.
Vector2 WidestFreeSpanOfDay(const std::vector<FlightModel>& flights, DateTime day, DateTime now,
                            float inSightUntil = 1);

class RampViewModelFactory final : public Behaviour {
    REFLECTED(RampViewModelFactory, Behaviour);

public:
    /// `shownDay` is the day that the row shows, at any time of it; the row is in sight up to `inSightUntil`, a
    /// fraction of that day.
    RampViewModel GetViewModel(const RampModel& ramp, TimeModel now, DateTime shownDay, const OptionalFlight& dragged,
                               bool isDraggedOver, bool isFolded, Action toggleFolded, float inSightUntil = 1) const;

private:
    Color _unavailableColorRamp{0, 0, 0, 0.5F}, _inThePastColorRamp{1, 0, 0, 0.5F};
    Color _reasonBesideCard{0.82F, 0.23F, 0.25F, 1};
};

}  // namespace paxhaven
