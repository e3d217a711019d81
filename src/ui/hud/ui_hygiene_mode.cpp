/*
 * Opens and closes the hygiene view, a screen element with a gauge, together with the heat map.
 * The button puts the element in the flow, while the view watches the element's visibility and not
 * the clicks, so Open and Close also run when something else shows or hides it. That keeps the
 * heat map and the UI manager in step with the element.
 */
#include "airport/passengers/hygiene_heat_map.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/numbers/numbers.h"
#include "simulation/passengers/game_pax_satisfaction.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

/// Takes the homepage's place, and shows how clean the terminal is.
class UIHygieneMode final : public Behaviour {
    REFLECTED(UIHygieneMode, Behaviour);

    void OnStart() override {
        _closeButton->OnClick().Subscribe([this] { _screenElement->Close(); }).AddTo(this);
        _screenElement->IsVisible()
            .Subscribe([this](bool visible) {
                // Acts on a change only: a first value of false finds _isOpen already false, so
                // the manager is not told of a closing that had no opening.
                if (std::exchange(_isOpen, visible) != visible) visible ? Open() : Close();
            })
            .AddTo(this);
    }

    void Open() const {
        // Read once at opening: the gauge and the text keep this value until the next one. Each
        // bound belongs to the better colour, so 0.75 is high and 0.74 medium.
        const float hygiene = GamePaxSatisfaction::Instance()->GetOverallHygiene();
        const Color color = hygiene >= 0.75F   ? _hygieneColorHigh
                            : hygiene >= 0.5F  ? _hygieneColorMedium
                            : hygiene >= 0.25F ? _hygieneColorMediocre
                                               : _hygieneColorBad;
        _gauge->SetFillAmount(hygiene);
        _gauge->SetColor(color);
        _fillText->SetText(Numbers::ToPercentageDisplay(hygiene));
        _fillText->SetColor(color);
        HygieneHeatMap::Instance()->Show();
        UIManager::Instance()->OnHygieneModeOpened();
    }

    static void Close() {
        HygieneHeatMap::Instance()->Hide();
        UIManager::Instance()->OnHygieneModeClosed();
    }

    Ref<ScreenElement> _screenElement;
    Ref<Button> _closeButton;
    Ref<Image> _gauge;
    Ref<Text> _fillText;
    /// From a quarter clean to the next, and below a quarter.
    Color _hygieneColorHigh{0.88F, 0.83F, 0.06F, 1}, _hygieneColorMedium{1, 0.66F, 0, 1},
        _hygieneColorMediocre{0.96F, 0.34F, 0.08F, 1}, _hygieneColorBad{1, 0.05F, 0.05F, 1};
    bool _isOpen = false;
};
REFLECT(UIHygieneMode, _screenElement, _closeButton, _gauge, _fillText, OPTIONAL(_hygieneColorHigh),
        OPTIONAL(_hygieneColorMedium), OPTIONAL(_hygieneColorMediocre), OPTIONAL(_hygieneColorBad));

class OpenHygieneModeButton final : public BaseButton {
    REFLECTED(OpenHygieneModeButton, BaseButton);

    void OnClick() override {
        const UIManager& ui = *UIManager::Instance();
        // The mode is entered only with no screen open and the airport seen from inside; otherwise
        // the tap does nothing.
        if (!ui.IsScreenOpened().Value() && !ui.IsExteriorView().Value())
            _screenElement->ReplaceInFlow(ScreenLayer::Background);
    }

    Ref<ScreenElement> _screenElement;
};
REFLECT(OpenHygieneModeButton, _screenElement);

}  // namespace paxhaven
