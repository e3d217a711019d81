/*
 * Runs two popups about airlines. The first welcomes the airlines queued in the manager's
 * AirlinesUnlockedToShow: an opener waits until no popup is open, the popup's parts each read the
 * head of the queue once, and destroying the popup removes that head. The second shows the ranks
 * and aircraft that an unlock in a further airport opens; it follows one static model, which its
 * opener answers by opening and its destruction resets to null. In both, the parts don't call each
 * other but meet through that shared queue or model.
 */
#include "ui/rewards/airline_unlock_popups.h"

#include "airlines/liveries/livery.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "economy/rewards/rewards.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/reactive/collection_streams.h"
#include "foundation/reactive/models/model_holder.h"
#include "platform/remote/content_bucket.h"
#include "ui/framework/binding/selector.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/rewards/reward_detail.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

// Lists the fields that are filled from outside; nothing in the code below assigns _screenElement,
// for example. A field that is renamed in the header must be renamed here as well.
REFLECT(AirlineUnlockedRewardPopupOpener, _screenElement);
REFLECT(AirlineUnlockedRewardPopup);
REFLECT(AirlineUnlockedRewardListener);
REFLECT(AirlineUnlockedRewardPopupImage, _image);
REFLECT(AirlineUnlockedRewardAircraftList, _aircraftRewardDetailTemplate, _layoutGroup);
REFLECT(AirlineUnlockedRewardBinder, _modelHolder, OPTIONAL(_s3AirlinePassImageUrl));
REFLECT(ViewTypeListAdapter, _modelHolder);
REFLECT(AirlineUnlockPopup);
REFLECT(AirlineUnlockPopupListener);
REFLECT(AirlineUnlockPopupOpener, _screenElement);
REFLECT(AirlineUnlockPopupAirlineImage, _image);
REFLECT(AirlineUnlockPopupAvailableText, _text);
REFLECT(AirlineUnlockPopupRanksText, _text);
REFLECT(AirlineUnlockPopupAircraftAdapter);
REFLECT(AirlineUnlockPopupAircrafts, _adapter);

// The last name must be the member that the interface declares, and the selector must suit its
// type: sprite, string or bool.
SELECTOR(SpriteSelector, IAirlineUnlockedRewardImage, Image);
SELECTOR(StringSelector, IAirlineUnlockedRewardImageUrl, ImageUrl);
SELECTOR(BoolSelector, IAirlineUnlockedRewardUnlocked, AirlineUnlocked);
SELECTOR(StringSelector, IAirlineUnlockedRewardSegmentText, Text);
SELECTOR(StringSelector, IAirlineUnlockedRewardPreviewImageUrl, PreviewImageUrl);
SELECTOR(StringSelector, IAirlineUnlockedRewardHeaderImageUrl, HeaderImageUrl);
SELECTOR(BoolSelector, IAirlineUnlockedRewardParticlesDisplay, ParticlesDisplay);
SELECTOR(BoolSelector, IAirlineUnlockedRewardShut, Shut);
SELECTOR(StringSelector, IAirlineUnlockPopupAircraftName, AircraftName);
SELECTOR(SpriteSelector, IAirlineUnlockPopupAircraftImage, AircraftImage);
SELECTOR(StringSelector, IAirlineUnlockPopupHaulTypeName, HaulTypeName);
SELECTOR(SpriteSelector, IAirlineUnlockPopupHaulTypeIcon, HaulTypeIcon);

namespace {

constexpr auto& Translate = Translations::Translate;

// Looks through the whole stack, not just its top, so a popup covered by another element still
// counts.
bool HasPopup(const ScreenStack& stack) {
    return std::ranges::any_of(
        stack.Elements(), [](const ElementInformation& entry) { return entry.Layer == BoxedEnum(ScreenLayer::Popup); });
}

}  // namespace

// The airline unlocked reward popup

