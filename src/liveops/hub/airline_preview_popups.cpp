/*
 * Builds the two popups that preview an airport's airlines, one for a locked airport and one for
 * an unlocked one. A card's button puts a new model into a property shared by all parts of that
 * popup; the opener hears it and opens the screen, the title and the popup take it up, and a null
 * model closes the popup again. The outer adapter waits for the preview configuration and then
 * builds its sections from the selected airport, and the airlines section hands its entries to an
 * inner adapter once that is ready. The namespace AirlinesPreview holds the counting and the
 * choices both draw on.
 */
#include "liveops/hub/airline_preview_popups.h"

#include <algorithm>

#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/flight_destination.h"
#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "engine/core/statics.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/models/model_holder.h"
#include "liveops/events/live_event_manager.h"
#include "liveops/hub/planet_hub.h"
#include "liveops/hub/preview/airport_preview.h"
#include "save/rows/objective_rows.h"
#include "save/tables/inventory_table.h"
#include "save/tables/objective_tables.h"
#include "ui/framework/binding/selector.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

SELECTOR(StringSelector, ILockedPopupAircraftModelsCount, AircraftModelsCount);
SELECTOR(StringSelector, ILockedPopupAircraftModelsSHAmount, SHAmount);
SELECTOR(StringSelector, ILockedPopupAircraftModelsMHAmount, MHAmount);
SELECTOR(StringSelector, ILockedPopupAircraftModelsLHAmount, LHAmount);
SELECTOR(BoolSelector, ILockedPopupAircraftModelsSHEventSprite, SHEventSprite);
SELECTOR(BoolSelector, ILockedPopupAircraftModelsMHEventSprite, MHEventSprite);
SELECTOR(BoolSelector, ILockedPopupAircraftModelsLHEventSprite, LHEventSprite);
SELECTOR(StringSelector, ILockedPopupImageUrl, ImageUrl);
SELECTOR(StringSelector, ILockedPopupAirlinesCount, AirlinesCount);
SELECTOR(SpriteSelector, ILockedPopupAirlinesAirlineSprite, AirlineSprite);
SELECTOR(BoolSelector, ILockedPopupAirlinesAirlineHasEvent, AirlineHasEvent);
SELECTOR(StringSelector, IUnlockedPopupAircraftModelsCount, AircraftModelsCount);
SELECTOR(StringSelector, IUnlockedPopupAircraftModelsSHAmount, SHAmount);
SELECTOR(StringSelector, IUnlockedPopupAircraftModelsMHAmount, MHAmount);
SELECTOR(StringSelector, IUnlockedPopupAircraftModelsLHAmount, LHAmount);
SELECTOR(BoolSelector, IUnlockedPopupAircraftModelsSHEventSprite, SHEventSprite);
SELECTOR(BoolSelector, IUnlockedPopupAircraftModelsMHEventSprite, MHEventSprite);
SELECTOR(BoolSelector, IUnlockedPopupAircraftModelsLHEventSprite, LHEventSprite);
SELECTOR(StringSelector, IUnlockedPopupAirlinesCount, AirlinesCount);
SELECTOR(SpriteSelector, IUnlockedPopupAirlinesAirlineSprite, AirlineSprite);
SELECTOR(BoolSelector, IUnlockedPopupAirlinesAirlineHasEvent, AirlineHasEvent);
SELECTOR(ColorSelector, IUnlockedPopupAirlinesAirlineColor, AirlineColor);
SELECTOR(StringSelector, IUnlockedPopupAirlinesAirlineRelationship, AirlineRelationship);

REFLECT(PlanetHubAirlinesPreviewLockedPopupAdapter, _config, _selectedAirport, _aircraftModelsTemplate,
        _airportImageTemplate, _airlinesTemplate);
REFLECT(PlanetHubAirlinesPreviewLockedPopup, _adapter);
REFLECT(PlanetHubAirlinesPreviewLockedPopupAirlinesAdapter, OPTIONAL(_selectedAirport));
REFLECT(PlanetHubAirlinesPreviewLockedPopupAirlines, _adapter);
REFLECT(PlanetHubAirlinesPreviewLockedPopupCloseButton);
REFLECT(PlanetHubAirlinesPreviewLockedPopupListener);
REFLECT(PlanetHubAirlinesPreviewLockedPopupOpener, _screenElement);
REFLECT(PlanetHubAirlinesPreviewLockedPopupTitle);
REFLECT(PlanetHubAirlinesPreviewUnlockedPopupAdapter, _config, _selectedAirport, _aircraftModelsTemplate,
        _airlinesTemplate);
