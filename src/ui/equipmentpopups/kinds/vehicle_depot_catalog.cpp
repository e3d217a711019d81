/*
 * Runs the vehicle depot's catalogue: the list of kinds on offer, the panel that sells the
 * selected one and the button that adds parking slots. UpdateTabInfo gives the list its kinds and
 * its depot, then watches the selection and the figures that the panels show. A click on a row
 * changes only the adapter's SelectedTruckItem, which the rows and the tab read from there.
 * RefusalOf decides both what the panel says and whether TryBuyVehicle may go on. A purchase opens
 * its own popup, and the list's position is kept for the way back.
 */
#include "airport/buildables/services/vehicle_depot.h"
#include "app/config/equipment/airside_infos.h"
#include "app/config/equipment/vehicle_info.h"
#include "economy/inventory/player_inventory.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/financial_operation.h"
#include "engine/art/sprite.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/text/display_names.h"
#include "foundation/helpers/text/text_builders.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "foundation/reactive/models/any_model.h"
#include "progression/tutorial/funnel_manager.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/equipment/engine_vehicle_depot.h"
#include "simulation/upgrades/global_upgrade_manager.h"
#include "ui/equipmentpopups/framework/popup_bindings.h"
#include "ui/equipmentpopups/kinds/vehicle_depot_tabs.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/framework/lists/holders/view_holder.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/framework/lists/scrolling/scroller.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/rewards/reward_popups.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/shell/ui_containers.h"
#include "ui/shell/ui_manager.h"
#include "ui/shell/ui_screen.h"
#include "ui/widgets/buttons.h"

