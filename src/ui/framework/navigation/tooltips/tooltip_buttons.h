#pragma once

#include "ui/framework/navigation/base_button.h"
#include "ui/framework/navigation/tooltips/tooltip_view_model.h"

namespace paxhaven {

/// Where a button wants its tooltip.
struct TooltipPlacementSettings {
    Ref<RectTransform> _boundingRect;
    Vector2 _margin{0};
    bool _hideOutsideBounds = false;
    /// What the tooltip points at, if not at the button.
    Ref<SceneObject> _anchor;
    /// None keeps the record's own.
    TooltipAlignment _alignment = TooltipConstants::DefaultAlignment;

    /// A copy of the record with these settings.
    Ptr<ITooltip> AppliedTo(const ITooltip& tooltip) const;
};

/// Shows a tooltip when it is clicked, and takes it away when it is disabled.
class ABaseTooltipButton : public BaseButton {
    REFLECTED(ABaseTooltipButton, BaseButton);

protected:
    virtual SceneNode Source() const { return this; }
    /// The rectangle of the interface whose place the tooltip's bounding rectangle is taken from, if any: the panel
    /// keeps within it as it lies after a resize too.
    virtual Ref<RectTransform> Bounds() const { return nullptr; }
    /// None shows nothing.
    virtual Ptr<ITooltip> CreateTooltip() = 0;
    void OnClick() override;
    void OnDisable() override;

private:
    Ptr<ITooltip> _shown;
};

/// For a tooltip that needs no data.
class ShowGenericTooltipButton : public ABaseTooltipButton, protected TooltipPlacementSettings {
    REFLECTED(ShowGenericTooltipButton, ABaseTooltipButton);

protected:
    virtual BoxedEnum TooltipElement() const = 0;
    SceneNode Source() const override { return _anchor ? SceneNode(_anchor) : this; }
    Ref<RectTransform> Bounds() const override { return _boundingRect; }
    Ptr<ITooltip> CreateTooltip() override;
};

/// Shows the tooltip of the ITooltipContainer in the ModelHolder of its own object, or of the nearest above it, so that
/// a button inside a card shows the card's. While the model has none, a tap would do nothing, and the button is not
/// interactable.
class ShowTooltipButton : public ABaseTooltipButton {
    REFLECTED(ShowTooltipButton, ABaseTooltipButton);

protected:
    void OnCreate() override;
    Ptr<ITooltip> CreateTooltip() override;
};

/// The same, placed by the button's own settings.
class ShowOverrideTooltipButton final : public ShowTooltipButton, protected TooltipPlacementSettings {
    REFLECTED(ShowOverrideTooltipButton, ShowTooltipButton);

    SceneNode Source() const override { return _anchor ? SceneNode(_anchor) : this; }
    Ref<RectTransform> Bounds() const override { return _boundingRect; }
    Ptr<ITooltip> CreateTooltip() override;
};

}  // namespace paxhaven
