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
                if (std::exchange(_isOpen, visible) != visible) visible ? Open() : Close();
            })
            .AddTo(this);
    }

    void Open() const {
        const float hygiene = GamePaxSatisfaction::Instance()->GetOverallHygiene();
        const int band =
            std::min(FloorToInt(hygiene * static_cast<float>(_colors.size())), static_cast<int>(_colors.size()) - 1);
        _gauge->SetFillAmount(hygiene);
        _gauge->SetColor(_colors.at(band));
        _fillText->SetText(Numbers::ToPercentageDisplay(hygiene));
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
    /// For equal bands, from the dirtiest.
    std::vector<Color> _colors;
    bool _isOpen = false;
};
REFLECT(UIHygieneMode, _screenElement, _closeButton, _gauge, _fillText, _colors);

class OpenHygieneModeButton final : public BaseButton {
    REFLECTED(OpenHygieneModeButton, BaseButton);

    void OnClick() override {
        const UIManager& ui = *UIManager::Instance();
        if (!ui.IsScreenOpened().Value() && !ui.IsExteriorView().Value())
            _screenElement->ReplaceInFlow(ScreenLayer::Background);
    }

    Ref<ScreenElement> _screenElement;
};
REFLECT(OpenHygieneModeButton, _screenElement);

}  // namespace paxhaven
