/*
 * Renders the airport card view models and their tooltips as one-line text for reading, such as
 * "Name { A = 1, B = x }". The card methods start with the shared leading members from Common, add
 * their own, call Ending for the shared trailing ones and close with End; the order of calls is
 * the order in the text. Streams and actions appear as a fixed word, so printing a card neither
 * subscribes to nor runs anything.
 */
#include "liveops/hub/airport_card_view_models.h"

#include "app/config/airlines/airline.h"
#include "engine/art/sprite.h"

namespace paxhaven {

namespace {

/// "Name { A = 1, B = x }", one member after the other.
class TextForm {
public:
    explicit TextForm(std::string_view name) : _text(name) { _text += " { "; }

    // The other ways of adding a member all end up here, so the separator and the count are
    // handled in one place.
    TextForm& Add(std::string_view member, std::string_view value) {
        if (_count++ > 0) _text += ", ";
        _text.append(member).append(" = ").append(value);
        return *this;
    }
    // Needed for literals: without it a const char* would convert to bool before string_view, and
    // the bool overload below, which passes a literal, would call itself without end.
    TextForm& Add(std::string_view member, const char* value) { return Add(member, std::string_view(value)); }
    TextForm& Add(std::string_view member, bool value) { return Add(member, value ? "True" : "False"); }
    TextForm& Add(std::string_view member, std::int64_t value) { return Add(member, std::to_string(value)); }
    // Without this overload an int argument would be ambiguous between bool and std::int64_t.
    TextForm& Add(std::string_view member, int value) { return Add(member, std::int64_t{value}); }
    TextForm& Add(std::string_view member, const Ref<Sprite>& sprite) {
        return Add(member, sprite ? sprite->Name() : "null");
    }
    // Limited to enums, since an open template would be an exact match for std::string and win
    // over the string_view overload.
    template <class Value>
        requires std::is_enum_v<Value>
    TextForm& Add(std::string_view member, Value value) {
        return Add(member, paxhaven::ToString(value));
    }
    /// A stream or an action shows what it is, not what it would give.
    TextForm& Kind(std::string_view member, std::string_view kind) { return Add(member, kind); }
    // A null collection gives "null", an empty one "[]" and two items "[A, B]". The show function
    // has to return a std::string, because its result is joined to a literal with +.
    template <class Item, class Show>
    TextForm& List(std::string_view member, const ReactiveCollection<Item>* items, Show show) {
        if (!items) return Add(member, "null");
        std::string listed = "[";
        for (const Item& each : *items) listed += (listed.size() > 1 ? ", " : "") + show(each);
        return Add(member, listed + "]");
    }
    TextForm& Tooltip(const TooltipViewModel& tooltip) {
        Add("Alignment", tooltip.Alignment);
        // The rectangle is optional, so it is tested before its fields are read.
        Add("BoundingRect", tooltip.BoundingRect
                                ? fmt::format("({}, {}, {}, {})", tooltip.BoundingRect->x, tooltip.BoundingRect->y,
                                              tooltip.BoundingRect->width, tooltip.BoundingRect->height)
                                : "null");
        Add("ExtraMargin", fmt::format("({}, {})", tooltip.ExtraMargin.x, tooltip.ExtraMargin.y));
        Add("HideOutsideBounds", tooltip.HideOutsideBounds);
        return Add("TooltipElement", tooltip.TooltipElement.Name());
    }

