/*
 * Fills the popups of the cabin cleaning and the inspection buildings, two services whose figures
 * depend on the haul of the aircraft. A shared display picks the chosen haul, decides whether it
 * can be served, and leaves the figures to the HaulFigures subclass on its own object. Both popups
 * start through ShowService, which initializes the base popup and binds that display and the
 * vehicle texts. The cleaning popup also binds the airport's garbage and the order that empties
 * it, whose state lives in PlayerOrderData and not in the widgets.
 */
#include "airport/buildables/services/service_buildings.h"
#include "airport/buildables/services/service_equipment.h"
#include "app/config/aircraft/aircraft_type_info.h"
#include "app/config/aircraft/haul_type.h"
#include "app/config/aircraft/service.h"
#include "app/config/airport_data.h"
#include "app/config/equipment/vehicle_upgrade.h"
#include "app/startup/airport.h"
#include "engine/art/sprite.h"
#include "engine/locale/format.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/colors.h"
#include "foundation/helpers/text/text_builders.h"
#include "foundation/helpers/time/times.h"
#include "progression/licences/licence_screen_manager.h"
#include "save/rows/order_rows.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/orders/order_delivery_manager.h"
#include "simulation/orders/player_order_data.h"
#include "simulation/upgrades/global_upgrade_manager.h"
#include "simulation/upgrades/service_flow.h"
#include "simulation/utils/vehicle_helpers.h"
#include "ui/equipmentpopups/framework/detail_popup_info.h"
#include "ui/equipmentpopups/framework/popup_bindings.h"
#include "ui/equipmentpopups/kinds/order_countdown.h"
#include "ui/equipmentpopups/kinds/service_popup_info.h"
#include "ui/equipmentpopups/kinds/stock_display.h"
#include "ui/shell/assets/text_icon_sheet.h"

namespace paxhaven {

namespace {

using namespace PopupTexts;

// A missing licence outranks a vehicle that is too small, so a haul with both problems is Locked.
enum class HaulState { Locked, Warning, Available };

/// The toggle of one haul. It bears a lock without the licence, and a warning while the vehicles are too small; either
/// way its name fades.
class HaulTypeToggle final : public Component {
    REFLECTED(HaulTypeToggle, Component);

public:
    HaulType GetHaulType() const { return _haulType; }
    bool IsOn() const { return GetComponent<Toggle>()->IsOn(); }
    // Sets both icons on each call, so no icon of an earlier state stays behind; Available shows
    // neither.
    void Show(HaulState state) const {
        _lockIcon->SetActive(state == HaulState::Locked);
        _warningIcon->SetActive(state == HaulState::Warning);
        // A tint, so that the name keeps the colour that the toggle's state gives it.
        _label->SetTint(Color::White().WithAlpha(state == HaulState::Available ? 1 : Colors::GreyedOutAlpha));
    }

private:
    HaulType _haulType{};
    Ref<SceneObject> _lockIcon, _warningIcon;
    Ref<Graphic> _label;
};

/// What a service means for one kind of aircraft.
class HaulFigures : public Component {
    REFLECTED(HaulFigures, Component);

public:
    // Tells whether the present vehicles can serve this type; it decides between Available and
    // Warning.
    virtual bool IsCarLevelSufficient(const CommercialAircraftTypeInfo& type) const = 0;
    // Called only for a haul that is Available, so an implementation need not deal with a missing
    // licence or small vehicles.
    virtual void ShowFigures(const CommercialAircraftTypeInfo& type) const = 0;

protected:
    static void SetTitle(Text& title, std::string key, const CommercialAircraftTypeInfo& type) {
        title.SetText(
            Localize(std::move(key), {{"#HAULTYPE", HaulTypeExtensions::ToLocalizedString(type.GetHaulType())}}));
    }
    // A price of 120 reads as "+120", the dollar icon, a slash and the aircraft icon.
    static std::string PerAircraft(int dollars) {
        return "+" + Whole(dollars) + TextIconSheet::GetDollarSpriteTag() + "/" + IconTag(TextIconSheet::Aircraft);
    }
};

/// Shows the HaulFigures of its object for the haul that the player chooses, or why that cannot be served.
class ByHaulTypeDisplay final : public Component {
    REFLECTED(ByHaulTypeDisplay, Component);

public:
    void Bind(PopupBindings& bindings, const Ref<ServiceEquipment>& building) {
        // Watches the vehicle level beside the chosen haul, because an upgrade can turn a warning
        // into figures without any click.
        bindings.Watch([this, building] { return std::pair(SelectedHaul(), building->EngineTruckLevel().Level()); },
                       [this] { Refresh(); });
    }

private:
    // Finds the concrete figures through their base class, so this display serves both services
    // unchanged. Its object must carry one such component, since the result is dereferenced
    // unchecked.
    const HaulFigures& Figures() const { return *GetComponent<HaulFigures>(); }

