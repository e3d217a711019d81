/*
 * Fills two popups: one lists the airlines that a locked airport can unlock, each with an aircraft
 * model, and the other lists the kinds of reward tied to airports. For the first,
 * SetModelAirportId builds a model and puts it in one static reactive property, to which the
 * opener and the drawing components subscribe. Destroying that popup sets the property back to
 * null, which the subscribers filter out. The second needs no data to open: a click sets an empty
 * request on a shared variable, and its content component builds the items from the reward
 * configurations when it starts.
 */
#include "ui/rewards/airport_popups.h"

#include "airlines/liveries/livery.h"
#include "airlines/partnerships/airline_pass.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/flight_destination.h"
#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "datastores/images/image_loader.h"
#include "datastores/images/image_storage.h"
#include "datastores/images/texture_containers.h"
#include "economy/rewards/reward_ui_config.h"
#include "economy/rewards/reward_ui_manager.h"
#include "economy/rewards/rewards.h"
#include "engine/core/statics.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/models/model_holder.h"
#include "save/tables/airline_tables.h"
#include "ui/framework/binding/selector.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

REFLECT(AirportLockedAirlinePreviewPopup);
REFLECT(AirportLockedAirlinePreviewPopupListener);
REFLECT(AirportLockedAirlinePreviewPopupOpener, _screenElement);
REFLECT(AirportLockedAirlinePreviewPopupInstantiator);
REFLECT(AirportLockedAirlinePreviewPopupAirportBackground);
REFLECT(AirportLockedAirlinePreviewPopupAirportIcon);
REFLECT(AirportLockedAirlinePreviewPopupAirportName);
REFLECT(AirportLockedAirlinePreviewPopupAirlineAndAircraftAdapter);
REFLECT(AirportLockedAirlinePreviewPopupAircrafts, _adapter, OPTIONAL(_emptyState));
REFLECT(OpenAirportTagDetailsPopupButton, _model);
REFLECT(UIAirportTagDetailPopup);
REFLECT(UIAirportTagDetailPopupInstantiator);
REFLECT(AirportTagDetailsItemBinder);
REFLECT(UIAirportTagDetailsContentInstantiator, _container, _itemTemplate);

SELECTOR(SpriteSelector, IAirportLockedAirlinePreviewPopupAirlineLogo, AirlineLogo);
SELECTOR(SpriteSelector, IAirportLockedAirlinePreviewPopupAircraftModelImage, AircraftModelImage);

Subscription LoadAirportBackground(const AirportData& airport, const Ref<Image>& image) {
    const std::string url = airport.BackgroundUrl();
    // Take(1) keeps a later change of the stored record from starting the load again. The lambda
    // copies the url and the image handle because it can run after this function has returned. A
    // failure ends the chain quietly instead of reaching the subscriber.
    return ImageStorage::Instance()
        .LoadImageInfo(url)
        .Take(1)
        .SelectMany([image, url](const auto&) { return ImageLoader::Load(url).Into(ToTextureContainer(image)); })
        .CatchIgnore()
        .Subscribe();
}

// The locked airport's airlines.

AirportLockedAirlinePreviewPopupModel::AirportLockedAirlinePreviewPopupModel(
    int airportId, std::vector<std::pair<Ref<paxhaven::Airline>, Ref<AircraftModel>>> pairs)
    : Airport(GameData::GetAirport(airportId)), AirlinesWithAircraftModel(std::move(pairs)) {}

namespace {

// The model lives outside the popup because it has to exist first: setting it is what opens the
// popup. It is created at the first call and shared from then on.
ReactiveProperty<Ptr<AirportLockedAirlinePreviewPopupModel>>& CurrentPreviewModel() {
    static Static<ReactiveProperty<Ptr<AirportLockedAirlinePreviewPopupModel>>> model;
    return *model;
}

}  // namespace

ReadOnlyReactiveProperty<Ptr<AirportLockedAirlinePreviewPopupModel>> AirportLockedAirlinePreviewPopup::CurrentModel() {
    return CurrentPreviewModel();
}

void AirportLockedAirlinePreviewPopup::SetModel(const Ptr<AirportLockedAirlinePreviewPopupModel>& model) {
    CurrentPreviewModel().SetValue(model);
}

void AirportLockedAirlinePreviewPopup::OnDestroy() {
    // The property outlives the popup, so the model is dropped here; otherwise a listener that
    // starts later would first be handed the airport of the popup just closed.
    CurrentPreviewModel().SetValue(nullptr);
    UIPopup::OnDestroy();
}

// Also serves as the filter that SetModelAirportId relies on: a reward that passes has an aircraft
// reward, a livery and a model, none of them null.
bool AirportLockedAirlinePreviewPopup::ContainsHaulType(const RankedRewardConfigDataContainer& reward,
                                                        const AirportData& airport) {
    if (reward.GetRewardType() != RewardType::AircraftModel) return false;
    const Ptr<AircraftModelReward> aircraft = reward.GetReward<AircraftModelReward>();
    if (!aircraft || !aircraft->GetLivery()) {
        // Such a reward has no id of its own: its livery gives it one.
        Logs::Airport.Error().Write("Reward AircraftModel of rank {} has no livery, please fix!", reward.Rank());
        return false;
    }
    const Ref<AircraftModel> model = aircraft->GetLivery()->GetAircraftModel();
    return model && std::ranges::find(airport.HaulTypes(), model->GetHaulType()) != airport.HaulTypes().end();
}

