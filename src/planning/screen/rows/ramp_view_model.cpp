#include "planning/screen/rows/ramp_view_model.h"

#include "app/config/aircraft/aircraft_type_info.h"
#include "app/config/aircraft/haul_type.h"
#include "app/config/airlines/contract_type.h"
#include "app/config/settings/planning_settings.h"
#include "engine/core/function.h"
#include "engine/core/math.h"
#include "engine/core/time_span.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/constants/colors.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/holders/planning_holders.h"
#include "planning/screen/models/planning_models.h"
#include "planning/screen/timeline/timeline_model.h"
#include "ui/framework/binding/applier.h"
#include "ui/framework/binding/selector.h"
#include "ui/framework/localisation/localized_string.h"

namespace paxhaven {

REFLECT(RampViewModelFactory, _unavailableColorRamp, _inThePastColorRamp, _reasonBesideCard, _reasonTag);

SELECTOR(Selector<Vector2>, RampViewModel, ReasonSpan);
SELECTOR(Selector<Vector2>, RampViewModel, VeilSpan);
SELECTOR(ColorSelector, RampViewModel, ReasonColor);
SELECTOR(ColorSelector, RampViewModel, ReasonTagColor);
SELECTOR(Selector<float>, RampViewModel, ReasonAlignment);
SELECTOR(BoolSelector, RampViewModel, NeedsBoardingDesk);

/// Stretches its element across a part of its parent's width, given as fractions.
class HorizontalSpanApplier final : public Applier<Vector2> {
    REFLECTED(HorizontalSpanApplier, ApplierBase);

    Vector2 Select(const AnyModel& model) override { return _selector.Select(model); }
    void ApplyDataOnView(const Vector2& span) override {
        RectTransform& element = *RectTransform::Of(this);
        element.SetAnchorMin({span.x, element.AnchorMin().y});
        element.SetAnchorMax({span.y, element.AnchorMax().y});
    }

    Selector<Vector2> _selector;
};
REFLECT(HorizontalSpanApplier, _selector);

/// Sets where across the text's width its lines stand, from 0 at the left to 1 at the right, at the same height.
class TextAlignmentAcrossApplier final : public SelectorApplier<float, Text> {
    REFLECTED(TextAlignmentAcrossApplier, SelectorApplier);