    // The first toggle that is on wins. If none is on, the short haul is shown, so there is always
    // a haul to display.
    HaulType SelectedHaul() const {
        const auto chosen = std::ranges::find_if(_toggles, [](const auto& toggle) { return toggle->IsOn(); });
        return chosen == _toggles.end() ? HaulType::ShortHaul : (*chosen)->GetHaulType();
    }

    HaulState StateOf(HaulType haul) const {
        const auto type = Airport::Current()->GetCommercialAircraftTypeInfo(haul);
        // An airport without an aircraft type for the haul counts as locked too. This test has to
        // come first, because the next line dereferences the type.
        if (!type || !LicenseUtils::HasHaulLicence(haul)) return HaulState::Locked;
        return Figures().IsCarLevelSufficient(*type) ? HaulState::Available : HaulState::Warning;
    }

    // Redraws every toggle and not just the chosen one, as a new vehicle level can change the
    // state of several hauls at once. The details and the locked layout then swap places.
    void Refresh() const {
        for (const Ref<HaulTypeToggle>& toggle : _toggles) toggle->Show(StateOf(toggle->GetHaulType()));
        const HaulType haul = SelectedHaul();
        const HaulState state = StateOf(haul);
        _haulTypeDetailsLayout->SetActive(state == HaulState::Available);
        _haulTypeLockedLayout->SetActive(state != HaulState::Available);
        // Available implies that the type was found, so it can be dereferenced here. The return
        // skips the texts of the locked layout, which is hidden in this case.
        if (state == HaulState::Available)
            return Figures().ShowFigures(*Airport::Current()->GetCommercialAircraftTypeInfo(haul));
        const bool isLocked = state == HaulState::Locked;
        _lockImage->SetSprite(isLocked ? _lockSprite : _warningSprite);
        // Both keys take the same placeholder, so only the choice of key tells a missing licence
        // from a level that is too low.
        _lockedHaulType->SetText(Localize(isLocked ? _notCertifiedKey : _levelInsufficientKey,
                                          {{"#HAULTYPE", HaulTypeExtensions::ToLocalizedShortString(haul)}}));
    }

    std::vector<Ref<HaulTypeToggle>> _toggles;
    Ref<SceneObject> _haulTypeDetailsLayout, _haulTypeLockedLayout;
    Ref<Image> _lockImage;
    Ref<Sprite> _lockSprite, _warningSprite;
    Ref<Text> _lockedHaulType;
    std::string _notCertifiedKey, _levelInsufficientKey;
};

class CabinCleaningByHaulTypeDisplay final : public HaulFigures {
    REFLECTED(CabinCleaningByHaulTypeDisplay, HaulFigures);

    bool IsCarLevelSufficient(const CommercialAircraftTypeInfo& type) const override {
        return VehicleHelpers::IsCabinCleaningTruckLevelSufficient(type);
    }