namespace paxhaven {

namespace {

using namespace PopupTexts;

// The name is the tail of a translation key: "BuyVehicleTitle" becomes
// "Menus/PopupInfos/VehicleDepot/CatalogTab/BuyVehicleTitle".
std::string CatalogText(std::string_view name, const LocalizedString::Parameters& placeholders = {}) {
    return Localize(fmt::format("Menus/PopupInfos/VehicleDepot/CatalogTab/{}", name), placeholders);
}

std::string NameOf(const VehicleInfo& kind) {
    return Localize(Utils::GetNameKey(kind.GetVehicleType()));
}

int FreeVehicles(const VehicleInfo& kind) {
    // These are vehicles that the player holds in the inventory and can place without paying, not
    // those parked in a depot.
    return PlayerInventory::Get().Vehicles->Count(kind);
}

/// The key of the name of the building that this kind works for, if the airport has none.
const char* MissingBuilding(const VehicleInfo& kind) {
    // Null means that nothing is missing, either because the airport has the building or because
    // the kind depends on none. A kind added here needs its case in IsWorkplaceOf too, or
    // AwaitedStep will never find its building.
    const SimulationEngineData& airport = SimulationEngine::Data();
    switch (kind.GetVehicleType()) {
        case VehicleType::FuelTruck:
            return airport.EngineFuelStations.IsEmpty() ? "Config/Buildables/FuelStationTier1" : nullptr;
        case VehicleType::CateringTruck:
            return airport.EngineCateringBuildings.IsEmpty() ? "Config/Buildables/CateringTier1" : nullptr;
        case VehicleType::InspectionCar:
            return airport.EngineInspectionBuildings.IsEmpty() ? "Config/Buildables/InspectionTier1" : nullptr;
        case VehicleType::CabinCleaningTruck:
            return airport.EngineCabinCleaningBuildings.IsEmpty() ? "Config/Buildables/CabinCleaningTier1" : nullptr;
        default: return nullptr;
    }
}

/// Whether the twin is that of a building that this kind works for.
bool IsWorkplaceOf(const VehicleInfo& kind, const Ptr<EngineBuildable>& twin) {
    switch (kind.GetVehicleType()) {
        case VehicleType::FuelTruck: return twin.As<EngineFuelStation>() != nullptr;
        case VehicleType::CateringTruck: return twin.As<EngineCateringBuilding>() != nullptr;
        case VehicleType::InspectionCar: return twin.As<EngineInspectionBuilding>() != nullptr;
        case VehicleType::CabinCleaningTruck: return twin.As<EngineCabinCleaningBuilding>() != nullptr;
        default: return false;
    }
}

/// While the building that this kind works for is placed but not working yet, the key of what it waits for: the
/// tap on its green tick once one is built, else the end of its works.
const char* AwaitedStep(const VehicleInfo& kind) {
    // A building that is ready ends the search at once, while one under construction is only
    // remembered. So with one of each the player is told to open the ready one, whatever their
    // order in the list. Null means that no such building is in either state.
    const char* awaited = nullptr;
    for (const Ref<Buildable>& placed : GameEngine::BuildableManager().InactiveBuildables()) {
        if (!placed || !IsWorkplaceOf(kind, placed->GetEngineBuildable())) continue;
        const BuilderStatus status = placed->CurrentBuilderStatus().Value();
        if (status == BuilderStatus::ReadyToActivate)
            return "Menus/PopupInfos/VehicleDepot/CatalogTab/NeedServiceOpened";
        if (status == BuilderStatus::BeingConstructed) awaited = "FloatingText/Equipment/InConstruction";
    }
    return awaited;
}

/// What the depot's count of a kind leaves out: the pushback truck that every airport has, and the steps that some
/// airliners carry.
const char* NoteOf(VehicleType type) {
    // The result is the tail of a key for CatalogText; null means that the kind has no note.
    switch (type) {
        case VehicleType::PushBackTruck: return "Note/PushBackTruck";
        case VehicleType::StairTruck: return "Note/StairTruck";
        default: return nullptr;
    }
}

/// The kind that a way into a depot asked for, until a catalogue opens.
Ref<VehicleInfo>& AskedFor() {
    // One slot for the whole program, so a request outlives the page that made it and waits for
    // whichever depot's catalogue opens next.
    static Ref<VehicleInfo> kind;
    return kind;
}

class VehicleDepotCatalogAdapter final : public SingleViewTypeAdapter<Ref<VehicleInfo>> {
    REFLECTED(VehicleDepotCatalogAdapter, SingleViewTypeAdapter);

public:
    /// Selects the first, unless the selected kind is still offered.
    void SetContent(const std::vector<Ref<VehicleInfo>>& kinds, const Ref<VehicleDepot>& depot) {
        // Set before the rows are replaced, because a row's Update does nothing without a depot.
        AssociatedVehicleDepot = depot;
        // An empty list leaves nothing selected, and the tab then skips its purchase panel.
        if (std::ranges::count(kinds, SelectedTruckItem) == 0)
            SelectedTruckItem = kinds.empty() ? nullptr : kinds.front();
        ReplaceImmediate(kinds);
    }

    /// Selects the kind, if the list offers it, and brings its row into the middle of the list.
    void Show(const VehicleInfo& kind) {
        // Compared by id, so the kind is found even through a reference other than the list's own.
        const auto found =
            std::ranges::find(Items(), kind.Id(), [](const Ref<VehicleInfo>& each) { return each->Id(); });
        // A kind that is not offered leaves the selection as SetContent made it.
        if (found == Items().end()) return;
        SelectedTruckItem = *found;
        // The jump waits until the views have been updated, since the list may just have been
        // replaced. By then the kind may be gone from it, hence the second test.
        GetRecyclerView()->AddPostUpdateViewsCall([this, shown = *found] {
            if (Contains(shown)) GetRecyclerView()->GetScroller().JumpToCenteredPosition(IndexOf(shown));
        });
        // Asks for the update that the call above waits for, and that gives the rows their new
        // outline.
        GetRecyclerView()->SetViewsDirty();
    }

