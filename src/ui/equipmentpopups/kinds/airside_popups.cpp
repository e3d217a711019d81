/*
 * Fills the popup pages of the airside buildables: ramps, runways, taxiways and general aviation
 * ramps, and of the administrative building. The four pavements share a base whose ShowPavement
 * binds the daily cost and the wear and offers the two common upgrades; each adds its own figures
 * in Initialize. Some figures are worked out once as the page is filled, while those that go
 * through the bindings are read in every frame until the popup is hidden. The taxiway page also
 * carries a folding list of expansions, which is rebuilt from its models at each fold and hands a
 * purchase over to the preview on the apron.
 */
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/generation/contract_generation.h"
#include "airport/apron/apron_config.h"
#include "airport/apron/apron_expansion.h"
#include "airport/apron/expansion_preview.h"
#include "airport/buildables/airside/buildings.h"
#include "airport/buildables/airside/general_aviation_ramp.h"
#include "airport/buildables/airside/pavements.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/equipment.h"
#include "airport/builder/maintenance/equipment_displays.h"
#include "app/config/aircraft/aircraft_flow_info.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airport_data.h"
#include "app/config/settings/progression_settings.h"
#include "app/startup/airport.h"
#include "engine/core/math.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/text/text_builders.h"
#include "foundation/helpers/time/times.h"
#include "foundation/reactive/models/view_model.h"
#include "simulation/core/game_date.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_buildings.h"
#include "simulation/equipment/engine_pavements.h"
#include "ui/equipmentpopups/framework/buildable_popup_info.h"
#include "ui/equipmentpopups/framework/detail_popup_info.h"
#include "ui/equipmentpopups/framework/popup_bindings.h"
#include "ui/equipmentpopups/framework/popup_displays.h"
#include "ui/framework/lists/adapters/typed_adapter.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/framework/lists/holders/view_holder.h"
#include "ui/framework/lists/list_item.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/shell/ui_manager.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

namespace {

using namespace PopupTexts;

// The runway and general aviation pages share this wording; the ramp page has a key of its own.
std::string FlightsPerDay(int flights) {
    return Localize("Menus/PopupInfos/Ramp/FlightsPerDay", {{"#FLIGHTS", std::to_string(flights)}});
}

/// What aircraft roll on: its cost, its repair, and the two upgrades against wear.
class PavementPopupInfo : public DetailPopupInfoBase {
    REFLECTED(PavementPopupInfo, DetailPopupInfoBase);

protected:
    // To be called from Initialize, when the buildable is set. The buildable must be an Equipment
    // that can wear out, or the repair display refuses it.
    void ShowPavement(const EnginePavement& pavement) {
        const auto equipment = _buildable.As<Equipment>();
        _bindings.ShowDailyCost(_equipmentCostDisplay, equipment);
        // Makes the repair button ask first. It has to be set before the first UpdateWearInfo,
        // which restores the normal view only in that mode.
        _equipmentRepairDisplay->Initialize(false);
        _equipmentRepairDisplay->SetRepairAction(equipment);
        // Runs once at binding, which gives the display its first figures, and then only when the
        // wear has moved. A change of wear while the question is open also takes the question
        // back.
        _bindings.Watch([equipment] { return equipment->WearPercentage(); },
                        [this, equipment] { _equipmentRepairDisplay->UpdateWearInfo(equipment); });
        CreateUpgrade(*pavement.Asphalt());
        CreateUpgrade(*pavement.WearReduction());
    }

private:
    Ref<EquipmentCostDisplay> _equipmentCostDisplay;
    Ref<EquipmentRepairDisplay> _equipmentRepairDisplay;
};

// REFLECTED names PavementPopupInfo as the base, passing over the DetailPopupInfo template that
// stands between the two and supplies Shows and Shown.
class RampPopupInfo final : public DetailPopupInfo<Ramp, PavementPopupInfo> {
    REFLECTED(RampPopupInfo, PavementPopupInfo);

