#pragma once

#include "engine/ui/events/pointer_event.h"
#include "save/rows/builder_status.h"
#include "ui/worlditems/elements/floating_element.h"

namespace paxhaven {

class Button;
class Image;
class Text;

/// The time that a construction still takes, and then the button that opens the building.
class UIElementBuildableConstructionTimer final : public BuildableElement, public IPointerClickHandler {
    REFLECTED(UIElementBuildableConstructionTimer, BuildableElement);

public:
    static bool IsShownIn(BuilderStatus status) {
        return status == BuilderStatus::BeingConstructed || status == BuilderStatus::ReadyToActivate;
    }

    void Initialize() override;
    void PlayAdGaugeAnimation(float startingValue, float endValue);
    void OnPointerClick(PointerEvent& event) override;
    /// While it counts, a dark gauge of time with its hammer is taken for none of those round buttons: it keeps only a
    /// clear gap from them, less than other bubbles keep, so as to stay near its building.
    float PlacementControlsMargin() const override;

private:
    /// Its button to open a finished building is the same green tick as a placement's confirm.
    bool LooksLikePlacementControl() const override;
    /// That button bounces.
    Vector2 BounceReach() const override;
    bool RefreshContent() override;
    void OnValidateButton();
    void EndAdGaugeAnimation();

    Ref<Image> gaugeImage, _adGauge;
    Ref<Text> timerText;
    Ref<SceneObject> _gauge;
    Ref<Button> _validateButton;
};

}  // namespace paxhaven