    // Rows reach these two through CatalogTruckItem::Catalog. The selection is kept here and not
    // in the row, because a row's holder can be bound to another kind.
    Ref<VehicleDepot> AssociatedVehicleDepot;
    Ref<VehicleInfo> SelectedTruckItem;
};

class CatalogTruckItem final : public ViewHolder {
    REFLECTED(CatalogTruckItem, ViewHolder);

    void OnCreate() override {
        ViewHolder::OnCreate();
        // Subscribed once for each holder. The kind is read at the click, so a holder that has
        // been bound again selects what it shows now.
        itemButton->OnClick().Subscribe([this] { Catalog().SelectedTruckItem = _kind; }).AddTo(this);
    }

    void BindData(const AnyModel& item) override {
        _kind = item.As<VehicleInfo>();
        UserInterfaceUtils::InitializeFunnelInfoIfNeeded(*this, AdapterPosition(), _kind->Id());
        // Locked means that the building the vehicle works for is missing. The row can still be
        // selected, and the panel then gives the reason.
        const bool isLocked = MissingBuilding(*_kind) != nullptr;
        const int level = GlobalUpgradeManager::FindEngineVehicleUpgrade(_kind->GetVehicleType()).Level();
        truckImage->SetSprite(_kind->ThumbnailSprite());
        truckNameText->SetText(NameOf(*_kind));
        lockImage->SetActive(isLocked);
        truckLevelText->SetText(isLocked ? CatalogText("CatalogItem/Conditions")
                                         : CatalogText("CatalogItem/Level", {{"#VALUE", std::to_string(level)}}));
        // The figure goes with its caption, which names the mechanics that the sprites stand for.
        agentsObject->SetActive(!isLocked);
        // A kind that needs 2 mechanics shows 2 with their sprite, a slash and the sprite of a
        // truck.
        agentsRequiredAmountText->SetText(fmt::format("{} {}/{}", _kind->RequiredAgentsCount(),
                                                      IconTag(TextIconSheet::MaintenanceAgent),
                                                      IconTag(TextIconSheet::GenericTruck)));
        // BindData sets what depends on the kind alone or on its lock and level; the outline and
        // the counts are left to Update, which can run again without a new binding.
        Update();
    }

    void Update() override {
        const Ref<VehicleDepot> depot = Catalog().AssociatedVehicleDepot;
        // Update can do nothing before the row has a kind and the list a depot.
        if (!_kind || !depot) return;
        contourImage->SetColor(Catalog().SelectedTruckItem == _kind ? _selectedContourColor : _defaultContourColor);
        truckOwnedAmountText->SetText(std::to_string(depot->TrucksOf(_kind->GetVehicleType()).size()));
        freeVehiclesObject->SetActive(FreeVehicles(*_kind) > 0);
        freeVehiclesText->SetText(std::to_string(FreeVehicles(*_kind)));
    }

    // The result is dereferenced unchecked, so a row must sit under the adapter's object.
    VehicleDepotCatalogAdapter& Catalog() const { return *GetComponentInParent<VehicleDepotCatalogAdapter>(); }

    Ref<Image> contourImage, truckImage;
    Ref<Button> itemButton;
    Ref<Text> truckNameText, truckLevelText, truckOwnedAmountText, agentsRequiredAmountText, freeVehiclesText;
    Ref<SceneObject> lockImage, freeVehiclesObject, agentsObject;
    Color _defaultContourColor, _selectedContourColor;
    Ref<VehicleInfo> _kind;
};

/// Sells parking slots and vehicles, and says why a vehicle cannot be bought.
class VehicleDepotCatalogTab final : public VehicleDepotTab {
    REFLECTED(VehicleDepotCatalogTab, VehicleDepotTab);

    // The title takes the place of the panel's heading, the description that of the vehicle's
    // name.
    struct Refusal {
        std::string Title, Description;
    };