    void Initialize() override {
        ShowPavement(Shown()->Twin());
        Header().IdSelector().Initialize(Shown(), [this] { Header().UpdateHeaderTitle(); });
        const HaulType haul = Shown()->RampHaul();
        // Rests on the numeric values of HaulType: one of value 1 gives 6 flights and one of value
        // 2 gives 4. General aviation is set apart with 0. Reordering the enum or adding to it
        // changes these figures.
        const int flights = haul == HaulType::GeneralAviation ? 0 : 8 - 2 * static_cast<int>(haul);
        _flightsPerDay->SetText(
            Localize("Menus/PopupInfos/Ramp/General/FlightsPerDay", {{"#FLIGHTS", std::to_string(flights)}}));
        // Its desk is built in the terminal, whose catalogue is out of sight from here.
        _missingDesk->SetActive(Shown()->IsActive() && !Shown()->IsOperative());
    }

    Ref<Text> _flightsPerDay;
    Ref<SceneObject> _missingDesk;
};

/// The name of the ramp above it, painted on the ground or on its gate's board, from the start of its works on.
class RampReactiveText final : public Behaviour {
    REFLECTED(RampReactiveText, Behaviour);

    void OnStart() override {
        // Looked up once, so the text must already sit below its ramp when it starts.
        const Ref<Ramp> ramp = GetComponentInParent<Ramp>();
        // A number of 0 or less stands for a ramp without a name yet and leaves the text blank.
        ramp->RampID()
            .Subscribe([this, ramp](int number) { GetComponent<Text>()->SetText(number > 0 ? ramp->RampName() : ""); })
            .AddTo(this);
    }
};

// Adds the haul upgrade and the day's flights to the common pavement page.
class RunwayPopupInfo final : public DetailPopupInfo<Runway, PavementPopupInfo> {
    REFLECTED(RunwayPopupInfo, PavementPopupInfo);

    void Initialize() override {
        CreateUpgrade(*Shown()->Twin().HaulTypeCompatibility());
        ShowPavement(Shown()->Twin());
        // Whole-number division gives every moment of one game day the same number. With 86,400
        // seconds in a day, 90,000 and 170,000 both fall on day 1, and 172,800 begins day 2.
        const auto dayOf = [](std::int64_t time) { return time / Times::OneDayInSeconds; };
        int flights = 0;
        // Goes through the plans of all the ramps, so the figure is for the whole airport. A
        // flight counts by its theoretical landing time, whether that is still ahead today or
        // already past.
        for (const Ptr<EngineRamp>& ramp : SimulationEngine::Data().EngineRamps) {
            for (const Ptr<CommercialFlight>& flight : ramp->Planning.Flights())
                flights += dayOf(flight->TheoreticalLandingStartTime) == dayOf(GameDate::Now()) ? 1 : 0;
        }
        _dailyFlightsPlanned->SetText(FlightsPerDay(flights));
    }

    Ref<Text> _dailyFlightsPlanned;
};

// Shows the figures of one ramp beside those of all such ramps together.
class GeneralAviationRampPopupInfo final : public DetailPopupInfo<GeneralAviationRamp, PavementPopupInfo> {
    REFLECTED(GeneralAviationRampPopupInfo, PavementPopupInfo);

    void Initialize() override {
        ShowPavement(Shown()->Twin());
        // Depends on the general aviation settings alone and not on this ramp, which is why it can
        // be multiplied by the number of ramps below.
        const int flights = GetFlightsPerDay();
        const int ramps = GameEngine::BuildableManager().All<GeneralAviationRamp>().Count();
        const int payment = _generalAviation->PaymentPerTakeOff();
        _flightsPerDay->SetText(FlightsPerDay(flights));
        _flightsRevenue->SetText(Utils::DisplayDollarValue(payment) + " /" + IconTag(TextIconSheet::Flight));
        _totalGARamps->SetText(std::to_string(ramps));
        _airportFlightsPerDay->SetText(FlightsPerDay(flights * ramps));
        // With a payment of 100, 3 ramps and 24 flights each, the day brings 7,200.
        _airportGADailyRevenue->SetText(Localize("Menus/PopupInfos/RampGA/General/DailyRevenue",
                                                 {{"#REVENUE", Utils::DisplayDollarValue(payment * ramps * flights)}}));
    }