    void ApplyDataOnView(const float& across) override { View()->SetAlignment({across, View()->Alignment().y}); }
};
REFLECT(TextAlignmentAcrossApplier);

namespace {

constexpr double kMinutesInADay = 24 * 60;
/// How narrow the tag of a reason beside a card may grow to keep off the flights, as a part of its room.
constexpr double kNarrowestTag = 0.75;
/// How far such a reason keeps from the clock's bar, as a part of its words' room.
constexpr double kClearOfClock = 0.05;

/// The stays of the flights on the day that starts at `day`, and the clock's line as a stay of `clock` and `air`
/// minutes on either side of it, in minutes of the day up to `end`, in order.
std::vector<std::pair<double, double>> StaysOfDay(const std::vector<FlightModel>& flights, DateTime day, DateTime now,
                                                  double end, double clock = 0, double air = 0) {
    const DateTime start = day.Date();
    const auto minuteOf = [&](DateTime time) { return std::clamp((time - start).TotalMinutes(), 0.0, end); };
    std::vector<std::pair<double, double>> taken;
    for (const FlightModel& flight : flights) {
        if (flight.LandingTime < start.AddDays(1) && flight.TakeOffTime > start)
            taken.emplace_back(minuteOf(flight.LandingTime), minuteOf(flight.TakeOffTime));
    }
    if (now > start && now < start.AddDays(1)) {
        const double at = (now - start).TotalMinutes();
        taken.emplace_back(std::clamp(at - air, 0.0, end), std::clamp(at + clock + air, 0.0, end));
    }
    std::ranges::sort(taken);
    return taken;
}

double InSightMinutes(float inSightUntil) {
    return kMinutesInADay * std::clamp(static_cast<double>(inSightUntil), 0.0, 1.0);
}

Vector2 FractionsOfDay(double from, double to) {
    return {static_cast<float>(from / kMinutesInADay), static_cast<float>(to / kMinutesInADay)};
}

/// A tag `width` minutes wide from `from`, moved as little as keeps it within the first `end` minutes of the day.
Vector2 TagFrom(double from, double width, double end) {
    const double start = std::clamp(from, 0.0, std::max(end - width, 0.0));
    return FractionsOfDay(start, std::min(start + width, end));
}

}  // namespace

namespace {

std::pair<double, double> WidestFreeStretch(const std::vector<std::pair<double, double>>& taken, double end) {
    std::pair<double, double> widest{0, 0};
    double free = 0;
    const auto consider = [&](double end) {
        if (end - free > widest.second - widest.first) widest = {free, end};
    };
    for (const auto& [from, to] : taken) {
        consider(from);
        free = std::max(free, to);
    }
    consider(end);
    return widest;
}

}  // namespace

Vector2 WidestFreeSpanOfDay(const std::vector<FlightModel>& flights, DateTime day, DateTime now, float inSightUntil) {
    const double end = InSightMinutes(inSightUntil);
    const auto [from, to] = WidestFreeStretch(StaysOfDay(flights, day, now, end), end);
    return FractionsOfDay(from, to);
}

ReasonPlace ReasonBesideCard(const std::vector<FlightModel>& flights, const FlightModel& card, DateTime day,
                             DateTime now, float inSightUntil, float room, bool cardHeld) {
    const double end = InSightMinutes(inSightUntil);
    const double roomMinutes = kMinutesInADay * std::max(static_cast<double>(room), 0.0);
    // While a card is held the clock's bar spans the minutes too soon for it to land in: the words keep clear of it.
    const double clock = card.MinimumDelayPlacementBeforeLanding.TotalMinutes(), air = kClearOfClock * roomMinutes;
    const std::vector<std::pair<double, double>> taken = StaysOfDay(flights, day, now, end, clock, air);
    const std::vector<std::pair<double, double>> cardStay = StaysOfDay({card}, day, {}, end);
    std::vector<FlightModel> withCard = flights;
    withCard.push_back(card);
    const auto [widestFrom, widestTo] = WidestFreeStretch(StaysOfDay(withCard, day, now, end, clock, air), end);
    const ReasonPlace widest{TagFrom((widestFrom + widestTo - roomMinutes) / 2, roomMinutes, end), 0.5F};
    if (cardStay.empty() || cardStay.front().first >= end) return widest;

    // The card, with the flights that it lies over: the reason goes on one side of them all.
    auto [from, to] = cardStay.front();
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto& [landing, takeOff] : taken) {
            if (landing < to && takeOff > from && (landing < from || takeOff > to)) {
                from = std::min(from, landing);
                to = std::max(to, takeOff);
                grown = true;
            }
        }
    }
    // The free hours on either side of them, up to the nearest flight, and to the clock's bar or not.
    const auto freeBeside = [&](const std::vector<std::pair<double, double>>& stays) {
        double before = 0, after = end;
        for (const auto& [landing, takeOff] : stays) {
            if (takeOff <= from) before = std::max(before, takeOff);
            if (landing >= to) after = std::min(after, landing);
        }
        return std::pair(from - before, after - to);
    };
    const auto [before, after] = freeBeside(taken);
    // After the card as one reads, before it where the later hours are taken or out of sight.
    const ReasonPlace afterCard{TagFrom(to, roomMinutes, end), 0};
    const ReasonPlace beforeCard{TagFrom(from - roomMinutes, roomMinutes, end), 1};
    if (after >= roomMinutes) return afterCard;
    if (before >= roomMinutes) return beforeCard;
    // With less room on both sides, over the clock's bar, which the tag hides only while it shows, and a little
    // narrower where that keeps it off the flights.
    const std::vector<std::pair<double, double>> flightStays = StaysOfDay(flights, day, {}, end);
    const auto [beforeFlights, afterFlights] = freeBeside(flightStays);
    const double narrowest = kNarrowestTag * roomMinutes;
    if (afterFlights >= narrowest) return {FractionsOfDay(to, to + std::min(roomMinutes, afterFlights)), 0};
    if (beforeFlights >= narrowest) return {FractionsOfDay(from - std::min(roomMinutes, beforeFlights), from), 1};
    // Once the card has gone back its hours are free: the tag may start right where the flights it lay over end, or
    // end where they start, rather than beside its stay, and so keep off the flight that its words name.
    if (!cardHeld) {
        double overFrom = end, overTo = 0;
        for (const auto& [landing, takeOff] : flightStays) {
            if (landing < to && takeOff > from) {
                overFrom = std::min(overFrom, landing);
                overTo = std::max(overTo, takeOff);
            }
        }
        if (overTo > overFrom) {
            double previous = 0, next = end;
            for (const auto& [landing, takeOff] : flightStays) {
                if (takeOff <= overFrom) previous = std::max(previous, takeOff);
                if (landing >= overTo) next = std::min(next, landing);
            }
            if (next - overTo >= narrowest)
                return {FractionsOfDay(overTo, overTo + std::min(roomMinutes, next - overTo)), 0};
            if (overFrom - previous >= narrowest)
                return {FractionsOfDay(overFrom - std::min(roomMinutes, overFrom - previous), overFrom), 1};
        }
    }
    // Else over the flights beyond, on the side where it hides fewer of their minutes, and never over the card, held
    // over its stay. Once the card has gone back its place is free: the tag may lie over it, within the hours between
    // the flights on either side, rather than over one of them.
    const auto hidden = [&](const ReasonPlace& place) {
        const double tagFrom = place.Span.x * kMinutesInADay, tagTo = place.Span.y * kMinutesInADay;
        const auto overlap = [&](double landing, double takeOff) {
            return std::max(0.0, std::min(tagTo, takeOff) - std::max(tagFrom, landing));
        };
        double minutes = cardHeld ? kMinutesInADay * overlap(cardStay.front().first, cardStay.front().second) : 0;
        for (const auto& [landing, takeOff] : flightStays) minutes += overlap(landing, takeOff);
        return minutes;
    };
    const ReasonPlace beside = hidden(afterCard) <= hidden(beforeCard) ? afterCard : beforeCard;
    if (cardHeld) return beside;
    const double freeFrom = from - beforeFlights, freeTo = to + afterFlights;
    const double middle = (cardStay.front().first + cardStay.front().second - roomMinutes) / 2;
    const double start = freeTo - freeFrom >= roomMinutes ? std::clamp(middle, freeFrom, freeTo - roomMinutes)
                                                          : (freeFrom + freeTo - roomMinutes) / 2;
    const ReasonPlace overCard{TagFrom(start, roomMinutes, end), 0.5F};
    return hidden(overCard) < hidden(beside) ? overCard : beside;
}