    void OnCreate() override {
        addParkingSlotButton->SetCallback([this] { return TryBuyParkingSlot(); });
        buyTruckButton->SetCallback([this] { return TryBuyVehicle(); });
        // Only a click whose TryBuyVehicle returned true opens the purchase's popup.
        buyTruckButton->OnClick().WhereTrue().Subscribe([this] { ShowPurchase(); }).AddTo(this);
    }

    void UpdateTabInfo(PopupBindings& bindings, const Ref<VehicleDepot>& depot) override {
        // Comes first, since the prices and limits below are read through this field.
        _vehicleDepot = depot;
        std::vector<Ref<VehicleInfo>> kinds = depot->Twin().DepotInfo().GetVehicleCatalog();
        std::erase_if(kinds,
                      [](const auto& kind) { return !VehicleInfoExtensions::IsAvailableInCurrentAirport(*kind); });
        // The content must be in place before Show is called further down, because Show searches
        // the list's items.
        catalogAdapter->SetContent(kinds, depot);
        // Back from the vehicle just bought, the list stands where the player left it, at the vehicle. Opened later,
        // once the purchase's popup is gone, as when a licence it won led elsewhere, it starts at its top.
        if (const ReturnPlace back = std::exchange(_returnTo, {}); back.Purchase && back.Depot == depot) {
            // The offset is applied after the views' update, when the new rows have been laid out.
            // The exchange above has emptied the stored place, so it serves one return only.
            const Ref<RecyclerView> list = catalogAdapter->GetRecyclerView();
            list->AddPostUpdateViewsCall([list, offset = back.Offset] { list->GetLayout().SetScrollOffset(offset); });
        }
        // Taken out of the slot as it is read, so that the next opening is not led to the same
        // kind again.
        if (const Ref<VehicleInfo> asked = std::exchange(AskedFor(), nullptr)) catalogAdapter->Show(*asked);
        addParkingSlotPriceText->SetText(Utils::DisplayDollarValue(SlotPrice()));
        // The awaited step is in the tuple because a building's works can end while the page is
        // open. It is a pointer to one of AwaitedStep's own literals or null, so comparing
        // addresses is enough.
        bindings.Watch(
            [this, depot] {
                return std::tuple(Selected(), depot->AllTrucks().Count(), depot->ParkingSlotCount(), MostAgents(),
                                  Selected() ? FreeVehicles(*Selected()) : 0,
                                  Selected() ? AddedRepairs(*Selected()) : 0,
                                  Selected() ? AwaitedStep(*Selected()) : nullptr);
            },
            [this] {
                UpdateParkingSlotsDisplay();
                if (Selected()) UpdateBuySelectedTruckDisplay(*Selected());
            });
    }

    void OnPopupClose() override { catalogAdapter->Clear(); }

    Ref<VehicleInfo> Selected() const { return catalogAdapter->SelectedTruckItem; }
    std::int64_t SlotPrice() const { return _vehicleDepot->Twin().DepotInfo().AdditionalParkingSlotPrice(); }
    int MostAgents() const { return _vehicleDepot->Twin().MaintenanceAgentCountUpgrade()->GetMaxAgentCount(); }
    // Tells whether the depot can still grow, not whether it needs to: it is true with empty slots
    // as well.
    bool CanAddSlot() const { return _vehicleDepot->ParkingSlotCount() < _vehicleDepot->MaxParkingSlotCount(); }
    /// The depot's mechanics repair its vehicles for one sum a day, which each vehicle and its mechanics raise: by
    /// less the more spare mechanics the depot has, and the better trained they are.
    int AddedRepairs(const VehicleInfo& kind) const {
        return _vehicleDepot->Twin().AddedRepairDailyCost(kind.RequiredAgentsCount());
    }