    // The flights that fit in a day when each takes an average stay plus an average gap. One model
    // parked for 2,400 to 3,600 seconds averages 3,000; gaps of 300 to 900 average 600; 86,400 /
    // 3,600 gives 24.
    int GetFlightsPerDay() const {
        const auto& models = _generalAviation->GeneralAviationAircraftModels();
        // Without models the average stay would be 0 divided by 0.
        if (models.empty()) return 0;
        double parking = 0;
        // Every model weighs the same in the average. Halving by 2.0 keeps the half seconds that
        // whole-number division would drop.
        for (const auto& entry : models)
            parking +=
                (entry.GetAircraftModel()->ParkingMinDuration() + entry.GetAircraftModel()->ParkingMaxDuration()) / 2.0;
        const double gap = (_generalAviation->MinDelta() + _generalAviation->MaxDelta()) / 2.0;
        return RoundToInt(Times::OneDayInSeconds / (gap + parking / static_cast<double>(models.size())));
    }

    Ref<GeneralAviationInfo> _generalAviation;
    Ref<Text> _flightsPerDay, _flightsRevenue, _totalGARamps, _airportFlightsPerDay, _airportGADailyRevenue;
};

// The values serve as the view type numbers by which the adapter finds a row's template.
enum class TaxiwayExpansionViewTypes : std::uint32_t { Title, Details };

// What both kinds of row have in common. The defaulted comparison covers the base classes as well
// as the id.
struct ExpansionRow : ViewModel, IViewType, IStableId, IButtonAction {
    std::string StableId() const override { return id; }
    bool operator==(const ExpansionRow&) const = default;
    std::string id;
};

struct TitleViewModel final : ExpansionRow, ITitle, IImageColor, IFoldElement, IAudioFoldable {
    VIEW_MODEL(TitleViewModel);
    std::uint32_t GetViewType() const override { return static_cast<std::uint32_t>(TaxiwayExpansionViewTypes::Title); }
};

struct DetailsViewModel final : ExpansionRow, IDescription, IButtonInteractable, IText, ITextColor {
    VIEW_MODEL(DetailsViewModel);
    std::uint32_t GetViewType() const override {
        return static_cast<std::uint32_t>(TaxiwayExpansionViewTypes::Details);
    }
};

/// The taxiways that may be built next, and those that were. A title unfolds to its description and its button.
class TaxiwayExpansionAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(TaxiwayExpansionAdapter, MultipleViewTypeAdapter);

public:
    // Starts afresh each time the page is filled, so every title is folded again and expansions
    // unlocked since then are taken in.
    void Initialize() {
        _expansionModels.clear();
        for (const ApronExpansionData& expansion : Config().Expansions) {
            // The size before the push is the position the model is about to take, and its toggle
            // finds it again by that number.
            if (IsListed(expansion)) _expansionModels.push_back(ModelOf(expansion, _expansionModels.size()));
        }
        _emptyHint->SetActive(_expansionModels.empty());
        OnDataChanged();
    }

private:
    /// What its rows show that does not change while the list is up is made once, so that a row rebuilt as it was
    /// equals the one on show, which is then left alone.
    struct TaxiwayExpansionModel {
        // Points into the apron configuration's own list, which must stay in place as long as the
        // rows are up.
        const ApronExpansionData* ExpansionData;
        bool IsOpen = false;
        LocalizedString Name, Description;
        Action ToggleOpen, BuyExpansion;
    };