namespace AirlineUnlockedRewardViewModelFactory {

// Builds the view model for the airport where the player is now. The result is null when the
// airline has no data there, so callers must check it.
Ptr<AirlineUnlockedRewardViewModel> GetAirlineUnlockedRewardPopupViewModel(const Ref<Airline>& airline) {
    const Ptr<PlayerAirline> playerAirline =
        PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(*airline);
    if (!playerAirline) return nullptr;
    auto model = Make<AirlineUnlockedRewardViewModel>();
    model->Image = airline->GetLogo();
    model->ImageUrl = airline->UnlockBackgroundImage();
    // A copy of the value at this moment; a later unlock doesn't change a model already built.
    model->AirlineUnlocked = playerAirline->IsUnlocked().Value();
    model->ViewTypeList = GetAirlineUnlockedRewardSegmentList(*playerAirline);
    return model;
}

std::vector<AirlineUnlockedRewardAirlinePassSegmentViewModel> GetAirlineUnlockedRewardSegmentList(
    const PlayerAirline& airline) {
    std::vector<AirlineUnlockedRewardAirlinePassSegmentViewModel> segments;
    // An airline without a pass gives an empty list. The check must come before the loop, since
    // building a segment dereferences PassData unchecked.
    if (!airline.PassData()) return segments;
    for (int index = 0; index < airline.AirlinePassSegmentCount(); ++index)
        segments.push_back(GetAirlineUnlockedRewardSegment(airline, index));
    return segments;
}

// Needs an airline with pass data and an index from 0 to AirlinePassSegmentCount() - 1.
AirlineUnlockedRewardAirlinePassSegmentViewModel GetAirlineUnlockedRewardSegment(const PlayerAirline& airline,
                                                                                 int segmentIndex) {
    const AirlinePassSegment& segment = airline.PassData()->AirlinePassSegments().at(segmentIndex);
    const int start = segment.RankStart, end = segment.RankEnd, max = airline.GetMaxCurrentRank();
    // Strictly less, so a segment that starts right at the highest reachable rank is still shut.
    // With a maximum of 10, a segment from 0 to 10 is available and one from 10 to 20 is not.
    const bool available = start < max;
    AirlineUnlockedRewardAirlinePassSegmentViewModel row;
    // Both texts use the same two marks, so one pair of replacements serves either: for a segment
    // from 10 to 20, #RANK1 becomes 10 and #RANK2 becomes 20.
    row.Text =
        ReplaceAll(ReplaceAll(Translate(available ? "Menus/AirlineProfile/AirlinePass/SegmentUnlockRankAvailable"
                                                  : "Menus/AirlineProfile/AirlinePass/SegmentUnlockRankUnavailable"),
                              "#RANK1", std::to_string(start)),
                   "#RANK2", std::to_string(end));
    row.PreviewImageUrl = airline.PassData()->GetSegmentPreviewImageUrl(segmentIndex).value_or("");
    // The header is also part of the row's StableId, together with the text, so a segment that
    // becomes available counts as a different row.
    row.HeaderImageUrl = AirlinePassRankViewModelFactory::GetSegmentHeader(segmentIndex, !available);
    // Compares with a single current index, so at most one row of a pass shows particles.
    row.ParticlesDisplay = segmentIndex == airline.GetCurrentSegmentIndex();
    // A segment still shut wears its padlock in the first frame, where its picture from the bucket may come later.
    row.Shut = !available;
    return row;
}

}  // namespace AirlineUnlockedRewardViewModelFactory

Observable<Unit> AirlineUnlockedRewardPopupOpener::WhenNoPopupIsOpen(const ScreenStack& stack) {
    // Return gives its value on subscription, so the caller doesn't lose a frame when nothing is
    // in the way.
    if (!HasPopup(stack)) return Observable<Unit>::Return();
    // Each removal restarts the wait for the end of the frame, so several in one frame lead to one
    // check. Checking that late also counts a popup that opens in the same frame as another
    // closes: the check fails and the next removal tries again. Take(1) completes the stream,
    // which the opener needs before it can turn to the next airline. The stack is captured by
    // reference and must outlive the subscription.
    return stack.Elements()
        .ObserveRemove()
        .AsUnit()
        .SelectSwitch([] { return EndOfFrame(); })
        .Where([&stack] { return !HasPopup(stack); })
        .Take(1);
}