    void UpdateParkingSlotsDisplay() const {
        // The warning is for a full depot that can still grow. At 4 of 4 slots with a maximum of 6
        // it shows; at 6 of 6 the colours stay normal and the text about the maximum appears
        // instead.
        const bool needsSlot = CanAddSlot() && !_vehicleDepot->CanAddNewTruck();
        parkingSlotsAmountText->SetText(
            fmt::format("{}/{}", _vehicleDepot->AllTrucks().Count(), _vehicleDepot->ParkingSlotCount()));
        addParkingSlotButton->GetSceneObject().SetActive(CanAddSlot());
        maxParkingSlotsReachedText->SetActive(!CanAddSlot());
        parkingSlotsIcon->SetSprite(needsSlot ? _warningSprite : _parkingSprite);
        Colour(*parkingSlotsBackgroundImage, *parkingSlotsTitleText, needsSlot);
        Colour(*parkingSlotsBackgroundImage, *parkingSlotsAmountText, needsSlot);
    }

    void Colour(Image& background, Text& label, bool isError) const {
        background.SetColor(isError ? _errorBackgroundColor : _defaultBackgroundColor);
        label.SetColor(isError ? _errorTextColor : _defaultTitleTextColor);
    }

    // An empty result means that neither a building, a slot nor mechanics stand in the way. A
    // closed depot and a lack of money are not refusals here: the button stays, and TryBuyVehicle
    // deals with them.
    std::optional<Refusal> RefusalOf(const VehicleInfo& kind) const {
        const LocalizedString::Parameters vehicle = {{"#VEHICLE", NameOf(kind)}};
        // The building that the vehicle serves comes first: without it, a parking slot would not help.
        // One that is placed already is not to be built again: the line under says what it waits for.
        if (const char* building = MissingBuilding(kind)) {
            // Null if the building has not been placed at all, and then the general description is
            // used.
            const char* awaited = AwaitedStep(kind);
            return Refusal{CatalogText("NeedServiceTitle", {{"#BUILDABLE", Localize(building)}}),
                           awaited ? Localize(awaited) : CatalogText("NeedServiceDescription", vehicle)};
        }
        if (!_vehicleDepot->CanAddNewTruck())
            return Refusal{CatalogText("NoParkingAvailableTitle"),
                           CatalogText(CanAddSlot() ? "NoParkingAvailableDescription" : "DepotIsFull", vehicle)};
        // With 5 mechanics needed already and a maximum of 6, a vehicle that needs 1 is accepted,
        // as 6 is not above 6, and one that needs 2 is refused.
        if (_vehicleDepot->Twin().GetNeededAgents() + kind.RequiredAgentsCount() > MostAgents())
            return Refusal{CatalogText("BuyAgentsUpgradeTitle"), CatalogText("BuyAgentsUpgradeDescription")};
        return std::nullopt;
    }

    void UpdateBuySelectedTruckDisplay(const VehicleInfo& kind) const {
        const std::optional<Refusal> refusal = RefusalOf(kind);
        selectedVehicleImage->SetSprite(kind.ThumbnailSprite());
        selectedVehicleTitleText->SetText(refusal ? refusal->Title : CatalogText("BuyVehicleTitle"));
        selectedVehicleNameText->SetText(refusal ? refusal->Description : NameOf(kind));
        const char* note = NoteOf(kind.GetVehicleType());
        selectedVehicleNoteText->GetSceneObject().SetActive(note != nullptr);
        if (note) selectedVehicleNoteText->SetText(CatalogText(note));
        selectedTruckDailyRepairCostText->SetText(
            fmt::format("{}/{}", Utils::DisplayDollarValue(AddedRepairs(kind)), Localize("BaseTranslation/Day")));
        // The building that takes the vehicle pays for it too, each day, beside what the depot spends on repairs.
        const char* workplace = VehicleTypeExtensions::WorkplaceNameKey(kind.GetVehicleType());
        const std::optional<int> workplaceCost = VehicleInfoExtensions::WorkplaceDailyCost(kind);
        // The row needs both a name for the building and a cost; if either is absent it is hidden
        // and its texts are left as they were.
        workplaceCostRow->SetActive(workplace && workplaceCost);
        if (workplace && workplaceCost) {
            workplaceCostTitleText->SetText(CatalogText("WorkplaceCost", {{"#BUILDABLE", Localize(workplace)}}));
            workplaceCostText->SetText(fmt::format("{}/{}", Utils::DisplayDollarValue(std::int64_t{*workplaceCost}),
                                                   Localize("BaseTranslation/Day")));
        }
        // Follows the order that Pay keeps: free vehicles go first, so with 2 of them their number
        // is shown in place of the price.
        selectedTruckPriceText->SetText(
            FreeVehicles(kind) > 0 ? fmt::format("{} x{}", Localize("BaseTranslation/Free"), FreeVehicles(kind))
                                   : Utils::DisplayDollarValue(kind.BuyingPrice()));
        Colour(*buyVehicleBackgroundImage, *selectedVehicleTitleText, refusal.has_value());
        buyTruckButton->GetSceneObject().SetActive(!refusal);
    }