    void ShowFigures(const CommercialAircraftTypeInfo& type) const override {
        SetTitle(*_incomesTitle, "Menus/PopupInfos/CabinCleaning/CabinCleaningIncomesPerHaulType", type);
        SetTitle(*_timeTitle, "Menus/PopupInfos/CabinCleaning/CabinCleaningTimePerHaulType", type);
        SetTitle(*_needsTitle, "Menus/PopupInfos/CabinCleaning/CabinCleaningNeedsPerHaulType", type);
        _incomes->SetText(PerAircraft(type.CabinCleaningPrice()));
        // The duration is in seconds: 600 reads as "10 min".
        _time->SetText(fmt::format("{} min", type.ServiceDuration() / 60));
        _needs->SetText(
            fmt::format("{}{}/{}", type.GarbagePerPax(), IconTag(TextIconSheet::Garbage), IconTag(TextIconSheet::Pax)));
    }

    Ref<Text> _incomesTitle, _timeTitle, _needsTitle, _incomes, _time, _needs;
};

class InspectionByHaulTypeDisplay final : public HaulFigures {
    REFLECTED(InspectionByHaulTypeDisplay, HaulFigures);

    bool IsCarLevelSufficient(const CommercialAircraftTypeInfo& type) const override {
        return VehicleHelpers::IsInspectionCarLevelSufficient(type);
    }

    void ShowFigures(const CommercialAircraftTypeInfo& type) const override {
        SetTitle(*_priceTitle, "Menus/PopupInfos/Inspection/InspectionPricePerHaulType", type);
        SetTitle(*_timeTitle, "Menus/PopupInfos/Inspection/InspectionTimePerHaulType", type);
        _price->SetText(PerAircraft(type.InspectionPrice()));
        // Divides the data of one aircraft by what the car transfers in a minute: 900 units at 5 a
        // second are 900 / 300, so 3 minutes. The speed is that of the present car, so the time
        // changes with its level.
        const float minutes = static_cast<float>(type.InspectionDataAmount()) /
                              (VehicleHelpers::GetInspectionCarInfo()->FlowSpeed() * 60);
        _time->SetText(fmt::format("{} min/{}", Whole(minutes), IconTag(TextIconSheet::Aircraft)));
    }