// The airline in the stream only triggers the opening; the popup reads the queue's head itself.
// With two airlines queued, the first opens the popup before its wait completes and the second's
// wait begins. For the second to hold back, Open must have put the popup on the stack by the time
// it returns.
void AirlineUnlockedRewardPopupOpener::OnStart() {
    // One airline at a time: the next waits until the popup of the one before it has opened and gone. A journey
    // loads the next airport's airlines afresh and forgets those still waiting, whose turn then opens nothing: it
    // opened a popup with no airline to welcome, which its button could not close.
    ObserveAddStartingWithCurrentItems(PlayerAirlineManager::Instance()->AirlinesUnlockedToShow)
        .SelectMany([this](const Ref<Airline>&) { return WhenNoPopupIsOpen(*_screenElement->Stack()); }, 1)
        .Where([] {
            // Asked again after the wait, because the manager may be gone or the queue emptied in
            // the meantime.
            const Ref<PlayerAirlineManager>& airlines = PlayerAirlineManager::Instance();
            return airlines && !airlines->AirlinesUnlockedToShow.IsEmpty();
        })
        .Subscribe([this] { _screenElement->Open(ScreenLayer::Popup); })
        .AddTo(this);
}

void AirlineUnlockedRewardPopup::OnStart() {
    // The base starts first, because an airline already in the queue can set the title during the
    // subscription below.
    UIRewardPopup::OnStart();
    AirlineUnlockedRewardListener::ObserveFirstAirline()
        .Subscribe([this](const Ref<Airline>& airline) {
            SetBasePopupData(ReplaceAll(Translate("Menus/AirlineUnlocked/Title"), "#AIRLINE", airline->BaseName()));
        })
        .AddTo(this);
}

void AirlineUnlockedRewardPopup::OnDestroy() {
    // The manager may already be gone, and the queue may have been emptied while the popup was
    // open, so both are checked. Removing index 0 is right only as long as new airlines are added
    // behind the one being shown.
    if (const Ref<PlayerAirlineManager>& airlines = PlayerAirlineManager::Instance();
        airlines && !airlines->AirlinesUnlockedToShow.IsEmpty())
        airlines->AirlinesUnlockedToShow.RemoveAt(0);
    UIRewardPopup::OnDestroy();
}

// NotNull stands before Take(1), so a null entry is passed over and doesn't use up the single
// value. After that value the stream ends, and an open popup doesn't switch to another airline
// when the queue moves on.
Observable<Ref<Airline>> AirlineUnlockedRewardListener::ObserveFirstAirline() {
    return ObserveAddStartingWithCurrentItems(PlayerAirlineManager::Instance()->AirlinesUnlockedToShow)
        .NotNull()
        .Take(1);
}

void AirlineUnlockedRewardListener::OnStart() {
    // A subclass that overrides OnStart has to call this one, or its OnModelReceived is not
    // reached.
    ObserveFirstAirline().Subscribe([this](const Ref<Airline>& airline) { OnModelReceived(airline); }).AddTo(this);
}

void AirlineUnlockedRewardPopupImage::OnModelReceived(const Ref<Airline>& airline) {
    _image->SetSprite(airline->GetLogo());
}

// Adds lines without clearing old ones, which works because the listener delivers just one
// airline.
void AirlineUnlockedRewardAircraftList::OnModelReceived(const Ref<Airline>& airline) {
    for (const CommercialAircraftModelProbability& entry : airline->AircraftModelProbabilities()) {
        // Init below takes the model by dereferencing it, so entries without one are skipped.
        if (!entry.GetAircraftModel()) continue;
        const Ref<UIAircraftRewardDetail> line = Instantiate(_aircraftRewardDetailTemplate, _layoutGroup);
        // A copy starts with the template's active state, so a template kept hidden would
        // otherwise give hidden lines.
        line->GetSceneObject().SetActive(true);
        line->Init(*entry.GetAircraftModel(), *airline);
    }
}