REFLECT(PlanetHubAirlinesPreviewUnlockedPopup, _adapter);
REFLECT(PlanetHubAirlinesPreviewUnlockedPopupAirlinesAdapter, OPTIONAL(_selectedAirport), _lockedTemplate,
        _lockedEventTemplate, _readyTemplate, _unlockedTemplate);
REFLECT(PlanetHubAirlinesPreviewUnlockedPopupAirlines, _adapter);
REFLECT(PlanetHubAirlinesPreviewUnlockedPopupCloseButton);
REFLECT(PlanetHubAirlinesPreviewUnlockedPopupListener);
REFLECT(PlanetHubAirlinesPreviewUnlockedPopupOpener, _screenElement);
REFLECT(PlanetHubAirlinesPreviewUnlockedPopupTitle);
REFLECT(AirportUnlockedAirlinesPreviewView, _selectedAirport);
REFLECT(AirportLockedAirlinesPreviewView, _selectedAirport, METHOD(OnClickAirlinesPreview));

namespace AirlinesPreview {

// Counts pairs of airline and aircraft model, not models: a short-haul model flown by two airlines
// counts 2 in total and 2 in shortHaul. If the inventory has it for one of them, owned and
// ownedShortHaul are 1.
PairCounts CountPairs(const std::vector<Ref<Airline>>& airlines, const std::vector<HaulType>& airportHaulTypes,
                      const std::vector<AircraftItemSave>& inventory) {
    PairCounts counts;
    for (const Ref<Airline>& airline : airlines) {
        for (const CommercialAircraftModelProbability& entry : airline->AircraftModelProbabilities()) {
            const Ref<AircraftModel>& model = entry.GetAircraftModel();
            // A pair counts only if its model exists and its haul is one that the airport handles.
            if (!model || !(std::ranges::find(airportHaulTypes, model->GetHaulType()) != airportHaulTypes.end()))
                continue;
            // Both ids must match, as the same model owned in another airline's colours is another
            // pair. Several aircraft of one pair still count once, since any_of gives a bool.
            const bool owned = std::ranges::any_of(inventory, [&](const AircraftItemSave& row) {
                return row.AircraftModelId == model->Id() && row.AirlineId == airline->Id();
            });
            ++counts.total;
            // Adds 1 for true and 0 for false, so owned cannot exceed total; the same holds for
            // each haul below.
            counts.owned += owned;
            // A haul other than these three counts in the totals only, which have no line of their own for it.
            switch (model->GetHaulType()) {
                case HaulType::ShortHaul: ++counts.shortHaul, counts.ownedShortHaul += owned; break;
                case HaulType::MediumHaul: ++counts.mediumHaul, counts.ownedMediumHaul += owned; break;
                case HaulType::LongHaul: ++counts.longHaul, counts.ownedLongHaul += owned; break;
                default: break;
            }
        }
    }
    return counts;
}

// Picks the entry type for an airline that is still locked. With two rows for the airline, one
// completed and one not, the result is Locked, or LockedEvent if an event brings it; with both
// completed it is ReadyToUnlock.
std::uint32_t LockedAirlineViewType(const std::string& airlineId, const std::vector<AirlineObjectiveRow>& objectives,
                                    bool hasEvent) {
    // allCompleted starts as true and would stay so for an airline without a single row. `any`
    // keeps such an airline from passing as ready.
    bool any = false, allCompleted = true;
    for (const AirlineObjectiveRow& row : objectives) {
        if (row.AirlineId != airlineId) continue;
        any = true;
        allCompleted = allCompleted && row.Completed;
    }
    // Being ready goes before the event: an event airline with its objectives done is shown as
    // ready too.
    if (any && allCompleted) return PlanetHubAirlinesPreviewUnlockedPopupAirlinesAdapter::ReadyToUnlock;
    return hasEvent ? PlanetHubAirlinesPreviewUnlockedPopupAirlinesAdapter::LockedEvent
                    : PlanetHubAirlinesPreviewUnlockedPopupAirlinesAdapter::Locked;
}

std::string ScreenshotUrl(const AirportData& airport, int index) {
    // The index counts from 0 and the file names from 1, so index 0 gives screenshot_1.png.
    return AirportPreviewUrl(airport, fmt::format("screenshot_{}.png", index + 1));
}

}  // namespace AirlinesPreview

