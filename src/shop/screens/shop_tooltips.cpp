/*
 * Builds the tooltip for a content of an offer or for a reward, and shows its list of figures.
 * Both public tooltip functions find the display for the content and pass through Tooltip, which
 * fills the shared fields and asks for the figures. Only buildables have figures: the content's id
 * leads to a configuration, and the class of its buildable decides which ones are added, each a
 * text with an icon. OfferStatListView then spreads the finished list over a fixed set of model
 * holders.
 */
#include "shop/screens/shop_tooltips.h"

#include "airlines/generation/contract_generation.h"
#include "airlines/generation/contract_generation_config.h"
#include "airport/buildables/airside/buildings.h"
#include "airport/buildables/airside/general_aviation_ramp.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/buildable_stat_extensions.h"
#include "airport/buildables/services/fuel.h"
#include "airport/buildables/services/service_buildings.h"
#include "airport/buildables/services/vehicle_depot.h"
#include "airport/buildables/terminal/baggage_carousel.h"
#include "airport/buildables/terminal/desks.h"
#include "airport/buildables/terminal/furniture.h"
#include "airport/buildables/terminal/shop.h"
#include "app/config/aircraft/aircraft_flow_info.h"
#include "app/config/aircraft/service.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/equipment/airside_infos.h"
#include "app/config/equipment/upgrade_info.h"
#include "engine/locale/format.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/models/model_holder.h"
#include "shop/displays/shop_offer_content_display.h"
#include "shop/rules/shop_offer_extensions.h"
#include "shop/shop_settings.h"
#include "simulation/aircraft/aircraft_config_data.h"
#include "simulation/equipment/engine_equipment_with_queue.h"
#include "simulation/equipment/engine_pax_services.h"
#include "ui/framework/navigation/tooltips/tooltip_manager.h"
#include "ui/shell/assets/game_asset_cache.h"
#include "ui/shell/assets/sprite_loader.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/widgets/tooltip_type.h"

