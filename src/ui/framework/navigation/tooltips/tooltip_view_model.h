#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ptr.h"
#include "foundation/reactive/models/view_model.h"
#include "ui/framework/navigation/boxed_enum.h"

namespace paxhaven {

ENUM(TooltipAlignment, None = -1, HorizontalAuto = 1, VerticalAuto, Right, Left, Top, Bottom);

bool IsHorizontal(TooltipAlignment alignment);
bool IsVertical(TooltipAlignment alignment);

namespace TooltipConstants {
inline constexpr TooltipAlignment DefaultAlignment = TooltipAlignment::VerticalAuto;
Rect FullScreenBound();
}  // namespace TooltipConstants

/// VIEW_MODEL for a tooltip's record, which must also be copied as its own class.
#define TOOLTIP_MODEL(Name)                                                \
    ::paxhaven::Ptr<::paxhaven::TooltipViewModel> Clone() const override { \
        return ::paxhaven::Make<Name>(*this);                              \
    }                                                                      \
    VIEW_MODEL(Name)

/// Which tooltip to show, and where. A subclass adds what the panel shows, and says TOOLTIP_MODEL.
struct TooltipViewModel : ViewModel {
    VIEW_MODEL(TooltipViewModel);

    explicit TooltipViewModel(BoxedEnum element = {}) : TooltipElement(element) {}
    virtual Ptr<TooltipViewModel> Clone() const { return Make<TooltipViewModel>(*this); }
    /// "Class { Alignment = …, BoundingRect = …, … }", by the record's own class, for the log.
    std::string ToString() const;

    TooltipAlignment Alignment = TooltipConstants::DefaultAlignment;
    /// These two are in pixels. Without a bounding rectangle, the panel keeps to the screen as it is when it shows,
    /// whatever its size was when the record was made.
    std::optional<Rect> BoundingRect;
    Vector2 ExtraMargin{0};
    bool HideOutsideBounds = false;
    /// The kind, which chooses the panel.
    BoxedEnum TooltipElement;
};

using ITooltip = TooltipViewModel;

/// Makes a tooltip record step by step. Each step works on a new copy, of the record's own class, so neither the
/// record it started from nor one already built ever changes.
///
///     TooltipBuilder::Create(tooltip).SetAlignment(TooltipAlignment::Left).Build()
class TooltipBuilder {
public:
    /// A new record of that kind, with the default placement.
    static TooltipBuilder Create(BoxedEnum tooltipType) { return TooltipBuilder(Make<TooltipViewModel>(tooltipType)); }
    static TooltipBuilder Create(const TooltipViewModel& tooltip) { return TooltipBuilder(tooltip.Clone()); }

    TooltipBuilder& SetAlignment(TooltipAlignment alignment) {
        return Change([&](TooltipViewModel& tooltip) { tooltip.Alignment = alignment; });
    }
    TooltipBuilder& SetHideIfOutsideBounds(bool hide) {
        return Change([&](TooltipViewModel& tooltip) { tooltip.HideOutsideBounds = hide; });
    }
    TooltipBuilder& SetMargin(Vector2 margin) {
        return Change([&](TooltipViewModel& tooltip) { tooltip.ExtraMargin = margin; });
    }
    /// In pixels.
    TooltipBuilder& SetBoundingRect(Rect bounds) {
        return Change([&](TooltipViewModel& tooltip) { tooltip.BoundingRect = bounds; });
    }
    Ptr<ITooltip> Build() const { return _tooltip; }

private:
    explicit TooltipBuilder(Ptr<TooltipViewModel> tooltip) : _tooltip(std::move(tooltip)) {}
    template <class Step>
    TooltipBuilder& Change(const Step& step) {
        _tooltip = _tooltip->Clone();
        step(*_tooltip);
        return *this;
    }

    Ptr<TooltipViewModel> _tooltip;
};

/// A model that carries the tooltip of what it describes.
struct ITooltipContainer {
    Ptr<TooltipViewModel> Tooltip;

    bool operator==(const ITooltipContainer&) const = default;
};

}  // namespace paxhaven
