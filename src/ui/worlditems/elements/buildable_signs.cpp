#include "ui/worlditems/elements/buildable_signs.h"

#include "airport/buildables/services/fuel.h"
#include "airport/buildables/terminal/shop.h"
#include "app/config/equipment/equipment_info.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "ui/feedback/messages/micro_message_opener.h"

namespace paxhaven {
namespace {

constexpr Color kLacking{1, 0, 0, 1};
constexpr Color kSupplied{0, 1, 0, 1};
constexpr Color kClean{0, 1, 1, 1};

}  // namespace

REFLECT(UIElementGreyModeBubbleInfo, info);
REFLECT(UIElementHygieneBubble, info);
REFLECT(BuildableButtonElement, imageButton);
REFLECT(UIElementInaccessibleEquipment);
REFLECT(UIElementShopTapToCollect);
REFLECT(UIElementOutsideAoeWarning, image);
REFLECT(UIElementBuidableClosed);
REFLECT(UIElementTruckNotAssigned);
REFLECT(UIElementFuelDepotStock, _fuelIcon, _stockText);
REFLECT(UIElementFuelStationSupply, image, suppliersText);

bool UIElementGreyModeBubbleInfo::HasText(const Buildable& buildable) {
    return !Trim(buildable.GetGreyModeBubbleInfoText()).empty();
}

void UIElementGreyModeBubbleInfo::SetContent(const Ref<Buildable>& buildable) {
    BuildableElement::SetContent(buildable);
    _currentTimer = 0;
}

bool UIElementGreyModeBubbleInfo::RefreshContent() {
    info->SetText(AssociatedBuildable()->GetGreyModeBubbleInfoText());
    _currentTimer += Time::DeltaTime();
    return !info->GetText().empty() && _currentTimer < InnerDisplayTimer;
}

int UIElementHygieneBubble::ValueOf(const Buildable& buildable) {
    const Ptr<EngineBuildable> twin = buildable.GetEngineBuildable();
    return twin && twin->HasEngineBuildableInfo() ? twin->GetEngineBuildableInfo()->HygieneValue() : 0;
}

bool UIElementHygieneBubble::RefreshContent() {
    const int value = ValueOf(*AssociatedBuildable());
    info->SetText(std::to_string(std::abs(value)));
    info->SetColor(value > 0 ? kClean : kLacking);
    return true;
}

void BuildableButtonElement::OnCreate() {
    imageButton->OnClick()
        .Subscribe([this] {
            if (AssociatedBuildable()) OnTap();
        })
        .AddTo(this);
}

bool BuildableButtonElement::RefreshContent() {
    imageButton->GetSceneObject().SetActive(AssociatedBuildable()->EnableUiFeedback());
    return IsNeeded();
}

void UIElementInaccessibleEquipment::OnTap() {
    MicroMessageOpener::OpenGenericFeedbackMicroMessage(Translations::Translate("FloatingText/EquipmentInaccessible"),
                                                        Translations::Translate("BaseTranslation/Ok"));
}

bool UIElementInaccessibleEquipment::IsNeeded() const {
    return !AssociatedBuildable()->GetEngineBuildable()->Accessible().Value();
}

void UIElementShopTapToCollect::OnTap() {
    AssociatedBuildable().As<Shop>()->CollectAccumulatedGains();
}

bool UIElementShopTapToCollect::IsNeeded() const {
    return AssociatedBuildable().As<Shop>()->ReadyToCollectGains();
}

void UIElementOutsideAoeWarning::SetContent(const Ref<Buildable>& buildable, Color color) {
    BuildableElement::SetContent(buildable);
    image->SetColor(color);
}

bool UIElementFuelDepotStock::RefreshContent() {
    const Stock& fuel = AssociatedBuildable().As<FuelDepot>()->Twin().CurrentFuel();
    const int stock = RoundToInt(fuel.Value());
    const Color color = 0.2F * fuel.Capacity() > static_cast<float>(stock) ? kLacking : Color::White();
    _stockText->SetText(std::to_string(stock));
    _stockText->SetColor(color);
    _fuelIcon->SetColor(color);
    return true;
}

void UIElementFuelStationSupply::SetContent(const Ref<Buildable>& buildable, int amountOfSuppliers) {
    BuildableElement::SetContent(buildable);
    const Color color = amountOfSuppliers < 1 ? kLacking : kSupplied;
    suppliersText->SetText(std::to_string(amountOfSuppliers));
    suppliersText->SetColor(color);
    image->SetColor(color);
}

}  // namespace paxhaven