void AirlineUnlockedRewardBinder::OnStart() {
    const IContentBucket& bucket = IContentBucket::Instance();
    // Must come before the subscription: with an airline already queued, the view model is built
    // at once, and its segments ask the same factory for their headers.
    AirlinePassRankViewModelFactory::SetSegmentHeaderImageUrl(
        bucket.UrlOf("/images/airline_pass_segment/" + _s3AirlinePassImageUrl._lockedSegmentHeaderImageUrl),
        bucket.UrlOf("/images/airline_pass_segment/" + _s3AirlinePassImageUrl._readyToCollectSegmentHeaderImageUrl));
    AirlineUnlockedRewardListener::ObserveFirstAirline()
        .Subscribe([this](const Ref<Airline>& airline) {
            // Without data for this airport there is no model, and the holder is left as it was.
            if (auto model = AirlineUnlockedRewardViewModelFactory::GetAirlineUnlockedRewardPopupViewModel(airline))
                _modelHolder->SetModel(model);
        })
        .AddTo(this);
}

void ViewTypeListAdapter::OnCreate() {
    SingleViewTypeAdapter::OnCreate();
    // Subscribes on creation, while the binder publishes in its OnStart. The holder can still be
    // empty here, hence NotNull.
    _modelHolder->Cast<AirlineUnlockedRewardViewModel>()
        .ModelObservable()
        .NotNull()
        .Subscribe([this](const Ptr<AirlineUnlockedRewardViewModel>& model) { ReplaceImmediate(model->ViewTypeList); })
        .AddTo(this);
}

// The airline unlock popup

AirlineUnlockPopupModel::AirlineUnlockPopupModel(std::string_view airportId, Ptr<paxhaven::PlayerAirline> playerAirline)
    : Airport(GameData::GetAirport(airportId)), PlayerAirline(std::move(playerAirline)) {
    // Without a player airline or a pass, the ranks stay at 0 and the aircraft list stays empty;
    // the airport is already set by then.
    if (!PlayerAirline || !PlayerAirline->PassData()) return;
    // The range is read before the rewards, because the loop below filters by it.
    if (const AirlinePassSegment* segment = PlayerAirline->GetCurrentSegment()) {
        NewRanksMin = segment->RankStart;
        NewRanksMax = segment->RankEnd;
    }
    // Both ends belong to the range: for a segment from 11 to 20, rewards at ranks 11 and 20 are
    // kept and one at 21 is skipped.
    for (const auto& [rank, reward] : PlayerAirline->PassData()->PassRewardByLevel()) {
        if (rank < NewRanksMin || rank > NewRanksMax || reward->GetRewardType() != RewardType::AircraftModel) continue;
        // The cast gives null if the reward is of another class, and a reward may lack a livery;
        // in either case no aircraft is added.
        const auto* aircraft = dynamic_cast<const AircraftModelReward*>(reward->GetReward().get());
        if (aircraft && aircraft->GetLivery()) Aircrafts.push_back(aircraft->GetLivery()->GetAircraftModel());
    }
}

namespace {

// Made on the first call and shared from then on, so it doesn't depend on the order in which files
// initialise their globals.
ReactiveProperty<Ptr<AirlineUnlockPopupModel>>& CurrentAirlineUnlockModel() {
    static Static<ReactiveProperty<Ptr<AirlineUnlockPopupModel>>> model;
    return *model;
}

}  // namespace

// Hands out a read-only property, so that outside code can change the model only through SetModel.
ReadOnlyReactiveProperty<Ptr<AirlineUnlockPopupModel>> AirlineUnlockPopup::CurrentModel() {
    return CurrentAirlineUnlockModel();
}

void AirlineUnlockPopup::SetModel(const Ptr<AirlineUnlockPopupModel>& model) {
    CurrentAirlineUnlockModel().SetValue(model);
}

void AirlineUnlockPopup::OnDestroy() {
    // Keeps the next popup from starting with this one's model. The null opens nothing, as the
    // listeners filter it out.
    CurrentAirlineUnlockModel().SetValue(nullptr);
    UIPopup::OnDestroy();
}

// Has no Take(1), unlike the listeners of the reward popup, so a model published while the popup
// is open fills its parts again.
void AirlineUnlockPopupListener::OnStart() {
    AirlineUnlockPopup::CurrentModel()
        .NotNull()
        .Subscribe([this](const Ptr<AirlineUnlockPopupModel>& model) { OnModelReceived(model); })
        .AddTo(this);
}