namespace {

/// The flight's stay on the day that starts at `day`, as fractions of it.
Vector2 SpanOfDay(const FlightModel& flight, DateTime day) {
    const auto fraction = [start = day.Date()](DateTime time) {
        return static_cast<float>(std::clamp((time - start).TotalDays(), 0.0, 1.0));
    };
    return {fraction(flight.LandingTime), fraction(flight.TakeOffTime)};
}

bool IsHeldByAnother(const RampModel& ramp, const FlightModel& dragged) {
    const std::optional<ContractModel> contract = PlanningBinder::Models().Contracts().GetModel(dragged.ContractId);
    if (!contract) return ramp.IsCharterFlightOverlapping(dragged.LandingTime, dragged.TakeOffTime, dragged.Id);
    return ramp.IsFlightOverlapping(dragged, *contract) ||
           (contract->IsRegular() &&
            ramp.IsRegularFlightOverlapping(dragged.LandingTime, dragged.TakeOffTime, *contract));
}

/// The first flight of another on the ramp that the card would meet, on any of the days it would take: those of each
/// flight of a regular contract.
std::optional<FlightModel> HolderOf(const RampModel& ramp, const FlightModel& dragged) {
    const std::optional<ContractModel> contract = PlanningBinder::Models().Contracts().GetModel(dragged.ContractId);
    const bool regular = contract && contract->IsRegular();
    const int days = regular ? std::max(contract->FlightCount, 1) : 1;
    std::optional<FlightModel> first;
    for (const FlightModel& other : ramp.Flights) {
        if (regular ? other.ContractId == contract->Id : other.Id == dragged.Id) continue;
        for (int day = 0; day < days; ++day) {
            if (!other.IsOverlapping(dragged.LandingTime.AddDays(day), dragged.TakeOffTime.AddDays(day))) continue;
            if (!first || other.LandingTime < first->LandingTime) first = other;
            break;
        }
    }
    return first;
}

/// Which flight holds the ramp, and when: only its hours on the card's day, else its day too, with the date from a
/// week on, where the name of the day alone would be taken for this week's.
std::string TakenReason(const RampModel& ramp, const FlightModel& dragged) {
    const std::optional<FlightModel> holder = HolderOf(ramp, dragged);
    if (!holder) return LocalizedString::FromKey("Prefabs/PlanningRamp/Taken");
    const DateTime day = holder->LandingTime.Date(), cardDay = dragged.LandingTime.Date();
    const bool sameDay = day == cardDay;
    LocalizedString reason =
        LocalizedString::FromKey(sameDay ? "Prefabs/PlanningRamp/TakenBy" : "Prefabs/PlanningRamp/TakenByOn")
            .Replace("#FLIGHT", holder->GameId)
            .Replace("#FROM", ToText(holder->LandingTime, "HH:mm"))
            .Replace("#TO", ToText(holder->TakeOffTime, "HH:mm"));
    if (sameDay) return reason;
    std::string weekday = Translations::Translate("WeekDays/" + ToString(day.GetDayOfWeek()));
    if ((day - cardDay).TotalDays() >= 7) weekday += " " + ToText(day, "d MMMM");
    return reason.Replace("#DAY", weekday);
}

}  // namespace