namespace paxhaven {

// Both fields are filled from outside this code, so the number of holders, and with it the most
// figures a tooltip can show, is set there.
REFLECT(OfferStatListView, _offerStatModelList, _detailsValueParent);

RewardContentTooltipViewModel::RewardContentTooltipViewModel() : TooltipViewModel(TooltipType::RewardContent) {}

namespace ShopTooltipViewModelFactory {

namespace {

using Stats = std::vector<Ptr<RewardContentStatViewModel>>;
using Icon = AssetReference<Sprite> AtlasIcons::*;

// The translated text must contain the placeholder #VARIABLE, which the value replaces; this
// leaves the place of the number in the sentence to each language.
std::string WithVariable(std::string_view key, const std::string& value) {
    return LocalizedString::FromKey(std::string(key)).Replace("#VARIABLE", value).ToString();
}

std::string PerDay(const std::string& value) {
    return WithVariable("Config/Upgrades/PerDay", value);
}

// An icon written as text, so that it can be joined to a figure inside the line. The icon passed
// to Stat is a separate picture.
std::string Tag(int sprite) {
    return TextIconSheetExtensions::ToSpriteTag(sprite, true);
}

// The icon is a pointer to a member of AtlasIcons, so callers merely name a field; it is resolved
// against the shop's icons, and its sprite requested, when the figure is made.
Ptr<RewardContentStatViewModel> Stat(std::string text, Icon icon) {
    return GetRewardContentStatViewModel(std::move(text), GetSprite(ShopAtlasIcons().*icon));
}

/// The first level's value of an upgrade, as its own level writes it.
template <class Info>
std::string FirstLevel(const Ref<Info>& upgrade) {
    // A missing upgrade or one without levels gives an empty text, and the callers still add the
    // line with its icon. Index 0 is the first level.
    return upgrade && upgrade->LevelCount() > 0 ? upgrade->LevelAt(0).GetFormattedValue() : std::string();
}

// One figure each.

Ptr<RewardContentStatViewModel> CreatePaxSpeedStatItem(const EquipmentWithQueue& equipment) {
    // The figure is a range, of which the lower end is shown, as with the fuel and catering
    // figures below.
    return Stat(WithVariable("Config/Upgrades/Speed/Description",
                             BuildableStatExtensions::GetPaxProcessingSpeed(equipment.Twin()).Minimum),
                &AtlasIcons::_paxSpeed);
}

Ptr<RewardContentStatViewModel> CreateDailyAirTrafficStatItem(const GeneralAviationInfo& info) {
    // The aircraft icon is joined after the translated phrase, so it stays at the end of the line
    // wherever a language puts the number.
    return Stat(
        PerDay(BuildableStatExtensions::GetAverageFlightsGeneralAviationLocalized(info)) + Tag(TextIconSheet::Aircraft),
        &AtlasIcons::_takeOffTraffic);
}

Ptr<RewardContentStatViewModel> CreateTakeOffRevenueStatItem(const GeneralAviationInfo& info) {
    return Stat(BuildableStatExtensions::GetAircraftTakeOffRevenueGeneralAviationLocalized(info) + " / " +
                    Tag(TextIconSheet::Aircraft),
                &AtlasIcons::_takeOffRevenue);
}

Ptr<RewardContentStatViewModel> CreateParkingRevenueStatItem(const GeneralAviationInfo& info) {
    return Stat(WithVariable("Config/Upgrades/PerHour",
                             BuildableStatExtensions::GetParkingRevenueGeneralAviationLocalized(info)),
                &AtlasIcons::_parkingRevenue);
}

Ptr<RewardContentStatViewModel> CreatePaxIncomeStatItem(const Shop& shop) {
    return Stat(BuildableStatExtensions::GetIncomeByPax(shop.Twin().GetShopInfo()) + "/" + Tag(TextIconSheet::Pax),
                &AtlasIcons::_paxIncome);
}

Ptr<RewardContentStatViewModel> CreateRentRevenueStatItem(const Shop& shop) {
    return Stat(BuildableStatExtensions::GetRentRevenue(shop), &AtlasIcons::_rentRevenue);
}

Ptr<RewardContentStatViewModel> CreateFuelCapacityStatItem(const EngineFuelDepotInfo& info) {
    return Stat(BuildableStatExtensions::GetFuelCapacityLocalized(info).Minimum + Tag(TextIconSheet::Fuel),
                &AtlasIcons::_fuelCapacity);
}

Ptr<RewardContentStatViewModel> CreateFuelRangeStatItem(const EngineFuelDepotInfo& info) {
    return Stat(WithVariable("Config/Upgrades/Meters", BuildableStatExtensions::GetFuelRangeLocalized(info).Minimum),
                &AtlasIcons::_fuelRange);
}

Ptr<RewardContentStatViewModel> CreateCateringProductionStatItem(const CateringService& catering) {
    return Stat(PerDay(BuildableStatExtensions::GetCateringProductionLocalized(catering).Minimum) +
                    Tag(TextIconSheet::Catering),
                &AtlasIcons::_cateringProduction);
}

Ptr<RewardContentStatViewModel> CreateCateringCapacityStatItem(const CateringService& catering) {
    return Stat(BuildableStatExtensions::GetCateringCapacityLocalized(catering).Minimum + Tag(TextIconSheet::Catering),
                &AtlasIcons::_cateringCapacity);
}

Ptr<RewardContentStatViewModel> CreateContractCapacityStatItem(const AdministrativeBuildingInfo& info) {
    return Stat(FirstLevel(info.GetContractsToGenerateInfo()), &AtlasIcons::_contractCapacity);
}

Ptr<RewardContentStatViewModel> CreateContractRefreshTimeStatItem(const AdministrativeBuildingInfo& info) {
    return Stat(FirstLevel(info.GetContractRefreshInfo()), &AtlasIcons::_contractRefreshTime);
}

Ptr<RewardContentStatViewModel> CreateContractLimitStatItem(const AdministrativeBuildingInfo& info) {
    return Stat(FirstLevel(info.ContractsToSignInfo()), &AtlasIcons::_contractSignLimit);
}

// The sprite stands inside the text and the icon beside it, and they vary separately: cabin
// cleaning and the fuel station share the generic truck in the text but differ in the icon.
Ptr<RewardContentStatViewModel> CreateTrucksStatItem(const ServiceEquipment& building, int sprite, Icon icon) {
    return Stat(ToText(building.MaxTrucks()) + Tag(sprite), icon);
}

// The figures of each kind.

void AddPaxSpeedStat(const EquipmentWithQueue& equipment, Stats& list) {
    list.push_back(CreatePaxSpeedStatItem(equipment));
}

void AddSeatPackageStat(const SeatPackage& seats, Stats& list) {
    // The figure is the number of entries in the package's seat list.
    list.push_back(Stat(ToText(static_cast<int>(seats.Seats().size())), &AtlasIcons::_paxSeat));
}

void AddGeneralAviationRampStats(Stats& list) {
    // No ramp is passed in, because the figures come from one shared info and are the same for
    // every general aviation ramp. The info must be loaded by now, as it is dereferenced at once.
    const GeneralAviationInfo& info = *AircraftConfigData::GetGeneralAviationInfo();
    list.push_back(CreateDailyAirTrafficStatItem(info));
    list.push_back(CreateTakeOffRevenueStatItem(info));
    list.push_back(CreateParkingRevenueStatItem(info));
}

void AddRampStats(const Ramp& ramp, Stats& list) {
    list.push_back(
        Stat(PerDay(BuildableStatExtensions::GetMaxFlightCountLocalized(ramp)) + Tag(TextIconSheet::Aircraft),
             &AtlasIcons::_takeOffTraffic));
}

void AddShopStats(const Shop& shop, Stats& list) {
    // The order of the additions is the order of the lines in the tooltip: speed, income per
    // passenger, rent.
    AddPaxSpeedStat(shop, list);
    list.push_back(CreatePaxIncomeStatItem(shop));
    list.push_back(CreateRentRevenueStatItem(shop));
}

void AddVehicleDepotStats(const VehicleDepot& depot, Stats& list) {
    list.push_back(Stat(ToText(depot.MaxParkingSlotCount()), &AtlasIcons::_parkingSlot));
}

void AddInspectionBuildingStats(const InspectionBuilding& building, Stats& list) {
    list.push_back(CreateTrucksStatItem(building, TextIconSheet::InspectionCar, &AtlasIcons::_carMax));
}

void AddCabinCleaningBuildingStats(const CabinCleaningBuilding& building, Stats& list) {
    list.push_back(CreateTrucksStatItem(building, TextIconSheet::GenericTruck, &AtlasIcons::_carMax));
}

void AddFuelDepotStats(const FuelDepot& depot, Stats& list) {
    // A cast to a reference throws std::bad_cast on a mismatch, so a fuel depot must carry an
    // EngineFuelDepotInfo.
    const auto& info = dynamic_cast<const EngineFuelDepotInfo&>(depot.Info());
    list.push_back(CreateFuelCapacityStatItem(info));
    list.push_back(CreateFuelRangeStatItem(info));
}

void AddFuelStationStats(const FuelStation& station, Stats& list) {
    // The income from one drop of fuel is the contract's price factor times the price per drop,
    // rounded to a whole number with halves going to the even neighbour: 2.5 becomes 2 and 3.5
    // becomes 4. The product is narrowed to float before it is rounded, so a change of type here
    // can alter results that lie very near a half.
    const double income = RoundHalfToEven(
        static_cast<float>(ContractGeneration::Config().RefuelPriceFactor() * FuelService::FuelPricePerDrop()));
    list.push_back(
        Stat(fmt::format("+{}{}/{}", ToText(ToInt64(income)), Tag(TextIconSheet::Dollar), Tag(TextIconSheet::Fuel)),
             &AtlasIcons::_fuelDropIncome));
    list.push_back(CreateTrucksStatItem(station, TextIconSheet::GenericTruck, &AtlasIcons::_fuelTruck));
}

void AddCateringBuildingStats(const CateringBuilding& kitchen, Stats& list) {
    // Production and capacity belong to the service and are left out when the building's service
    // is of another kind; the truck count comes from the building and is added in either case.
    if (const auto catering = kitchen.GetService().As<CateringService>()) {
        list.push_back(CreateCateringProductionStatItem(*catering));
        list.push_back(CreateCateringCapacityStatItem(*catering));
    }
    list.push_back(CreateTrucksStatItem(kitchen, TextIconSheet::GenericTruck, &AtlasIcons::_cateringTruck));
}

void AddAdministrativeBuildingStats(const AdministrativeBuilding& building, Stats& list) {
    // The building must carry this kind of info, or the cast throws. All three figures below are
    // first level values, so they describe the building before any upgrade.
    const auto& info = dynamic_cast<const AdministrativeBuildingInfo&>(building.Info());
    list.push_back(CreateContractCapacityStatItem(info));
    list.push_back(CreateContractRefreshTimeStatItem(info));
    list.push_back(CreateContractLimitStatItem(info));
}

void AddPaxServiceStats(const PAXService& service, Stats& list) {
    AddPaxSpeedStat(service, list);
    // Hygiene is read from the equipment's info, whereas the speed above is worked out from its
    // twin.
    list.push_back(Stat(ToText(service.Twin().GetEquipmentInfo().HygieneValue()), &AtlasIcons::_hygiene));
}

}  // namespace

const AtlasIcons& ShopAtlasIcons() {
    return ShopSettings::Icons();
}

Ref<Sprite> GetSprite(const AssetReference<Sprite>& reference) {
    return SpriteLoader::LoadFromSheet(reference);
}

// The first match returns, so a class derived from another one in this chain has to be tested
// before its base. A buildable that matches nothing adds no figure, and its tooltip appears
// without the list.
void AddBuildableStatViewModel(const Buildable& buildable, Stats& list) {
    // Wrapped in a Ref for the type tests Is and As used below.
    const Ref<const Buildable> model = &buildable;
    // These five show only their speed. A class added to this condition must derive from
    // EquipmentWithQueue, or the cast below throws.
    if (model.Is<SecurityGate>() || model.Is<CheckInDesk>() || model.Is<BoardingDesk>() || model.Is<PoliceControl>() ||
        model.Is<BaggageCarousel>())
        return AddPaxSpeedStat(dynamic_cast<const EquipmentWithQueue&>(buildable), list);
    if (const auto seats = model.As<const SeatPackage>()) return AddSeatPackageStat(*seats, list);
    // Tested before Ramp, so that these ramps get their own traffic and revenue figures rather
    // than the maximum flight count.
    if (model.Is<GeneralAviationRamp>()) return AddGeneralAviationRampStats(list);
    if (const auto ramp = model.As<const Ramp>()) return AddRampStats(*ramp, list);
    if (const auto shop = model.As<const Shop>()) return AddShopStats(*shop, list);
    if (const auto depot = model.As<const VehicleDepot>()) return AddVehicleDepotStats(*depot, list);
    if (const auto inspection = model.As<const InspectionBuilding>())
        return AddInspectionBuildingStats(*inspection, list);
    if (const auto cleaning = model.As<const CabinCleaningBuilding>())
        return AddCabinCleaningBuildingStats(*cleaning, list);
    if (const auto fuel = model.As<const FuelDepot>()) return AddFuelDepotStats(*fuel, list);
    if (const auto station = model.As<const FuelStation>()) return AddFuelStationStats(*station, list);
    if (const auto kitchen = model.As<const CateringBuilding>()) return AddCateringBuildingStats(*kitchen, list);
    if (const auto office = model.As<const AdministrativeBuilding>())
        return AddAdministrativeBuildingStats(*office, list);
    if (const auto service = model.As<const PAXService>()) return AddPaxServiceStats(*service, list);
}

namespace {

// The part that both kinds of tooltip share; the callers differ in the title, the colour and the
// redirect. A missing title or description becomes an empty one, so the view has no absent value
// to handle.
Ptr<RewardContentTooltipViewModel> Tooltip(const IRewardContentDisplay& display, const RewardContentBase& content,
                                           std::optional<std::string> title, Color color, Action redirect) {
    auto tooltip = Make<RewardContentTooltipViewModel>();
    tooltip->Title = std::move(title).value_or("");
    tooltip->Description = display.GetTooltipDescription(content).value_or(LocalizedString());
    tooltip->Color = color;
    tooltip->Image = display.GetCategoryTypeIcon(content);
    tooltip->RewardContentStatList = GetRewardItemStatViewModelList(content);
    // The redirect is stored whatever this flag says, so a view must read the flag to know whether
    // to offer it.
    tooltip->HasRedirectAction = display.HasRedirectAction();
    tooltip->RedirectAction = std::move(redirect);
    return tooltip;
}

}  // namespace

Ptr<RewardContentTooltipViewModel> GetOfferContentTooltipViewModel(const ShopOffer& offer,
                                                                   const ShopOfferContent& content) {
    const IShopOfferContentDisplay* display = ShopOfferContentExtensions::GetShopOfferContentDisplay(content.Type());
    // A content type without a display has no tooltip, so callers must be ready for an empty
    // result.
    if (!display) return {};
    // The content is copied into the redirect, which runs long after this call has returned. The
    // display is held as a bare pointer and must outlive the tooltip.
    return Tooltip(*display, content, display->GetShopTitle(content, true),
                   ShopOfferExtensions::PromotionTextColor(offer, content), [display, content] {
                       // Closing comes first, so that a tooltip opened by the redirect is not the
                       // one closed here.
                       TooltipManager::Instance().CloseActive();
                       display->RedirectAction(content);
                   });
}

Ptr<RewardContentTooltipViewModel> GetRewardContentTooltipViewModel(const RewardContentBase& content) {
    const IRewardContentDisplay* display = RewardUtils::GetRewardContentDisplay(content.GetRewardType());
    if (!display) return {};
    // The parameter is a reference to a base class that may be gone when the redirect runs, so the
    // id, amount and type are copied into a content of the redirect's own.
    const RewardContent own(content.Id, content.Amount, content.GetRewardType());
    return Tooltip(*display, content, display->GetTitle(content, true), Color::White(), [display, own] {
        TooltipManager::Instance().CloseActive();
        display->RedirectAction(own);
    });
}

// Every path returns a list, which stays empty for a reward that is not a buildable, for an
// unknown id and for a configuration without a buildable; OfferStatListView hides its details for
// an empty one.
RewardContentStatList GetRewardItemStatViewModelList(const RewardContentBase& content) {
    auto list = Make<Stats>();
    if (content.GetRewardType() != RewardType::Buildable) return list;
    const Ref<BuildableConfiguration> configuration = GameAssetCache::GetBuildableConfiguration(content.Id);
    // An id without a configuration is logged as an error, while a configuration without a
    // buildable passes silently. The rest of the tooltip is still built in both cases.
    if (!configuration) {
        Logs::Shop.Error().Write("Buildable " + content.Id + " not found when creating tooltip stats");
        return list;
    }
    if (const Ref<Buildable> buildable = configuration->GetBuildable()) AddBuildableStatViewModel(*buildable, *list);
    return list;
}

Ptr<RewardContentStatViewModel> GetRewardContentStatViewModel(std::string text, const Ref<Sprite>& sprite) {
    auto stat = Make<RewardContentStatViewModel>();
    stat->Text = std::move(text);
    stat->Image = sprite;
    return stat;
}

}  // namespace ShopTooltipViewModelFactory

// The subscription lasts from enable to disable, so a view that is switched off and on again
// subscribes afresh and does not bind each model twice.
void OfferStatListView::OnEnable() {
    GetModelObservableNotNull<IRewardContentStatList>(this)
        .Subscribe([this](const auto& model) { BindOfferStatList(model->RewardContentStatList); })
        .AddToOnDisable(this);
}

void OfferStatListView::BindOfferStatList(const RewardContentStatList& list) {
    // With nothing to show, the whole details area is hidden and the holders are left as they are,
    // since they are out of sight with it.
    if (!list || list->empty()) return _detailsValueParent->SetActive(false);
    _detailsValueParent->SetActive(true);
    // Too many figures do not stop the binding: with 4 holders and 6 figures, the first 4 are
    // shown and the error is logged.
    if (list->size() > _offerStatModelList.size()) {
        Logs::Shop.Error().Write("Tooltip shop has more stats than possible model holders! Max size is {0}",
                                 _offerStatModelList.size());
    }
    // The loop runs over the holders, not the figures, to switch off those left from a longer
    // list: when 3 figures are followed by 1, the second and third holders are hidden.
    for (std::size_t i = 0; i < _offerStatModelList.size(); ++i) {
        const bool shown = i < list->size();
        // The model is set before the holder is activated, so a reused holder does not appear with
        // its previous figure.
        if (shown) _offerStatModelList[i]->SetModel((*list)[i]);
        _offerStatModelList[i]->GetSceneObject().SetActive(shown);
    }
}

}  // namespace paxhaven