    bool TryBuyParkingSlot() const {
        const FinancialOperation purchase(FinancialOperationId::VehicleDepotSlotPurchase, CurrencyType::Dollar,
                                          SlotPrice(), FinancialOperationCategory::Default, true);
        // The limit is tested before the payment, so no money is taken when the depot cannot grow.
        if (!CanAddSlot() || !FinancialOperationUtils::TryExecute(purchase)) return false;
        _vehicleDepot->UnlockParkingSlot();
        // Sent after the slot has been unlocked, so the amount includes the new one.
        VelkorAnalytics::LogEvent(
            "parking_slot_purchased", true, false,
            {{"parking_amount", _vehicleDepot->ParkingSlotCount()}, {"sc_spent", static_cast<float>(SlotPrice())}});
        _vehicleDepot->SendParkingStatusAnalytics();
        return true;
    }

    bool TryBuyVehicle() const {
        const Ref<VehicleInfo> kind = Selected();
        // The button is hidden on a refusal, but the rules are tested again at the moment of
        // purchase.
        if (!kind || RefusalOf(*kind)) return false;
        // Tested before Pay, so that a closed depot costs the player neither money nor a free
        // vehicle.
        if (_vehicleDepot->IsClosed()) {
            UIManager::Instance()->OpenGenericFeedbackPopup(CatalogText("CannotBuyBecauseClosed"));
            return false;
        }
        const bool isPaid = Pay(*kind);
        // A tutorial must not get stuck on its price.
        if (!isPaid && !FunnelManager::IsInProgress()) return false;
        // Reached unpaid only while a tutorial is in progress. The vehicle is added then too, but
        // OnVehiclePurchased below is not raised for it.
        _vehicleDepot->AddNewTruck(kind->GetVehicleType());
        VelkorAnalytics::LogEvent("vehicle_purchased", true, false,
                                  {{"vehicle_amount", _vehicleDepot->AllTrucks().Count()},
                                   {"vehicle_type_bought", paxhaven::ToString(kind->GetVehicleType())},
                                   {"sc_spent", static_cast<float>(kind->BuyingPrice())}});
        _vehicleDepot->SendParkingStatusAnalytics();
        if (isPaid) VehicleDepot::OnVehiclePurchased().OnNext(kind);
        return true;
    }

    /// With a free one from the inventory, if there is one.
    static bool Pay(const VehicleInfo& kind) {
        // Either path gives true once the vehicle is covered. With a free one, a single vehicle
        // leaves the inventory and the wallet is not touched; without one, the result is whether
        // the payment went through.
        if (FreeVehicles(kind) == 0)
            return FinancialOperationUtils::TryExecute(FinancialOperation(FinancialOperationId::VehiclePurchase,
                                                                          CurrencyType::Dollar, kind.BuyingPrice(),
                                                                          kind.GetFinancialOperationCategory(), true));
        PlayerInventory::Get().Vehicles->Remove(kind);
        return true;
    }