RampViewModel RampViewModelFactory::GetViewModel(const RampModel& ramp, TimeModel now, DateTime shownDay,
                                                 const OptionalFlight& dragged, bool isDraggedOver, bool isFolded,
                                                 Action toggleFolded, float inSightUntil, float reasonRoom) const {
    return Row(ramp, now, shownDay, dragged, isDraggedOver, isFolded, std::move(toggleFolded), inSightUntil, reasonRoom,
               true);
}

RampViewModel RampViewModelFactory::Row(const RampModel& ramp, TimeModel now, DateTime shownDay,
                                        const OptionalFlight& dragged, bool isDraggedOver, bool isFolded,
                                        Action toggleFolded, float inSightUntil, float reasonRoom,
                                        bool cardHeld) const {
    RampViewModel row;
    row.Uid = ramp.RampUid;
    row.Name = ramp.Name;
    row.TextColor = isFolded ? Color::White() : Colors::YellowText;
    row.BoardingDeskAmount = ToText(ramp.BoardDeskAmount);
    row.RampType = HaulTypeExtensions::ToLocalizedShortString(ramp.Haul);
    row.HaulTypeIcon = HaulTypeExtensions::GetRampIcon(ramp.Haul);
    row.SetSlotTimeColors(dragged ? dragged->SlotTime : SlotTime::ALL);
    row.IsFolded = isFolded;
    row.PrimaryAction = std::move(toggleFolded);
    // The card over the row hides what lies under it: its reason goes beside it.
    std::vector<FlightModel> shown = ramp.Flights;
    if (dragged && isDraggedOver) shown.push_back(*dragged);
    row.ReasonSpan = WidestFreeSpanOfDay(shown, shownDay, now.Value, inSightUntil);

    row.Color = _unavailableColorRamp;
    if (ramp.IsInactive()) {
        row.Type = RampViewType::Inactive;
        row.Label =
            LocalizedString::FromKey(ramp.Closed                 ? "Prefabs/PlanningRamp/RampClosed"
                                     : ramp.DesksAwaitingTap > 0 ? "Prefabs/PlanningRamp/BoardingDeskAwaitsTap"
                                     : ramp.DesksBeingBuilt > 0  ? "Prefabs/PlanningRamp/BoardingDeskInConstruction"
                                                                 : "Prefabs/PlanningRamp/NoBoardingDesk");
        row.NeedsBoardingDesk = !ramp.Closed && ramp.DesksAwaitingTap == 0 && ramp.DesksBeingBuilt == 0;
    } else if (dragged && !ramp.CanHoldFlight(dragged->HaulTypeInfo->GetHaulType())) {
        row.Label = LocalizedString::FromKey("Menus/PlanningManager/NotCompatible")
                        .Replace("#FLIGHT", HaulTypeExtensions::ToLocalizedString(dragged->HaulTypeInfo->GetHaulType()))
                        .Replace("#RAMP", HaulTypeExtensions::ToLocalizedString(ramp.Haul));
    } else {
        // A landing outside the contract's part of the day is refused as the drop checks it: before it is found in
        // the past or too soon, so that a night contract held over an afternoon long gone says it is for the night.
        const bool wrongTime =
            dragged && isDraggedOver && !TimeSlotUtils::IsSlotTimeMatching(dragged->LandingTime, dragged->SlotTime);
        const bool inThePast = dragged && isDraggedOver && !wrongTime && dragged->LandingTime < now.Value;
        const bool tooSoon = dragged && isDraggedOver && !inThePast && !wrongTime &&
                             dragged->LandingTime < now.Value + dragged->MinimumDelayPlacementBeforeLanding;
        // Another flight on the ramp at that time refuses the drop as well, the drop checks, on any day of a regular
        // contract: the row says so, as it does for the others.
        // A stay that would run over midnight is refused as well, where flights keep to their day: the card does not
        // snap onto the row then, which still says why.
        const bool overMidnight = dragged && isDraggedOver && !inThePast && !wrongTime && !tooSoon &&
                                  !PlanningBinder::Config().AllowFlightDayOverlapping() && dragged->IsOverTwoDays();
        const bool taken = dragged && isDraggedOver && !inThePast && !wrongTime && !tooSoon && !overMidnight &&
                           IsHeldByAnother(ramp, *dragged);
        row.DropEnabled = true;
        const bool refused = inThePast || wrongTime || tooSoon || overMidnight || taken;
        row.Color = refused ? _inThePastColorRamp : Color{0, 0, 0, 0};
        if (refused) {
            row.VeilSpan = SpanOfDay(*dragged, shownDay);
            const ReasonPlace reason =
                ReasonBesideCard(ramp.Flights, *dragged, shownDay, now.Value, inSightUntil, reasonRoom, cardHeld);
            row.ReasonSpan = reason.Span;
            row.ReasonAlignment = reason.Alignment;
            row.ReasonColor = _reasonBesideCard;
            row.ReasonTagColor = _reasonTag;
        }
        if (inThePast) row.Label = LocalizedString::FromKey("Prefabs/PlanningRamp/Past");
        if (wrongTime) {
            row.Label = LocalizedString::FromKey("Prefabs/PlanningRamp/WrongTimeOfDay")
                            .Replace("#SLOT", Translations::Translate("Time/" + ToString(dragged->SlotTime)));
        }
        if (overMidnight) row.Label = LocalizedString::FromKey("Prefabs/PlanningRamp/PastMidnight");
        if (taken) row.Label = TakenReason(ramp, *dragged);
        if (tooSoon) {
            row.Label = LocalizedString::FromKey("Prefabs/PlanningRamp/TooSoon")
                            .Replace("#MINUTES",
                                     ToText(RoundToInt(dragged->MinimumDelayPlacementBeforeLanding.TotalMinutes())));
        }
    }
    return row;
}