    Ref<Text> _priceTitle, _timeTitle, _price, _time;
};

/// The garbage of all the open buildings, and the order that empties them.
class CabinCleaningBuildingPopupDepotInformation final : public Component {
    REFLECTED(CabinCleaningBuildingPopupDepotInformation, Component);

public:
    void Bind(PopupBindings& bindings) {
        // Here a full store is the bad case, so the colour changes above 80 percent: 85 of 100 is
        // marked, 75 is not.
        _airportGarbage->Bind(bindings, Garbage, [](StockLevel garbage) {
            return fmt::format("<color={}> {} </color>/ {}{}", StockColour(garbage.Amount > garbage.Capacity * 0.8F),
                               Whole(garbage.Amount), Whole(garbage.Capacity), IconTag(TextIconSheet::Garbage));
        });
        // Watches the rounded quantity, so the price is rewritten when a whole unit is added and
        // not at each fraction. With nothing to collect the button is disabled, which prevents an
        // order for 0 units.
        bindings.Watch(Quantity, [this] {
            _emptyingPrice->SetText(Utils::DisplayDollarValue(Price()));
            _emptyingConfirmationButton->SetInteractable(Quantity() > 0);
        });
        // Quantity and price are worked out at the click, so the order takes the garbage present
        // at that moment. The delivery time is the current timestamp plus the configured duration.
        bindings.Keep(_emptyingConfirmationButton->OnClick().Subscribe([] {
            PlayerOrderData::CreateGarbageCleanOrder(
                Quantity(), Times::GetCurrentIrlTimestamp() + Settings().OrderDurationInSeconds(), Price());
        }));
        // The ordered quantity alone decides which canvas is enabled: the offer at 0, the running
        // order above it. The two are never enabled together.
        bindings.Watch(Ordered, [this] {
            _emptyingConfirmationCanvas->SetEnabled(Ordered() == 0);
            _emptyingDetailsCanvas->SetEnabled(Ordered() > 0);
            _emptyingQuantity->SetText(
                Localize("Menus/PopupInfos/CabinCleaning/Details/Emptying", {{"#VALUE", Whole(Ordered())}}));
        });
        // The countdown keeps no copy of the order but asks for it through these callbacks. No
        // delivery time means that no order is running. SpeedUp dereferences the order unchecked,
        // so it may be called only while there is one.
        bindings.Keep(_countdown->Follow({
            .Duration = Settings().OrderDurationInSeconds(),
            .SpeedUpCategory = FinancialOperationCategory::SpeedUpGarbageCleanEmptying,
            .DeliveryTime = [] { return Ordered() > 0 ? std::optional(Order()->DeliveryTime()) : std::nullopt; },
            .SpeedUp = [](int seconds) { Order()->SpeedUpDelivery(seconds); },
            .Deliver = [] { PlayerOrderData::DeliverGarbageCleanOrder(false); },
        }));
    }

private:
    static const CabinCleaningServiceGlobalInfo& Settings() {
        return OrderDeliveryManager::Instance()->CabinCleaningSettings();
    }
    // Closed buildings add neither garbage nor capacity, so they affect neither the colour nor the
    // price.
    static StockLevel Garbage() {
        StockLevel garbage;
        for (const auto& building : SimulationEngine::Data().EngineCabinCleaningBuildings) {
            if (!building->Closed.Value()) garbage.Add(building->CurrentStock());
        }
        return garbage;
    }
    // Rounds up, so that the last fraction is part of the order: 12.1 units become 13, while 0
    // stays 0.
    static int Quantity() { return RoundToInt(std::ceil(Garbage().Amount)); }
    // Widened to 64 bits before the multiplication, so a large product does not overflow an int.
    // 40 units at a price of 25 cost 1000.
    static std::int64_t Price() { return std::int64_t{Quantity()} * Settings().PricePerGarbageUnit(); }
    // May be null; Ordered() tells whether there is an order to read.
    static Ptr<GarbageCleanOrderRow> Order() { return PlayerOrderData::CurrentGarbageCleanOrder().Value(); }
    // The test for a null or empty order comes first, and only then is the row read. Callers can
    // thus take 0 as "no order".
    static int Ordered() { return PlayerOrderData::GarbageCleanIsNullEmpty() ? 0 : Order()->GarbageCleanQuantity; }

    Ref<StockDisplay> _airportGarbage;
    Ref<Canvas> _emptyingConfirmationCanvas, _emptyingDetailsCanvas;
    Ref<Button> _emptyingConfirmationButton;
    Ref<Text> _emptyingQuantity, _emptyingPrice;
    Ref<OrderCountdown> _countdown;
};

/// A service whose vehicles take something out of the aircraft, so that their size decides which hauls they serve.
class CollectingServicePopupInfo : public ServicePopupInfo {
    REFLECTED(CollectingServicePopupInfo, ServicePopupInfo);

protected:
    // Takes the place of the direct call to ServicePopupInfo::Initialize, so a subclass calls it
    // first and must not initialize the base again. The icons are captured by value because the
    // bindings run after this call has returned.
    void ShowService(int loadIcon, int vehicleIcon) {
        ServicePopupInfo::Initialize();
        _byHaulType->Bind(_bindings, _buildable.As<ServiceEquipment>());
        _bindings.Show(_vehicleStorageCapacity, [=, this] {
            return fmt::format("{}{}/{}", Truck().Capacity(), IconTag(loadIcon), IconTag(vehicleIcon));
        });
        // The flow is per second and shown per minute without decimals: 0.5 a second reads as 30.
        _bindings.Show(_vehicleTransferSpeed,
                       [=, this] { return Format("{0:F0}{1}/min", Truck().FlowSpeed() * 60, IconTag(loadIcon)); });
    }

private:
    // Does not know which service it shows; that depends on the HaulFigures component placed
    // beside it.
    Ref<ByHaulTypeDisplay> _byHaulType;
    Ref<Text> _vehicleStorageCapacity, _vehicleTransferSpeed;
};

class CabinCleaningBuildingPopupInfo final : public DetailPopupInfo<CabinCleaningBuilding, CollectingServicePopupInfo> {
    REFLECTED(CabinCleaningBuildingPopupInfo, CollectingServicePopupInfo);