namespace {

// One property for each model type, made at the first call. The locked and the unlocked popup
// therefore have separate states, and setting one leaves the other alone.
template <class Model>
ReactiveProperty<Ptr<Model>>& Current() {
    static Static<ReactiveProperty<Ptr<Model>>> model;
    return *model;
}

// `events` holds airline ids, those that the airport has because of an event, and not the ids of
// events.
bool HasEvent(const std::vector<std::string>& events, const Airline& airline) {
    return std::ranges::find(events, airline.Id()) != events.end();
}

std::string Title(const AirportData& airport) {
    return fmt::format("{} - {}", airport.Location()->IATA(), airport.DisplayedName());
}

/// Waits for the first configuration of the previews, then fills the adapter once. The adapter holds the wait in
/// `slot`, so that it ends with the adapter, and a later model replaces a wait that has not ended.
template <class Adapter>
void InitializeOnceConfigured(Adapter& adapter, RemoteConfigAirportPreviewData& config, Subscription& slot) {
    // Initialize gets no model, so it shows the airport that is selected when the configuration
    // arrives, which may be later than the refresh.
    config.RetrieveConfig();
    slot = config.Config()
               .Where([](const std::optional<RemoteConfigAirportPreview>& value) { return value.has_value(); })
               .TakeFirst()
               .Subscribe([&adapter] { adapter.Initialize(); });
}

}  // namespace

// The locked popup

ReadOnlyReactiveProperty<Ptr<PlanetHubAirlinesPreviewLockedPopupModel>>
PlanetHubAirlinesPreviewLockedPopup::CurrentModel() {
    return Current<PlanetHubAirlinesPreviewLockedPopupModel>();
}

// The one way to open and close: a model makes the opener open the screen, and null makes the
// popup close itself.
void PlanetHubAirlinesPreviewLockedPopup::SetModel(const Ptr<PlanetHubAirlinesPreviewLockedPopupModel>& model) {
    Current<PlanetHubAirlinesPreviewLockedPopupModel>().SetValue(model);
}

void PlanetHubAirlinesPreviewLockedPopup::OnCreate() {
    UIPopup::OnCreate();
    // Made while the model that opened it is being delivered, it hears that one too; each model once.
    CurrentModel()
        .DistinctUntilChanged()
        .Subscribe([this](const Ptr<PlanetHubAirlinesPreviewLockedPopupModel>& model) {
            model ? _adapter->Refresh(model) : Close();
        })
        .AddTo(this);
}

void PlanetHubAirlinesPreviewLockedPopup::OnDestroy() {
    // The popup can also go without its close button. Clearing the model here keeps the property
    // from holding the model of a popup that is gone.
    SetModel(nullptr);
    UIPopup::OnDestroy();
}

// The model only signals that there is something to show; the airport comes from _selectedAirport
// in Initialize.
void PlanetHubAirlinesPreviewLockedPopupAdapter::Refresh(const Ptr<PlanetHubAirlinesPreviewLockedPopupModel>&) {
    InitializeOnceConfigured(*this, *_config, _configured);
}

void PlanetHubAirlinesPreviewLockedPopupAdapter::Initialize() {
    const Ref<AirportData> airport = _selectedAirport->Value();
    // Without a selected airport the list stays as it was.
    if (!airport) return;
    // The order here is the order on screen: aircraft models, screenshots, airlines. With an image
    // count of 3 that makes 5 items, and the images ask for indexes 0 to 2.
    std::vector<ViewTypeItem> items{ViewTypeItem(GetAircraftModelsViewModel(*airport))};
    // Config().Value() is read without a check, which holds because Initialize is called only
    // after a configuration has arrived.
    for (int i = 0; i < _config->Config().Value()->ImageCountPerAirport(); ++i)
        items.emplace_back(GetAirportImageViewModel(i));
    items.emplace_back(GetAirlinesViewModel(*airport));
    Replace(std::move(items), ReplacingMode::Override);
}