void AirportLockedAirlinePreviewPopup::SetModelAirportId(int airportId) {
    const Ref<AirportData> airport = GameData::GetAirport(airportId);
    std::vector<std::pair<Ref<paxhaven::Airline>, Ref<AircraftModel>>> pairs;
    if (airport) {
        // Keyed by airline id. An airline that is not in the map counts below as unlocked nowhere.
        const std::map<std::string, int> unlocks = Saved<AirlineTables>().CountAirlineUnlocks(true);
        for (const Ref<paxhaven::Airline>& airline : GameData::GetUnlockableAirlinesByAirport(airport->Id())) {
            const Ref<AirlinePassConfig> pass = airline ? GameData::GetAirlinePass(airline->Id()) : nullptr;
            if (!pass) continue;
            // These point at the pass's rewards instead of copying them, so they must not be kept
            // beyond this turn of the loop.
            std::vector<const RankedRewardConfigDataContainer*> candidates;
            for (const RankedRewardConfigDataContainer& reward : pass->Rewards()) {
                if (ContainsHaulType(reward, *airport)) candidates.push_back(&reward);
            }
            if (candidates.empty()) {
                Logs::Airport.Error().Write(
                    "Airline {} is included in airport {} but has no compatible aircraft model in its airline pass "
                    "rewards",
                    airline->BaseName(), airport->DisplayedName());
                continue;
            }
            // Each airport in which the airline is unlocked opens one more segment of its pass; past the last, the
            // whole pass is open.
            const auto found = unlocks.find(airline->Id());
            const int opened = found == unlocks.end() ? 0 : found->second;
            const std::vector<AirlinePassSegment>& segments = pass->Segments();
            // The last rank already open. With segments that end at ranks 10, 20 and 30, no unlock
            // gives 0, one gives 10, two give 20, and five are cut to three and give 30. The test
            // for at least one unlock also keeps the index from falling below zero.
            const int maxRank =
                opened >= 1 && !segments.empty()
                    ? segments[std::min<std::size_t>(static_cast<std::size_t>(opened), segments.size()) - 1].RankEnd
                    : 0;
            // Takes the first candidate in the pass's own order, so it is the nearest one only
            // while the rewards are sorted by rank. With candidates at ranks 5, 12 and 25, a
            // maxRank of 10 picks 12, and a maxRank of 30 finds none and falls back on 25.
            const auto next =
                std::ranges::find_if(candidates, [maxRank](const auto* reward) { return reward->Rank() > maxRank; });
            const RankedRewardConfigDataContainer& chosen = next == candidates.end() ? *candidates.back() : **next;
            // The chain goes unchecked because ContainsHaulType has already tested each link of
            // it.
            pairs.emplace_back(airline, chosen.GetReward<AircraftModelReward>()->GetLivery()->GetAircraftModel());
        }
    }
    // Runs for an unknown airport too: the popup then opens with a null Airport and no pairs,
    // which is why the listeners test Airport before they read it.
    SetModel(Make<AirportLockedAirlinePreviewPopupModel>(airportId, std::move(pairs)));
}

// The filter on null lets each OnModelReceived dereference the model without a test. AddTo ends
// the subscription with the component, so the captured `this` is not used after it.
void AirportLockedAirlinePreviewPopupListener::OnStart() {
    AirportLockedAirlinePreviewPopup::CurrentModel()
        .NotNull()
        .Subscribe([this](const Ptr<AirportLockedAirlinePreviewPopupModel>& model) { OnModelReceived(model); })
        .AddTo(this);
}

void AirportLockedAirlinePreviewPopupOpener::OnModelReceived(const Ptr<AirportLockedAirlinePreviewPopupModel>&) {
    _screenElement->Open(ScreenLayer::Popup);
}

Ref<AirportLockedAirlinePreviewPopup> AirportLockedAirlinePreviewPopupInstantiator::Instance() const {
    return Popup() ? Popup()->GetComponent<AirportLockedAirlinePreviewPopup>() : nullptr;
}

void AirportLockedAirlinePreviewPopupAirportBackground::OnModelReceived(
    const Ptr<AirportLockedAirlinePreviewPopupModel>& model) {
    // Ends the earlier load first, so that a slow picture of the previous airport cannot land on
    // top of the new one, even when the new model has no airport.
    _load.Dispose();
    if (model->Airport) _load = LoadAirportBackground(*model->Airport, GetComponent<Image>());
}

void AirportLockedAirlinePreviewPopupAirportIcon::OnModelReceived(
    const Ptr<AirportLockedAirlinePreviewPopupModel>& model) {
    if (model->Airport) GetComponent<Image>()->SetSprite(model->Airport->Miniature());
}