    void Initialize() override {
        // Comes before the upgrades, because it initializes the base popup that they are added to.
        ShowService(TextIconSheet::Garbage, TextIconSheet::GenericTruck);
        CreateUpgrade(*Shown()->CurrentStock().CapacityUpgrade());
        CreateUpgrade(*Shown()->Twin().EngineCabinCleaningBuildingAutoCleanSpeed());
        CreateTruckCountUpgrade();
        // This part concerns the whole airport, so it is given the bindings but no building.
        _depotInformation->Bind(_bindings);
    }

    void LogAssignment() const override { SendAssignmentEvent("cabin_cleaning", "car", ContractsByHaul()); }

    Ref<CabinCleaningBuildingPopupDepotInformation> _depotInformation;
};

class InspectionBuildingPopupInfo final : public DetailPopupInfo<InspectionBuilding, CollectingServicePopupInfo> {
    REFLECTED(InspectionBuildingPopupInfo, CollectingServicePopupInfo);

    void Initialize() override {
        ShowService(TextIconSheet::Data, TextIconSheet::InspectionCar);
        _bindings.Show(_buildingDataProcess, [this] {
            // The time the building needs for the load of one full vehicle. It depends on the
            // building's flow and on the vehicle's capacity, so both are read again at each run.
            const ServiceFlow flow(Shown()->Twin().Flow());
            const float minutes =
                static_cast<float>(flow.GetTimeFromVolume(static_cast<float>(Truck().Capacity()))) / 60;
            // The division above turned seconds into minutes, so 300 seconds are shown as 5.
            return Localize("Menus/PopupInfos/Inspection/BuildingDataProcess",
                            {{"#VARIABLE", Format("{0:F0}", minutes)}});
        });
    }

    void LogAssignment() const override { SendAssignmentEvent("inspection", "car", ContractsByHaul()); }

    Ref<Text> _buildingDataProcess;
};

REFLECT(HaulTypeToggle, _haulType, _lockIcon, _warningIcon, _label);
REFLECT(HaulFigures);
// The two localization keys and the sprites are listed beside the widgets, as the code above gives
// them no values either.
REFLECT(ByHaulTypeDisplay, _toggles, _haulTypeDetailsLayout, _haulTypeLockedLayout, _lockImage, _lockSprite,
        _warningSprite, _lockedHaulType, _notCertifiedKey, _levelInsufficientKey);
REFLECT(CabinCleaningByHaulTypeDisplay, _incomesTitle, _timeTitle, _needsTitle, _incomes, _time, _needs);
REFLECT(InspectionByHaulTypeDisplay, _priceTitle, _timeTitle, _price, _time);
REFLECT(CabinCleaningBuildingPopupDepotInformation, _airportGarbage, _emptyingConfirmationCanvas,
        _emptyingDetailsCanvas, _emptyingConfirmationButton, _emptyingQuantity, _emptyingPrice, _countdown);
REFLECT(CollectingServicePopupInfo, _byHaulType, _vehicleStorageCapacity, _vehicleTransferSpeed);
REFLECT(CabinCleaningBuildingPopupInfo, _depotInformation);
REFLECT(InspectionBuildingPopupInfo, _buildingDataProcess);

}  // namespace

}  // namespace paxhaven