LockedPopupAircraftModelsViewModel PlanetHubAirlinesPreviewLockedPopupAdapter::GetAircraftModelsViewModel(
    const AirportData& airport) {
    // The inventory is passed as empty, as this popup shows plain totals; the owned counts come
    // out as 0 and are not used.
    const AirlinesPreview::PairCounts counts =
        AirlinesPreview::CountPairs(GameData::GetPlayableAirlinesByAirport(airport.Id()), airport.HaulTypes(), {});
    LockedPopupAircraftModelsViewModel model;
    model.AircraftModelsCount = std::to_string(counts.total);
    model.SHAmount = std::to_string(counts.shortHaul);
    model.MHAmount = std::to_string(counts.mediumHaul);
    model.LHAmount = std::to_string(counts.longHaul);
    return model;
}

LockedPopupAirlinesViewModel PlanetHubAirlinesPreviewLockedPopupAdapter::GetAirlinesViewModel(
    const AirportData& airport) {
    const std::vector<std::string> events = LiveEventManager::Instance()->GetEventAirlinesForAirport(airport.Id());
    LockedPopupAirlinesViewModel model;
    for (const Ref<Airline>& airline :
         PlayerAirlineManager::Instance()->GetAvailableAirportAirlineList(airport.DatabaseId())) {
        LockedPopupAirlinesAirlineViewModel& entry = model.Airlines.emplace_back();
        entry.AirlineSprite = airline->GetLogo();
        entry.AirlineHasEvent = HasEvent(events, *airline);
    }
    // Taken from the list just built, so the number matches the entries shown.
    model.AirlinesCount = std::to_string(model.Airlines.size());
    return model;
}

LockedPopupImageViewModel PlanetHubAirlinesPreviewLockedPopupAdapter::GetAirportImageViewModel(int index) const {
    LockedPopupImageViewModel model;
    // The selection is read again here; with none, ImageUrl keeps its default.
    if (const Ref<AirportData> airport = _selectedAirport->Value())
        model.ImageUrl = AirlinesPreview::ScreenshotUrl(*airport, index);
    return model;
}

PlanetHubAirlinesPreviewLockedPopupAdapter::TemplateMap
PlanetHubAirlinesPreviewLockedPopupAdapter::GetViewHolderByType() const {
    // The keys must cover each view type that Initialize puts into the list, so a new kind of
    // section needs an entry here as well.
    return {{AircraftModels, _aircraftModelsTemplate},
            {AirportImage, _airportImageTemplate},
            {Airlines, _airlinesTemplate}};
}

void PlanetHubAirlinesPreviewLockedPopupAirlinesAdapter::DelayedStart() {
    // The base start comes first: _ready tells the airlines section that Refresh may be called,
    // and that must not be said before the adapter is set up.
    SingleViewTypeAdapter::DelayedStart();
    _ready.SetValue(true);
}

void PlanetHubAirlinesPreviewLockedPopupAirlinesAdapter::Refresh(
    const std::vector<LockedPopupAirlinesAirlineViewModel>& airlines) {
    Replace(airlines, ReplacingMode::Override);
}

void PlanetHubAirlinesPreviewLockedPopupAirlines::OnEnable() {
    // A model can arrive before the inner adapter has started, so each one is held back until
    // Ready turns true. Switch drops the wait for an older model when a newer one comes, so a
    // stale list cannot overwrite the new one. The subscription ends on disable and is made again
    // on enable.
    GetModelObservableNotNull<LockedPopupAirlinesViewModel>(GetSceneObject())
        .Select([this](const Ptr<LockedPopupAirlinesViewModel>& model) {
            return _adapter->Ready().WhereTrue().TakeFirst().Select([model] { return model; });
        })
        .Switch()
        .Subscribe([this](const Ptr<LockedPopupAirlinesViewModel>& model) { _adapter->Refresh(model->Airlines); })
        .AddToOnDisable(this);
}

void PlanetHubAirlinesPreviewLockedPopupCloseButton::OnCreate() {
    // The button does not close the popup directly. It clears the shared model, to which the popup
    // answers with Close, so the property and the screen stay in step.
    GetComponent<Button>()
        ->OnClick()
        .Subscribe([] { PlanetHubAirlinesPreviewLockedPopup::SetModel(nullptr); })
        .AddTo(this);
}

