/*
 * Drives the button that opens the airport's or the terminal's list, and the parts of the
 * airport's list that depend on the category. The button redraws itself when the view or the
 * language changes, while a category part changes when its Refresh is called.
 */
#include "airport/builder/maintenance/maintenance_widgets.h"

#include "airport/builder/maintenance/ui_terminal.h"
#include "engine/art/sprite.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "ui/maintenance/ui_airport.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(OpenMaintenanceButton, _icon, _label, _airportIcon, _terminalIcon);
REFLECT(UIAirportCategoryTab::TabVariantInfo, category, displayed, label);
REFLECT(UIAirportCategoryTab, _canvasGroup, OPTIONAL(_label), _displayedByDefault, _variants);

void OpenMaintenanceButton::OnStart() {
    UIManager::Instance()->IsExteriorView().Subscribe([this] { Show(); }).AddTo(this);
    // The label is set from code, so without this it would stay in the old language until the view
    // next changed.
    Translations::Changed().Subscribe([this] { Show(); }).AddTo(this);
}

void OpenMaintenanceButton::Show() {
    const bool isOutside = UIManager::Instance()->IsExteriorView().Value();
    _icon->SetSprite(isOutside ? _airportIcon : _terminalIcon);
    _label->SetText(Translations::Translate(isOutside ? "BaseTranslation/Airport" : "BaseTranslation/Terminal"));
}

void OpenMaintenanceButton::OnClick() {
    // Always in a flow of its own, whatever is open beneath.
    const UIManager& manager = *UIManager::Instance();
    if (manager.IsExteriorView().Value())
        manager.Get<UIAirport>()->Display(true);
    else
        manager.Get<UITerminal>()->Display(true);
}

void UIAirportCategoryTab::Refresh(AirportCategoryFilter currentCategory) {
    // If two variants name the same category, the first one counts.
    const auto variant = std::ranges::find(_variants, currentCategory, &TabVariantInfo::category);
    const bool hasVariant = variant != _variants.end();
    if (hasVariant && _label && !variant->label.empty()) _label->SetText(Translations::Translate(variant->label));
    // With a default of true and a single variant that hides the part for Security, it shows under
    // All, Wearable and Service and vanishes under Security.
    const bool displayed = hasVariant ? variant->displayed : _displayedByDefault;
    // All four are set in both directions, so a part that returns is opaque and takes input again.
    _canvasGroup->GetSceneObject().SetActive(displayed);
    _canvasGroup->SetAlpha(displayed ? 1 : 0);
    _canvasGroup->SetInteractable(displayed);
    _canvasGroup->SetBlocksRaycasts(displayed);
}

}  // namespace paxhaven