    // Makes both actions once per model, so that rebuilt rows carry the same ones.
    TaxiwayExpansionModel ModelOf(const ApronExpansionData& expansion, std::size_t index) {
        const EquipmentExpansionInfo& info = *expansion.EquipmentExpansion;
        return {.ExpansionData = &expansion,
                .Name = LocalizedString::FromKey(info.NameKey()),
                .Description = LocalizedString::FromKey(info.DescriptionKey()),
                .ToggleOpen =
                    [this, index] {
                        // Goes by index because the vector may move its models while it grows,
                        // which would leave a captured pointer or reference dangling.
                        _expansionModels[index].IsOpen = !_expansionModels[index].IsOpen;
                        OnDataChanged();
                    },
                .BuyExpansion =
                    [info = expansion.EquipmentExpansion] {
                        // The popup goes first, so that the preview is not covered by it. The
                        // action holds the expansion's info itself and nothing of the adapter, and
                        // so does not depend on the list.
                        UIManager::Instance()->CloseBuildableInformationPopup();
                        TaxiwayExpansionPreview::Instance()->ShowExpansionPreview(Config(), *info);
                    }};
    }

    static const ApronConfig& Config() { return *Airport::Current()->GetApronConfig(); }

    // Expansions already built are listed too, and DetailsOf marks them. Without a runway nothing
    // is listed; otherwise the first runway must take the needed haul type and every required
    // expansion must be unlocked. An expansion that requires none passes that last test.
    static bool IsListed(const ApronExpansionData& expansion) {
        const auto& runways = GameEngine::BuildableManager().All<Runway>();
        if (!expansion.EquipmentExpansion || runways.IsEmpty()) return false;
        return runways[0]->IsHaulEligible(expansion.EquipmentExpansion->RequiredRunwayHaulType()) &&
               std::ranges::all_of(expansion.EquipmentExpansion->RequiredExpansions(), [](const std::string& needed) {
                   return UnlockedExpansionRetriever::ExpansionIsUnlocked(Config(), needed);
               });
    }

    bool HasStableIds() const override { return true; }
    // The empty rows are made only to ask for their view types, which keeps this map in step with
    // what the real rows answer.
    TemplateMap GetViewHolderByType() const override {
        return {{TitleViewModel().GetViewType(), _expansionTitle},
                {DetailsViewModel().GetViewType(), _expansionDetails}};
    }

    // Flattens the models into rows. With A open and B folded the list is A's title, A's details,
    // B's title.
    void OnDataChanged() {
        std::vector<ViewTypeItem> rows;
        for (const TaxiwayExpansionModel& model : _expansionModels) {
            rows.emplace_back(TitleOf(model));
            if (model.IsOpen) rows.emplace_back(DetailsOf(model));
        }
        ReplaceImmediate(rows);
    }

    /// The title and the details of one expansion share it, told apart by their view types.
    static std::string RowIdOf(const ApronExpansionData& expansion) {
        // Scene object names must therefore differ between expansions, or rows of the same type
        // would share an id.
        return expansion.Expansion->GetSceneObject().Name();
    }

    Ptr<TitleViewModel> TitleOf(const TaxiwayExpansionModel& model) const {
        const auto row = Make<TitleViewModel>();
        row->id = RowIdOf(*model.ExpansionData);
        row->Title = model.Name;
        // Colour, fold and expansion all come from the one IsOpen flag, so they cannot disagree.
        row->Color = model.IsOpen ? _openIconColor : _closedIconColor;
        row->IsFolded = !model.IsOpen;
        row->Expanded = model.IsOpen;
        row->ButtonAction = model.ToggleOpen;
        return row;
    }

    Ptr<DetailsViewModel> DetailsOf(const TaxiwayExpansionModel& model) const {
        const ApronExpansionData& expansion = *model.ExpansionData;
        // Asked again at every rebuild, unlike the name and the description, which were settled in
        // ModelOf.
        const bool isBuilt = UnlockedExpansionRetriever::ExpansionIsUnlocked(Config(), expansion.Identifier);
        const auto row = Make<DetailsViewModel>();
        row->id = RowIdOf(expansion);
        row->Description = model.Description;
        // A built expansion keeps its button as a label that cannot be tapped.
        row->ButtonInteractable = !isBuilt;
        row->Text = Localize(isBuilt ? "Menus/PopupInfos/Taxiway/Expansion/Built"
                                     : "Menus/PopupInfos/Taxiway/Expansion/BuildIt");
        row->TextColor = isBuilt ? _alreadyBuiltTextColor : Color{1, 1, 1, 1};
        row->ButtonAction = model.BuyExpansion;
        return row;
    }