void PlanetHubAirlinesPreviewLockedPopupListener::OnStart() {
    // Null is the signal to close and concerns the popup alone. NotNull filters it out, so
    // OnModelReceived may use its model without a check.
    PlanetHubAirlinesPreviewLockedPopup::CurrentModel()
        .NotNull()
        .Subscribe([this](const Ptr<PlanetHubAirlinesPreviewLockedPopupModel>& model) { OnModelReceived(model); })
        .AddTo(this);
}

void PlanetHubAirlinesPreviewLockedPopupOpener::OnModelReceived(const Ptr<PlanetHubAirlinesPreviewLockedPopupModel>&) {
    _screenElement->Open(ScreenLayer::Popup);
}

void PlanetHubAirlinesPreviewLockedPopupTitle::OnCreate() {
    // OnModelReceived writes through this pointer without a check, so it has to be set before the
    // first model is delivered.
    _text = GetComponent<Text>();
}

void PlanetHubAirlinesPreviewLockedPopupTitle::OnModelReceived(
    const Ptr<PlanetHubAirlinesPreviewLockedPopupModel>& model) {
    // A model may carry no airport, as the cards pass on whatever is selected; the text is then
    // left alone.
    if (model->Airport) _text->SetText(Title(*model->Airport));
}

// The unlocked popup

ReadOnlyReactiveProperty<Ptr<PlanetHubAirlinesPreviewUnlockedPopupModel>>
PlanetHubAirlinesPreviewUnlockedPopup::CurrentModel() {
    return Current<PlanetHubAirlinesPreviewUnlockedPopupModel>();
}

// Works like SetModel of the locked popup, on a property of its own.
void PlanetHubAirlinesPreviewUnlockedPopup::SetModel(const Ptr<PlanetHubAirlinesPreviewUnlockedPopupModel>& model) {
    Current<PlanetHubAirlinesPreviewUnlockedPopupModel>().SetValue(model);
}

void PlanetHubAirlinesPreviewUnlockedPopup::OnCreate() {
    UIPopup::OnCreate();
    // DistinctUntilChanged keeps a model that is delivered twice from filling the adapter twice.
    CurrentModel()
        .DistinctUntilChanged()
        .Subscribe([this](const Ptr<PlanetHubAirlinesPreviewUnlockedPopupModel>& model) {
            model ? _adapter->Refresh(model) : Close();
        })
        .AddTo(this);
}

void PlanetHubAirlinesPreviewUnlockedPopup::OnDestroy() {
    // As in the locked popup, the property must not keep a model whose popup is gone.
    SetModel(nullptr);
    UIPopup::OnDestroy();
}

void PlanetHubAirlinesPreviewUnlockedPopupAdapter::Refresh(const Ptr<PlanetHubAirlinesPreviewUnlockedPopupModel>&) {
    // The unlocked popup shows no screenshot, yet opens with the same configuration as its twin.
    InitializeOnceConfigured(*this, *_config, _configured);
}

void PlanetHubAirlinesPreviewUnlockedPopupAdapter::Initialize() {
    const Ref<AirportData> airport = _selectedAirport->Value();
    if (!airport) return;
    // Two sections and no screenshots, so the configuration is waited for but not read here.
    Replace(std::vector<ViewTypeItem>{ViewTypeItem(GetAircraftModelsViewModel(*airport)),
                                      ViewTypeItem(GetAirlinesViewModel(*airport))},
            ReplacingMode::Override);
}

UnlockedPopupAircraftModelsViewModel PlanetHubAirlinesPreviewUnlockedPopupAdapter::GetAircraftModelsViewModel(
    const AirportData& airport) {
    // Unlike the locked popup, this one goes by the player's own list of airlines for the airport
    // and by the saved inventory, which is what gives the owned counts.
    const AirlinesPreview::PairCounts counts = AirlinesPreview::CountPairs(
        PlayerAirlineManager::Instance()->GetAvailableAirportAirlineList(airport.DatabaseId()), airport.HaulTypes(),
        Saved<InventoryTable>().FetchInventoryContent<AircraftItemSave>());
    // With 3 of 7 pairs owned the text is "3 / 7"; an airport without a haul shows "0 / 0" for it.
    const auto ratio = [](int owned, int total) { return fmt::format("{} / {}", owned, total); };
    UnlockedPopupAircraftModelsViewModel model;
    model.AircraftModelsCount = ratio(counts.owned, counts.total);
    model.SHAmount = ratio(counts.ownedShortHaul, counts.shortHaul);
    model.MHAmount = ratio(counts.ownedMediumHaul, counts.mediumHaul);
    model.LHAmount = ratio(counts.ownedLongHaul, counts.longHaul);
    return model;
}