RampViewModel RampViewModelFactory::GetViewModelOfRefusal(const RampModel& ramp, TimeModel now, DateTime shownDay,
                                                          const FlightModel& card, bool isFolded, Action toggleFolded,
                                                          float inSightUntil, float reasonRoom) const {
    RampViewModel row =
        Row(ramp, now, shownDay, card, true, isFolded, std::move(toggleFolded), inSightUntil, reasonRoom, false);
    // A ramp out of use keeps its own veil and words, whatever was let go over it.
    if (row.Type != RampViewType::Normal || row.Label.empty()) return row;
    row.Color = Color{0, 0, 0, 0};
    row.ReasonColor = _reasonBesideCard;
    row.ReasonTagColor = _reasonTag;
    // A card taken from the contracts was never on a ramp: it was not planned, where one taken from a ramp was not
    // moved. The reason stands on a line of its own, under that title, in the ink of plain words.
    row.Label = LocalizedString::FromKey(card.RampUid.empty() ? "Prefabs/PlanningRamp/RefusedBooking"
                                                              : "Prefabs/PlanningRamp/RefusedCard")
                    .Replace("#FLIGHT", card.GameId)
                    .Replace("#REASON", "<color=ink>" + row.Label + "</color>");
    return row;
}

}  // namespace paxhaven