void AirlineUnlockPopupOpener::OnStart() {
    // This subscription is what opens the popup; without it the models published below would reach
    // no opener.
    AirlineUnlockPopupListener::OnStart();
    // The first airport opens the pass's first segment, which the unlocked airline's own popup shows.
    PlayerAirlineManager::Instance()
        ->OnAirlineUnlock()
        .Where([](const Ptr<PlayerAirline>& airline) { return airline->GetCurrentSegmentIndex() > 0; })
        .Subscribe([](const Ptr<PlayerAirline>& airline) {
            // Publishing is enough: the model comes back to this object through the base class's
            // subscription, and OnModelReceived opens the popup. The airport is the one current
            // when the unlock is reported.
            AirlineUnlockPopup::SetModel(Make<AirlineUnlockPopupModel>(Airport::Current()->Id(), airline));
        })
        .AddTo(this);
}

// Ignores the model, since the parts inside the popup read it from CurrentModel when they start.
void AirlineUnlockPopupOpener::OnModelReceived(const Ptr<AirlineUnlockPopupModel>&) {
    _screenElement->Open(ScreenLayer::Popup);
}

void AirlineUnlockPopupAirlineImage::OnModelReceived(const Ptr<AirlineUnlockPopupModel>& model) {
    // A model may come without a player airline; the image then keeps the sprite it has.
    if (model->PlayerAirline) _image->SetSprite(model->PlayerAirline->GetAirline()->GetLogo());
}

void AirlineUnlockPopupAvailableText::OnModelReceived(const Ptr<AirlineUnlockPopupModel>& model) {
    // If the airport wasn't found, the mark is replaced by nothing, so the player doesn't see a
    // raw #AIRPORT.
    _text->SetText(ReplaceAll(Translate("Menus/AirlineUnlock/AvailableInAirport"), "#AIRPORT",
                              model->Airport ? model->Airport->DisplayedName() : std::string()));
}

void AirlineUnlockPopupRanksText::OnModelReceived(const Ptr<AirlineUnlockPopupModel>& model) {
    // Shows the model's bounds as they are: a segment from 11 to 20 puts 11 for #MIN and 20 for
    // #MAX, and a model without a current segment gives 0 for both.
    _text->SetText(ReplaceAll(
        ReplaceAll(Translate("Menus/AirlineUnlock/RanksAccessible"), "#MIN", std::to_string(model->NewRanksMin)),
        "#MAX", std::to_string(model->NewRanksMax)));
}

std::vector<AirlineUnlockPopupAircraftViewModel> AirlineUnlockPopupAircraftAdapter::BuildRows(
    const AirlineUnlockPopupModel& model) {
    std::vector<AirlineUnlockPopupAircraftViewModel> rows;
    const std::string airlineId = model.PlayerAirline ? model.PlayerAirline->GetAirline()->Id() : std::string();
    for (const Ref<AircraftModel>& aircraft : model.Aircrafts) {
        // A fresh row for each aircraft, so one without a matching livery doesn't inherit the
        // picture of the row before.
        AirlineUnlockPopupAircraftViewModel row;
        row.AircraftName = aircraft->Name();
        // The first default livery of this airline gives the picture, and the search stops there.
        // If none matches, the row is still added, without a picture.
        for (const Ref<Livery>& livery : aircraft->DefaultLiveries()) {
            if (livery->AirlineId() != airlineId) continue;
            row.AircraftImage = livery->Sprite3D();
            break;
        }
        row.HaulTypeName = UIAircraftRewardDetail::GetHaulText(aircraft->GetHaulType());
        row.HaulTypeIcon = HaulTypeExtensions::GetIcon(aircraft->GetHaulType());
        rows.push_back(std::move(row));
    }
    return rows;
}

void AirlineUnlockPopupAircraftAdapter::Refresh(const AirlineUnlockPopupModel& model) {
    // Hands over the whole list, built anew from the model, so no row has to be updated in place.
    Replace(BuildRows(model), ReplacingMode::Override);
}

void AirlineUnlockPopupAircrafts::OnModelReceived(const Ptr<AirlineUnlockPopupModel>& model) {
    // Dereferenced without a check, because the base class's subscription lets no null model
    // through.
    _adapter->Refresh(*model);
}

}  // namespace paxhaven