UnlockedPopupAirlinesViewModel PlanetHubAirlinesPreviewUnlockedPopupAdapter::GetAirlinesViewModel(
    const AirportData& airport) {
    using Inner = PlanetHubAirlinesPreviewUnlockedPopupAirlinesAdapter;
    // The airport has two ids: the player's airlines and the objectives go by the database id, the
    // event airlines by the text id. They are not interchangeable.
    const int id = airport.DatabaseId();
    const Ref<PlayerAirlineManager> manager = PlayerAirlineManager::Instance();
    // Read once for the whole airport, ahead of the loop; LockedAirlineViewType then picks out the
    // rows of each airline.
    const std::vector<AirlineObjectiveRow> objectives =
        Saved<ObjectiveTables>().RequestAirlineUnlockObjectivesFromSaveForAirport(id);
    const std::vector<std::string> events = LiveEventManager::Instance()->GetEventAirlinesForAirport(airport.Id());
    UnlockedPopupAirlinesViewModel model;
    for (const Ref<Airline>& airline : manager->GetAvailableAirportAirlineList(id)) {
        const Ptr<PlayerAirline> player = manager->TryGetAirlinePlayerDataInUnlockedAirport(airline->Id(), id);
        // An airline without player data in this airport is logged and left out, so AirlinesCount,
        // taken at the end, does not include it.
        if (!player) {
            Logs::Airline.Error().Write(
                "There is no airline {} in {}! Ignored airline display in UnlockedPopupAirlinesViewModel",
                airline->Id(), airport.Id());
            continue;
        }
        const bool hasEvent = HasEvent(events, *airline);
        Ptr<UnlockedPopupAirlinesAirlineViewModel> entry;
        // The type of the entry made here decides its look, as the inner adapter picks the
        // template by GetViewType. An unlocked airline also gets its relationship value with a
        // sprite tag behind it, so 40 becomes "40<SPRITE=25>".
        if (player->IsUnlocked().Value()) {
            auto unlocked = Make<UnlockedPopupAirlinesAirlineUnlockedViewModel>();
            unlocked->AirlineRelationship = fmt::format("{}<SPRITE=25>", player->Relationship().Value());
            entry = unlocked;
        } else {
            // The objectives matter only while the airline is locked, so this is not asked for an
            // unlocked one.
            switch (AirlinesPreview::LockedAirlineViewType(airline->Id(), objectives, hasEvent)) {
                case Inner::ReadyToUnlock: entry = Make<UnlockedPopupAirlinesAirlineReadyViewModel>(); break;
                case Inner::LockedEvent: entry = Make<UnlockedPopupAirlinesAirlineLockedEventViewModel>(); break;
                default: entry = Make<UnlockedPopupAirlinesAirlineLockedViewModel>(); break;
            }
        }
        // Set through the common base after the choice, so these fields are filled whichever kind
        // of entry was made.
        entry->AirlineSprite = airline->GetLogo();
        entry->AirlineHasEvent = hasEvent;
        entry->AirlineColor = airline->GetColor();
        model.Airlines.push_back(std::move(entry));
    }
    model.AirlinesCount = std::to_string(model.Airlines.size());
    return model;
}

PlanetHubAirlinesPreviewUnlockedPopupAdapter::TemplateMap
PlanetHubAirlinesPreviewUnlockedPopupAdapter::GetViewHolderByType() const {
    // There is no template for images, in line with Initialize, which adds no such item.
    return {{AircraftModels, _aircraftModelsTemplate}, {Airlines, _airlinesTemplate}};
}

void PlanetHubAirlinesPreviewUnlockedPopupAirlinesAdapter::DelayedStart() {
    // The same order as in the locked adapter: set up first, then report ready.
    MultipleViewTypeAdapter::DelayedStart();
    _ready.SetValue(true);
}