    /// The popup destroys itself when it closes.
    void ShowPurchase() {
        // The popup of the purchase takes the place of the depot's, which comes back to its list afresh.
        const Ref<UIVehiclePurchasedPopup> popup = Instantiate(_uiVehiclePurchasedPopup, UIPopup::Container());
        // The scroll offset must be read before the popup opens and takes the place of the depot's
        // page.
        _returnTo = {popup, _vehicleDepot, catalogAdapter->GetRecyclerView()->GetLayout().ScrollOffset()};
        // The selection is dereferenced untested: this runs after a successful TryBuyVehicle,
        // which fails when nothing is selected.
        popup->SetContent(*Selected());
        UIPopup::Container()->OpenUiPopup(popup, false);
    }

    Ref<VehicleDepotCatalogAdapter> catalogAdapter;
    Ref<Text> parkingSlotsTitleText, parkingSlotsAmountText, addParkingSlotPriceText;
    Ref<SceneObject> maxParkingSlotsReachedText;
    Ref<Image> parkingSlotsIcon, parkingSlotsBackgroundImage, buyVehicleBackgroundImage, selectedVehicleImage;
    Ref<BooleanButton> addParkingSlotButton, buyTruckButton;
    Ref<Text> selectedVehicleTitleText, selectedVehicleNameText, selectedVehicleNoteText,
        selectedTruckDailyRepairCostText, selectedTruckPriceText, workplaceCostTitleText, workplaceCostText;
    Ref<SceneObject> workplaceCostRow;
    Color _defaultBackgroundColor, _defaultTitleTextColor, _errorBackgroundColor, _errorTextColor;
    Ref<Sprite> _parkingSprite, _warningSprite;
    Ref<UIVehiclePurchasedPopup> _uiVehiclePurchasedPopup;
    Ref<VehicleDepot> _vehicleDepot;
    /// Where the list stood when a vehicle was bought, for as long as the popup of that purchase lasts.
    struct ReturnPlace {
        // Tested on the way back: the offset is used only while this popup still exists and the
        // same depot is shown again.
        Ref<UIVehiclePurchasedPopup> Purchase;
        Ref<VehicleDepot> Depot;
        float Offset = 0;
    };
    ReturnPlace _returnTo;
};

REFLECT(VehicleDepotCatalogAdapter);
// The bound kind is not listed, since BindData sets it while the game runs.
REFLECT(CatalogTruckItem, contourImage, truckImage, itemButton, truckNameText, truckLevelText, truckOwnedAmountText,
        agentsRequiredAmountText, freeVehiclesText, lockImage, freeVehiclesObject, agentsObject, _defaultContourColor,
        _selectedContourColor);
// The depot and the place to return to are left out for the same reason: UpdateTabInfo and
// ShowPurchase set them.
REFLECT(VehicleDepotCatalogTab, catalogAdapter, parkingSlotsTitleText, parkingSlotsAmountText, addParkingSlotPriceText,
        maxParkingSlotsReachedText, parkingSlotsIcon, parkingSlotsBackgroundImage, buyVehicleBackgroundImage,
        selectedVehicleImage, addParkingSlotButton, buyTruckButton, selectedVehicleTitleText, selectedVehicleNameText,
        selectedVehicleNoteText, selectedTruckDailyRepairCostText, selectedTruckPriceText, workplaceCostRow,
        workplaceCostTitleText, workplaceCostText, _defaultBackgroundColor, _defaultTitleTextColor,
        _errorBackgroundColor, _errorTextColor, _parkingSprite, _warningSprite, _uiVehiclePurchasedPopup);

}  // namespace

// To be called before the catalogue opens, as UpdateTabInfo is what reads the slot. A second
// request before then replaces the first.
void AskDepotCatalogFor(const Ref<VehicleInfo>& kind) {
    AskedFor() = kind;
}

}  // namespace paxhaven
