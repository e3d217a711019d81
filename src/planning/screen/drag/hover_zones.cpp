/*
 * Answers which row of the ramps, or which day of the week, lies under a point of the screen, and
 * scrolls the list of ramps during a drag. Zones join and leave the list of the RampHoverZones
 * above them as they are enabled and disabled, so a lookup goes through live rows alone. The
 * scroller runs one animation at a time, held in _scrolling; _towardsEnd and _revealing record its
 * goal, and a repeated call for the same goal lets it run on.
 */
#include "planning/screen/drag/hover_zones.h"

#include "app/config/settings/planning_settings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/rect_transform.h"
#include "foundation/reactive/models/model_holder.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/rows/ramp_view_model.h"
#include "planning/screen/timeline/week_header.h"
#include "ui/framework/lists/holders/view_holder.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/framework/lists/scrolling/scroller.h"

namespace paxhaven {

namespace {

// In heights of the card.
constexpr float kAutoscrollTopZoneFactor = 0.75F;
// For a card 100 pixels high, this zone reaches 175 pixels up from the list's lower edge, the top
// one 75 pixels down from its upper edge.
constexpr float kAutoscrollBottomZoneFactor = 1.75F;
constexpr float kMinDistToScroll = 0.01F;
// How long a row takes to come into view, and how far it may stick out and still count as in view, in pixels.
constexpr float kRevealSeconds = 0.3F;
constexpr float kWholeTolerance = 1;

}  // namespace

REFLECT(RampZone);
REFLECT(RampHoverZones);
REFLECT(WeekDayHoverZones);
REFLECT(RampAutoScroller);

void RampZone::OnEnable() {
    _zones = GetComponentInParent<RampHoverZones>();
    // A row must already sit below a RampHoverZones when it is enabled, as the result of the
    // search is used at once.
    _zones->_zones.emplace_back(this);
}

void RampZone::OnDisable() {
    if (_zones) std::erase(_zones->_zones, Ref<RampZone>(this));
}

std::string RampZone::RampUid() const {
    const auto ramp = ModelHolder::Above(GetSceneObject()).Model().As<RampViewModel>();
    return ramp ? ramp->Uid : "";
}

Ref<RampZone> RampHoverZones::ZoneAt(Vector2 screenPoint) const {
    if (!GetRectTransform().ContainsScreenPoint(screenPoint)) return {};
    const auto found = std::ranges::find_if(
        _zones, [&](const Ref<RampZone>& zone) { return zone->GetRectTransform().ContainsScreenPoint(screenPoint); });
    return found == _zones.end() ? nullptr : *found;
}

Ptr<DayViewModel> WeekDayHoverZones::DayAt(Vector2 screenPoint) const {
    if (!GetRectTransform().ContainsScreenPoint(screenPoint)) return {};
    for (const Ref<ModelHolder>& cell : GetComponentsInChildren<ModelHolder>()) {
        // A cell whose button cannot be pressed is passed over, so a point on it gives no day.
        if (RectTransform::Of(cell)->ContainsScreenPoint(screenPoint) && cell->GetComponent<Button>()->Interactable())
            return cell->Model().As<DayViewModel>();
    }
    return {};
}

bool RampAutoScroller::TryAutoScroll(Vector2 pointer, Vector2 card, float cardHeight) {
    const UIPlanningInfo& config = PlanningBinder::Config();
    RecyclerView& list = *GetComponent<RecyclerView>();
    const ScrollRect& scroll = *GetComponent<ScrollRect>();
    const RectTransform& zone = GetRectTransform();
    const bool scrollable =
        list.ItemCount() >= config.MaxRampsBeforeAutoScroll() && scroll.Content()->Size().y > zone.Size().y;
    const bool inside = zone.ContainsScreenPoint(pointer) || zone.ContainsScreenPoint(card);
    const float position = scroll.VerticalNormalizedPosition();
    const auto corners = zone.WorldCorners();
    // The position runs from 1 at the top to 0 at the bottom: at 0.995 the list counts as being at
    // its top and no longer scrolls up.
    const bool up = position < 1 - kMinDistToScroll && card.y > corners[1].y - kAutoscrollTopZoneFactor * cardHeight;
    const bool down = position > kMinDistToScroll && card.y < corners[0].y + kAutoscrollBottomZoneFactor * cardHeight;
    if (!scrollable || !inside || !(up || down)) {
        StopAnyScrolling();
        return false;
    }
    // An empty optional equals neither direction, so the first call goes on to start the
    // animation.
    if (_towardsEnd == down) return true;

    _revealing.reset();
    _towardsEnd = down;
    // The time shrinks with the way left, which keeps the pace even: at position 0.25 and speed
    // 0.5, scrolling down takes 0.5 seconds and up 1.5.
    const float duration = (down ? position : 1 - position) / config.AutoScrollSpeed();
    _scrolling.Dispose();
    _scrolling = list.GetScroller()
                     .AnimateToPosition(down ? list.ItemCount() - 1 : 0, 0, duration)
                     .DoOnTerminate([this] { _towardsEnd.reset(); })
                     .Subscribe();
    return true;
}

bool RampAutoScroller::ShowsWhole(const RampZone& zone) const {
    const Rect list = GetRectTransform().WorldRect(), row = zone.GetRectTransform().WorldRect();
    return row.y >= list.y - kWholeTolerance && row.Max().y <= list.Max().y + kWholeTolerance;
}

void RampAutoScroller::Reveal(const RampZone& zone) {
    const Ref<ViewHolder> holder = zone.GetComponentInParent<ViewHolder>();
    if (!holder) return;
    const int position = holder->AdapterPosition();
    if (_revealing == position) return;

    StopAnyScrolling();
    // Set after the stop, which would clear it.
    _revealing = position;
    _scrolling = GetComponent<RecyclerView>()
                     ->GetScroller()
                     .AnimateToCenteredPosition(position, 0, kRevealSeconds)
                     .DoOnTerminate([this] { _revealing.reset(); })
                     .Subscribe();
}

void RampAutoScroller::StopAnyScrolling() {
    _scrolling.Dispose();
    _towardsEnd.reset();
    _revealing.reset();
}

}  // namespace paxhaven