void AirportLockedAirlinePreviewPopupAirportName::OnModelReceived(
    const Ptr<AirportLockedAirlinePreviewPopupModel>& model) {
    if (!model->Airport) return;
    GetComponent<Text>()->SetText(
        fmt::format("{} - {}", model->Airport->Location()->IATA(), model->Airport->DisplayedName()));
}

// Gives one row to each pair, in the model's order. The airline's id is the row's stable id, so an
// airline should stand only once in the model. A row whose aircraft has no default livery of that
// airline is still added, with no aircraft image.
std::vector<AirportLockedAirlinePreviewPopupAirlineAndAircraftViewModel>
AirportLockedAirlinePreviewPopupAirlineAndAircraftAdapter::BuildRows(
    const AirportLockedAirlinePreviewPopupModel& model) {
    std::vector<AirportLockedAirlinePreviewPopupAirlineAndAircraftViewModel> rows;
    for (const auto& [airline, aircraft] : model.AirlinesWithAircraftModel) {
        AirportLockedAirlinePreviewPopupAirlineAndAircraftViewModel row;
        row.Id = airline->Id();
        row.AirlineLogo = airline->GetLogoTransparent();
        if (aircraft) {
            for (const Ref<Livery>& livery : aircraft->DefaultLiveries()) {
                // A model's default liveries can belong to other airlines; the first one painted
                // for this airline wins.
                if (livery->AirlineId() != airline->Id()) continue;
                row.AircraftModelImage = livery->Sprite3D();
                break;
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void AirportLockedAirlinePreviewPopupAirlineAndAircraftAdapter::Refresh(
    const AirportLockedAirlinePreviewPopupModel& model) {
    Replace(BuildRows(model), ReplacingMode::Override);
}

void AirportLockedAirlinePreviewPopupAircrafts::OnModelReceived(
    const Ptr<AirportLockedAirlinePreviewPopupModel>& model) {
    _adapter->Refresh(*model);
    // Set in both directions, so that a model with airlines hides the empty state again after one
    // without. The field is optional, hence the test.
    if (_emptyState) _emptyState->SetActive(model->AirlinesWithAircraftModel.empty());
}

// The airport's tag.

AirportTagDetailsItemViewModel AirportTagDetailsItemViewModelFactory::Create(const RewardUIConfig& config) {
    AirportTagDetailsItemViewModel model;
    model.Text = RewardUIManager::GetLocalizedRewardType(config);
    model.AdaptableSprite = AdaptableSprite::CreateFromSprite(config.CategoryIcon());
    model.BackgroundImageUrl = config.S3ShopContentSmallBackgroundUrl();
    return model;
}

namespace {

/// The popup needs nothing but to be opened.
struct AirportTagDetailsRequest final : GenericPopupBaseModel {
    AirportTagDetailsRequest() : GenericPopupBaseModel(false) {}
    // A request has no fields, so two of them are equal as soon as their dynamic types match.
    bool Equals(const GenericPopupBaseModel& other) const override {
        return typeid(other) == typeid(AirportTagDetailsRequest);
    }
};

}  // namespace

void OpenAirportTagDetailsPopupButton::OnStart() {
    _click = GetComponent<Button>()->OnClick().Subscribe([this] { OnClick(); });
}

void OpenAirportTagDetailsPopupButton::OnClick() const {
    _model->SetValue(Make<AirportTagDetailsRequest>());
}

Ref<UIAirportTagDetailPopup> UIAirportTagDetailPopupInstantiator::Instance() const {
    return Popup() ? Popup()->GetComponent<UIAirportTagDetailPopup>() : nullptr;
}

void AirportTagDetailsItemBinder::SetModel(const AirportTagDetailsItemViewModel& model) {
    // Puts a copy in the holder, because the caller passes a temporary that is gone after the
    // call.
    GetComponent<ModelHolder>()->SetModel(AnyModel(Make<AirportTagDetailsItemViewModel>(model)));
}

void UIAirportTagDetailsContentInstantiator::OnStart() {
    // The list is copied before the loop, so destroying a child does not disturb the walk. The
    // container is emptied before the manager is looked up, so without a manager it stays empty
    // instead of showing placeholders.
    const std::vector<SceneObject*> children = _container->GetSceneObject().Children();
    for (SceneObject* child : children) Destroy(child);
    const Ref<RewardUIManager>& rewards = RewardUIManager::Instance();
    if (!rewards) return;
    for (const Ref<RewardUIConfig>& config : rewards->GetAirportRelatedRewards()) {
        const Ref<AirportTagDetailsItemBinder> item = Instantiate(_itemTemplate, _container->GetSceneObject());
        // The copy is activated explicitly, so the template itself may stay inactive in the scene.
        item->GetSceneObject().SetActive(true);
        item->SetModel(AirportTagDetailsItemViewModelFactory::Create(*config));
    }
}

}  // namespace paxhaven