    // The constructor already left a space after the brace, so an empty form closes as "Name { }"
    // and a filled one as "Name { A = 1 }".
    std::string End() const { return _text + (_count > 0 ? " }" : "}"); }

private:
    std::string _text;
    int _count = 0;
};

std::string AirlineOf(const HubAirportModelAirline& airline) {
    return airline.Airline ? airline.Airline->Id() : "null";
}

// Gives List one plain function to take, as an overloaded ToString could not be deduced as its
// Show argument.
std::string HaulOf(HaulType haul) {
    return ToString(haul);
}

TextForm Common(std::string_view name, const AirportCardViewModel& card) {
    TextForm form(name);
    form.Add("AirportId", card.AirportId).Add("Name", card.Name).Add("IataCode", card.IataCode);
    form.Add("Banner", card.Banner);
    return form;
}

// Does not close the form: callers may add more members afterwards and must still call End.
void Ending(TextForm& form, const AirportCardViewModel& card) {
    form.Add("FoldState", card.FoldState).Kind("SetFoldState", "Action").Kind("Action", "Action");
}

// A failed cast and a null tooltip both yield a null pointer and fall through to the last line,
// where any other tooltip type shows just the base name. A new tooltip type needs its own branch
// to show its members.
std::string TooltipOf(const Ptr<TooltipViewModel>& tooltip) {
    if (const auto* overview = dynamic_cast<const AirportUnlockedOverviewTooltipViewModel*>(tooltip.get())) {
        return overview->ToString();
    }
    if (const auto* finances = dynamic_cast<const AirportUnlockedFinancesTooltipViewModel*>(tooltip.get())) {
        return finances->ToString();
    }
    return tooltip ? "TooltipViewModel" : "null";
}

}  // namespace

std::string AirportLockedViewModel::ToString() const {
    TextForm form = Common("AirportLockedViewModel", *this);
    form.List("Airlines", Airlines, AirlineOf).List("HaulTypes", HaulTypes, HaulOf);
    form.Add("Currency", Currency).Add("Cost", Cost).Kind("Conditions", "Observable");
    Ending(form, *this);
    form.Kind("UnlockAction", "Action");
    return form.End();
}

std::string AirportUnlockedViewModel::ToString() const {
    TextForm form = Common("AirportUnlockedViewModel", *this);
    form.Add("AirportImage", AirportImage).List("Airlines", Airlines, AirlineOf).List("HaulTypes", HaulTypes, HaulOf);
    form.Kind("Cash", "Observable").Kind("Worth", "Observable");
    form.Kind("OverviewDetailsAirport", "Observable").Kind("FinanceDetailsAirport", "Observable");
    Ending(form, *this);
    form.Add("LastDateIsVisible", LastDateIsVisible).Add("LastDateValue", LastDateValue);
    return form.End();
}

std::string AirportPromotionalViewModel::ToString() const {
    TextForm form = Common("AirportPromotionalViewModel", *this);
    // This collection is held by a smart pointer, while List takes a raw one and does not keep it.
    form.List("HeaderSprites", HeaderSprites.get(),
              [](const Ref<Sprite>& sprite) { return sprite ? sprite->Name() : std::string("null"); });
    form.Add("Description", Description);
    form.Add("Feature1Sprite", Feature1Sprite).Add("Feature1Title", Feature1Title);
    form.Add("Feature1Description", Feature1Description);
    form.Add("Feature2Sprite", Feature2Sprite).Add("Feature2Title", Feature2Title);
    form.Add("Feature2Description", Feature2Description);
    Ending(form, *this);
    return form.End();
}

std::string AirportUnlockedOverviewTooltipViewModel::ToString() const {
    // Chaining on a temporary works because End returns a string of its own before the temporary
    // is destroyed.
    return TextForm("AirportUnlockedOverviewTooltipViewModel")
        .Tooltip(*this)
        .Kind("OverviewDetailsAirport", "Observable")
        .End();
}

std::string AirportUnlockedFinancesTooltipViewModel::ToString() const {
    return TextForm("AirportUnlockedFinancesTooltipViewModel")
        .Tooltip(*this)
        .Kind("FinanceDetailsAirport", "Observable")
        .End();
}

std::string AirportUnlockedOverviewViewModel::ToString() const {
    // The tooltip's text is nested whole, giving "{ Tooltip =
    // AirportUnlockedOverviewTooltipViewModel { ... } }", or "{ Tooltip = null }" without one.
    return TextForm("AirportUnlockedOverviewViewModel").Add("Tooltip", TooltipOf(Tooltip)).End();
}

std::string AirportUnlockedFinancesViewModel::ToString() const {
    return TextForm("AirportUnlockedFinancesViewModel").Add("Tooltip", TooltipOf(Tooltip)).End();
}

std::string AirportLockedConditionTooltipViewModel::ToString() const {
    return TextForm("AirportLockedConditionTooltipViewModel")
        .Tooltip(*this)
        .Add("TitleText", TitleText)
        .Add("AmountText", AmountText)
        .Add("AmountColor",
             fmt::format("RGBA({}, {}, {}, {})", AmountColor.r, AmountColor.g, AmountColor.b, AmountColor.a))
        .Add("DescriptionText", DescriptionText)
        .Add("IconSprite", IconSprite)
        .Add("IconUrl", IconUrl)
        .End();
}

}  // namespace paxhaven