    Color _closedIconColor, _openIconColor, _alreadyBuiltTextColor;
    Ref<ViewHolder> _expansionTitle, _expansionDetails;
    Ref<SceneObject> _emptyHint;
    // Must keep its order and size while the list is up, since the toggles hold positions in it.
    std::vector<TaxiwayExpansionModel> _expansionModels;
};

// Adds the road markings upgrade and the list of expansions to the pavement page.
class TaxiwayPopupInfo final : public DetailPopupInfo<Taxiway, PavementPopupInfo> {
    REFLECTED(TaxiwayPopupInfo, PavementPopupInfo);

    void Initialize() override {
        ShowPavement(Shown()->Twin());
        CreateUpgrade(*Shown()->Twin().RoadMarkings());
        // The adapter is filled anew with every showing, as it binds nothing that would follow
        // later unlocks.
        _adapter->Initialize();
    }

    Ref<TaxiwayExpansionAdapter> _adapter;
};

// Not a pavement, so it has no wear or repair and binds its daily cost itself.
class AdministrativeBuildingPopupInfo final : public DetailPopupInfo<AdministrativeBuilding> {
    REFLECTED(AdministrativeBuildingPopupInfo, DetailPopupInfoBase);

    void Initialize() override {
        const EngineAdministrativeBuilding& office = Shown()->Twin();
        _bindings.ShowDailyCost(_equipmentCostDisplay, Shown());
        CreateUpgrade(*office.EngineGenerateContractUpgrade());
        CreateUpgrade(*office.EngineContractRefreshUpgrade());
        CreateUpgrade(*office.EngineContractSignLimitUpgrade());
        // Kept with the other bindings, so it ends when the page is hidden. This upgrade alone
        // refreshes the header's miniature.
        _bindings.Keep(
            office.EngineGenerateContractUpgrade()->OnUpgraded().Subscribe([this] { Header().UpdateMiniature(); }));

        _bindings.Show(_contractCapacity,
                       [] { return std::to_string(ContractGeneration::Instance()->ContractsToGenerate()); });
        // The remaining time is read in every frame, but the label is written only when the
        // formatted text differs.
        _bindings.Show(_contractRefreshTime, [] {
            return Utils::ToSmartTimeDisplay(ContractGeneration::Instance()->NextRefreshRemainingTime());
        });
        // Signed contracts against the limit, such as 3/5. Both are read together, so a signing or
        // a raised limit shows without an event of its own.
        _bindings.Show(_contractsSignLimit, [] {
            const PlayerContractManager& contracts = PlayerContractManager::Instance();
            return fmt::format("{}/{}", contracts.SignedActiveContractsAmount(), contracts.SignedContractsLimit());
        });
    }

    Ref<EquipmentCostDisplay> _equipmentCostDisplay;
    Ref<Text> _contractCapacity, _contractRefreshTime, _contractsSignLimit;
};

REFLECT(PavementPopupInfo, _equipmentCostDisplay, _equipmentRepairDisplay);
REFLECT(RampPopupInfo, _flightsPerDay, _missingDesk);
REFLECT(RampReactiveText);
REFLECT(RunwayPopupInfo, _dailyFlightsPlanned);
REFLECT(GeneralAviationRampPopupInfo, _generalAviation, _flightsPerDay, _flightsRevenue, _totalGARamps,
        _airportFlightsPerDay, _airportGADailyRevenue);
REFLECT(TaxiwayExpansionAdapter, _closedIconColor, _openIconColor, _alreadyBuiltTextColor, _expansionTitle,
        _expansionDetails, _emptyHint);
REFLECT(TaxiwayPopupInfo, _adapter);
REFLECT(AdministrativeBuildingPopupInfo, _equipmentCostDisplay, _contractCapacity, _contractRefreshTime,
        _contractsSignLimit);

}  // namespace

}  // namespace paxhaven