void PlanetHubAirlinesPreviewUnlockedPopupAirlinesAdapter::Refresh(
    const std::vector<Ptr<UnlockedPopupAirlinesAirlineViewModel>>& airlines) {
    // The entries are of several kinds in one list, so each goes in with its own view type beside
    // the model, unlike the locked popup's single type.
    std::vector<ViewTypeItem> items;
    for (const Ptr<UnlockedPopupAirlinesAirlineViewModel>& airline : airlines)
        items.emplace_back(airline->GetViewType(), AnyModel(airline));
    Replace(std::move(items), ReplacingMode::Override);
}

PlanetHubAirlinesPreviewUnlockedPopupAirlinesAdapter::TemplateMap
PlanetHubAirlinesPreviewUnlockedPopupAirlinesAdapter::GetViewHolderByType() const {
    // The four keys are the view types that the entries can report: three for locked airlines, as
    // chosen by LockedAirlineViewType, and one for unlocked ones.
    return {{Locked, _lockedTemplate},
            {LockedEvent, _lockedEventTemplate},
            {ReadyToUnlock, _readyTemplate},
            {Unlocked, _unlockedTemplate}};
}

void PlanetHubAirlinesPreviewUnlockedPopupAirlines::OnEnable() {
    // The same hold-back as in the locked popup: the latest model waits for the inner adapter, and
    // an older wait is dropped.
    GetModelObservableNotNull<UnlockedPopupAirlinesViewModel>(GetSceneObject())
        .Select([this](const Ptr<UnlockedPopupAirlinesViewModel>& model) {
            return _adapter->Ready().WhereTrue().TakeFirst().Select([model] { return model; });
        })
        .Switch()
        .Subscribe([this](const Ptr<UnlockedPopupAirlinesViewModel>& model) { _adapter->Refresh(model->Airlines); })
        .AddToOnDisable(this);
}

void PlanetHubAirlinesPreviewUnlockedPopupCloseButton::OnCreate() {
    // Closing goes through the shared model here too.
    GetComponent<Button>()
        ->OnClick()
        .Subscribe([] { PlanetHubAirlinesPreviewUnlockedPopup::SetModel(nullptr); })
        .AddTo(this);
}

void PlanetHubAirlinesPreviewUnlockedPopupListener::OnStart() {
    // Passes on models only; the null that closes the popup is filtered out.
    PlanetHubAirlinesPreviewUnlockedPopup::CurrentModel()
        .NotNull()
        .Subscribe([this](const Ptr<PlanetHubAirlinesPreviewUnlockedPopupModel>& model) { OnModelReceived(model); })
        .AddTo(this);
}

void PlanetHubAirlinesPreviewUnlockedPopupOpener::OnModelReceived(
    const Ptr<PlanetHubAirlinesPreviewUnlockedPopupModel>&) {
    _screenElement->Open(ScreenLayer::Popup);
}

void PlanetHubAirlinesPreviewUnlockedPopupTitle::OnCreate() {
    // Must be set before a model arrives, as in the locked title.
    _text = GetComponent<Text>();
}

void PlanetHubAirlinesPreviewUnlockedPopupTitle::OnModelReceived(
    const Ptr<PlanetHubAirlinesPreviewUnlockedPopupModel>& model) {
    if (model->Airport) _text->SetText(Title(*model->Airport));
}

// The cards' buttons

void AirportUnlockedAirlinesPreviewView::OnClick() {
    // A new model is made for each click, so even the same airport gives a new pointer, which
    // DistinctUntilChanged lets through. The model takes the airport selected at the moment of the
    // click.
    PlanetHubAirlinesPreviewUnlockedPopup::SetModel(
        Make<PlanetHubAirlinesPreviewUnlockedPopupModel>(_selectedAirport->Value()));
}

void AirportLockedAirlinesPreviewView::OnClickAirlinesPreview() {
    // Sets the locked popup's model, so the two cards open different popups although both start
    // from the same kind of selection.
    PlanetHubAirlinesPreviewLockedPopup::SetModel(
        Make<PlanetHubAirlinesPreviewLockedPopupModel>(_selectedAirport->Value()));
}

}  // namespace paxhaven
