#pragma once

#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

class CanvasGroup;
class Image;
class Sprite;
class Text;

/// The HUD's button to the list of whichever side of the airport is in view.
class OpenMaintenanceButton final : public BaseButton {
    REFLECTED(OpenMaintenanceButton, BaseButton);

    void OnStart() override;
    void OnClick() override;
    void Show();

    Ref<Image> _icon;
    Ref<Text> _label;
    Ref<Sprite> _airportIcon, _terminalIcon;
};

ENUM(AirportCategoryFilter, All, Wearable, Service, Security);

/// A part of the airport's list, such as the title of a column, that may change or hide with the category.
class UIAirportCategoryTab final : public Component {
    REFLECTED(UIAirportCategoryTab, Component);

public:
    struct TabVariantInfo {
        REFLECTED(TabVariantInfo);
        AirportCategoryFilter category{};
        bool displayed = false;
        /// A translation key; empty keeps the text.
        std::string label;
    };

    void Refresh(AirportCategoryFilter currentCategory);

private:
    Ref<CanvasGroup> _canvasGroup;
    /// None for a part that keeps its texts.
    Ref<Text> _label;
    bool _displayedByDefault = true;
    std::vector<TabVariantInfo> _variants;
};

}  // namespace paxhaven
