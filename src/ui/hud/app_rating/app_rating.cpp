/*
 * Decides when to ask the player for a rating, shows the popup and carries out the answer.
 * Configured triggers yield moments, each with an id; the handler passes a moment on once no
 * tutorial or popup is in the way and the screen has been quiet for a while, then opens the popup.
 * The popup reports a yes or a no through the shared rating manager, whose stream the handler
 * hears to log the answer and to store that the player is done. Flags in the preferences outlive
 * the run: one for done, and one for each id already shown.
 */
#include "ui/hud/app_rating/app_rating.h"

#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/buildables/buildable.h"
#include "app/config/buildables/buildable_configuration.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "engine/locale/translations.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "foundation/reactive/collection_streams.h"
#include "liveops/daily_rewards/daily_reward_manager.h"
#include "platform/review/in_app_review.h"
#include "progression/missions/mission_manager.h"
#include "progression/tutorial/funnel_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/velkor_analytics.h"
#include "services/remote/application_utils.h"
#include "services/remote/remote_config_manager.h"
#include "shop/shop_manager.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/shell/screen_layer.h"
#include "ui/widgets/reactive_collection_helper.h"

namespace paxhaven {

REFLECT(AppRatingTriggerConfig);
REFLECT(AppRatingAirlineUnlockedTriggerConfig, _airlineId);
REFLECT(AppRatingBuildableValidatedTriggerConfig, _targetBuildable);
REFLECT(AppRatingInAppPurchaseTriggerConfig, _delayAfterBuyInSeconds);
REFLECT(AppRatingPlayerLevelTriggerConfig, _playerLevel, _levelUpPopupElement);
REFLECT(AppRatingBigDailyRewardCollectedTriggerConfig, _fromPlayerLevel);
REFLECT(AppRatingLastCalendarRewardCollectedTriggerConfig, _uniqueId);
REFLECT(AppRatingConfig, _delayPopupApparition, _triggers);
REFLECT(AppRatingTriggerHandler, _config, _screenStack, _ratePopupScreenElement);
REFLECT(UIAppRating, _screenElement, _ratingLayout, _discordLayout, _confirmButton, _cancelButton, _confirmText,
        _cancelText, _questionText);

namespace {

// Shared by all popups, so a listener of OnResult needs no popup to exist yet.
Static<Subject<UIAppRating::Result>> results;
Static<AppRatingManager> ratingManager;

}  // namespace

// The moments

Observable<Unit> AppRatingAirlineUnlockedTriggerConfig::TriggerObservable() const {
    // The id is copied so that the filter below does not depend on this config object.
    const std::string airlineId = _airlineId;
    return ReactiveCollectionHelper::ObserveItemPropertyIfExists(
               PlayerAirlineManager::Instance()->AllAirlines(),
               [airlineId](const Ptr<PlayerAirline>& airline) { return airline && airline->AirlineId() == airlineId; },
               [](const Ptr<PlayerAirline>& airline) {
                   // Skip(1) drops the state held at subscription: an airline already unlocked
                   // gives no moment, while one going from false to true does.
                   return Observable<bool>(airline->IsUnlocked()).Skip(1).Where([](bool unlocked) { return unlocked; });
               })
        .AsUnit();
}

// The building's own id serves as the trigger's, so two triggers aimed at the same building share
// one seen flag.
std::string AppRatingBuildableValidatedTriggerConfig::UniqueId() const {
    return _targetBuildable->Id();
}

Observable<Unit> AppRatingBuildableValidatedTriggerConfig::TriggerObservable() const {
    const std::string id = _targetBuildable->Id();
    return ReactiveCollectionHelper::ObserveItemPropertyIfExists(
               GameEngine::BuildableManager().Buildables(),
               [id](const Ref<Buildable>& buildable) { return buildable && buildable->BuildableId() == id; },
               [](const Ref<Buildable>& buildable) { return buildable->Validated(); })
        .AsUnit();
}

Observable<Unit> AppRatingInAppPurchaseTriggerConfig::TriggerObservable() const {
    // Failed purchases and those with another price type are dropped before the throttle, so they
    // have no effect on its delay.
    return Observable<std::pair<bool, ShopOfferPriceType>>(ShopManager::PurchaseResult())
        .Where([](const auto& result) { return result.first && result.second == ShopOfferPriceType::IAP; })
        .Throttle(TimeSpan::FromSeconds(_delayAfterBuyInSeconds))
        .AsUnit();
}

// The level is tested for equality, not for having been passed: with _playerLevel at 5, a player
// who is at 7 when this is subscribed gets no moment. Take(1) then leaves the level behind, and
// the popup's visibility alone gives the moments.
Observable<Unit> AppRatingPlayerLevelTriggerConfig::TriggerObservable() const {
    const int level = _playerLevel;
    const Ref<ScreenElement> popup = _levelUpPopupElement;
    // From the level on, each time the level-up popup goes.
    return Observable<int>(PlayerLevelManager::Instance()->ObserverLevel())
        .Where([level](int current) { return current == level; })
        .Take(1)
        .SelectMany([popup] {
            // The visibility holds a value from the start, so a popup still hidden when the level
            // is reached gives a moment at once, and another when it has been shown and goes. The
            // handler has to cope with both.
            return Observable<bool>(popup->IsVisible()).DistinctUntilChanged().Where([](bool shown) { return !shown; });
        })
        .AsUnit();
}

Observable<Unit> AppRatingBigDailyRewardCollectedTriggerConfig::TriggerObservable() const {
    const int from = _fromPlayerLevel;
    // The level is read when the reward is collected, not at subscription, so a player who grows
    // into the level during the run counts.
    return Observable<Unit>(MissionManager::OnBigDailyRewardCollected()).Where([from](Unit) {
        return PlayerLevelManager::Instance()->CurrentLevel() >= from;
    });
}

Observable<Unit> AppRatingLastCalendarRewardCollectedTriggerConfig::TriggerObservable() const {
    const Ref<DailyRewardManager>& calendars = DailyRewardManager::Instance();
    // Without a manager the stream stays silent and does not end, and the other triggers merged
    // with it go on.
    return calendars ? calendars->OnLastCalendarRewardCollected() : Observable<Unit>::Never();
}

Observable<std::string> AppRatingConfig::ObserveTriggersReady() const {
    std::vector<Observable<std::string>> moments;
    for (const Ref<AppRatingTriggerConfig>& trigger : _triggers) {
        // The id travels with the moment because after the merge nothing else tells which trigger
        // it came from.
        const std::string id = trigger->UniqueId();
        moments.push_back(trigger->TriggerObservable().Select([id] { return id; }));
    }
    return Merge(moments);
}

// Forgets the seen flags of the triggers now in the list; the flag of a trigger taken out of the
// config stays on the device.
void AppRatingConfig::ClearPlayerPrefs() const {
    AppRatingPlayerPref::DeleteDone();
    for (const Ref<AppRatingTriggerConfig>& trigger : _triggers)
        Preferences::DeleteKey(AppRatingPlayerPref::GetSeenKey(trigger->UniqueId()));
}

// What the device remembers

namespace AppRatingPlayerPref {

namespace {

// Built in the same way as GetSeenKey, so no trigger may have an id equal to Done: showing its
// popup would mark the player as done.
std::string DoneKey() {
    return std::string(RateMyAppPrefix) + "_" + Done;
}

}  // namespace

bool IsDone() {
    // The presence of the key is the flag; the text stored under it is not read.
    return Preferences::HasKey(DoneKey());
}

void SetDone() {
    Preferences::SetString(DoneKey(), Done);
}

void DeleteDone() {
    Preferences::DeleteKey(DoneKey());
}

bool IsSeen(const std::string& id) {
    return Preferences::HasKey(GetSeenKey(id));
}

void SetSeen(const std::string& id) {
    Preferences::SetString(GetSeenKey(id), "seen");
}

std::string GetSeenKey(const std::string& id) {
    return std::string(RateMyAppPrefix) + "_" + id;
}

}  // namespace AppRatingPlayerPref

Observable<bool> AppRatingRemoteConfig::ObserveActive() {
    // Nothing is told until the remote config has been retrieved, so the triggers are not listened
    // to before then.
    return RemoteConfigManager::ObserveRemoteConfigRetrieved().Select(
        [](const Ptr<RuntimeConfig>& config) { return config->GetBool(AppRatingKeyName, false); });
}

// The store's prompt

AppRatingManager& AppRatingManager::Instance() {
    return *ratingManager;
}

void AppRatingManager::AskForRate() {
    // The answer is told before the store flow starts, so the handler has already stored it as
    // done even if the flow then fails.
    _userRatedSubject.OnNext(true);
    HandleNativeAndroidPopup();
}

void AppRatingManager::HandleNativeAndroidPopup() {
    IInAppReview& review = IInAppReview::Instance();
    // Two steps in a row: the request yields a token, and the launch needs that token. An error in
    // either step ends in the same handler, which opens the store page, so the player who said yes
    // still gets somewhere to rate.
    _askForRateDisposable =
        review.RequestReviewFlow()
            .SelectMany([&review](const std::string& token) { return review.LaunchReviewFlow(token); })
            .Subscribe([](Unit) {},
                       [](const Error& error) {
                           Log::Error(
                               "Error when trying to open native android popup. Opening the "
                               "traditional page store instead.ErrorCode: " +
                               MessageOf(error));
                           ApplicationUtils::OpenRateMyApp();
                       });
}

// When to ask

Observable<bool> AppRatingTriggerHandler::ObservePopupOpened(const ScreenStack& stack) {
    // The popups open now count from the start, and only later changes are told.
    const auto& elements = stack.Elements();
    // Seed for the running count. The operations begin with one add for each element already in
    // the stack; Skip drops those, as the seed has counted them. With two popups open, closing one
    // gives 1 and still true, closing the other gives 0 and false.
    const int open = static_cast<int>(std::ranges::count_if(
        elements, [](const ElementInformation& entry) { return entry.Layer == BoxedEnum(ScreenLayer::Popup); }));
    return ObserveCollectionOperations(elements)
        .Skip(elements.Count())
        .Scan(open,
              [](int sum, const std::pair<CollectionOperation, ElementInformation>& change) {
                  const bool popup = change.second.Layer == BoxedEnum(ScreenLayer::Popup);
                  switch (change.first) {
                      case CollectionOperation::Add: sum += popup ? 1 : 0; break;
                      case CollectionOperation::Remove: sum -= popup ? 1 : 0; break;
                      case CollectionOperation::Clear: sum += kClearedList; break;
                      default: break;
                  }
                  // The count never goes below zero, so after a clear the next popup added brings
                  // it to 1.
                  return std::max(sum, 0);
              })
        .Select([](int sum) { return sum > 0; })
        .DistinctUntilChanged();
}

Observable<bool> AppRatingTriggerHandler::ObserveCanDisplayAppRating() const {
    // With no funnel manager the tutorial counts as not running, instead of holding the prompt
    // back for good.
    const Ref<FunnelManager>& funnels = FunnelManager::Instance();
    const Observable<bool> tutorial =
        funnels ? Observable<bool>(funnels->AFunnelIsInProgress()) : Observable<bool>::Return(false);
    // CombineLatest needs a value from both sides, and the popup side is silent until the stack
    // changes. A screen that is free already is therefore not reported at once: the first report
    // follows a later change of the stack, even of an element that is not a popup.
    return CombineLatest(tutorial, ObservePopupOpened(*_screenStack))
        .Select([](bool tutorialRuns, bool popupOpen) { return !tutorialRuns && !popupOpen; })
        .ThrottleToEndOfFrame()
        .Where([](bool free) { return free; });
}

Observable<Unit> AppRatingTriggerHandler::ObserveSettled(double seconds) const {
    const Ref<ScreenStack> stack = _screenStack;
    const Ref<FunnelManager> funnels = FunnelManager::Instance();
    // Held through a shared pointer because the condition must remember it from one check to the
    // next. It starts at now, so the full quiet time is asked for even if the screen was idle
    // before.
    auto quietSince = std::make_shared<double>(Time::UnscaledNow());
    return WaitUntil([stack, funnels, quietSince, seconds] {
        // A scene over the airport's, as the trust track, and an ad are drawn over the prompt: it would wait there
        // unseen, and hold back the popups that come after it.
        const bool covered =
            AdsManager::AdOnScreen() || std::ranges::any_of(stack->Elements(), [](const ElementInformation& entry) {
                return entry.Layer == BoxedEnum(ScreenLayer::Popup) || entry.Layer == BoxedEnum(ScreenLayer::Scene);
            });
        const bool tutorialRuns = funnels && funnels->AFunnelIsInProgress().Value();
        // A pointer on its way to a button is a hand at work too.
        const bool handAtWork = Input::AnyHeld() || Input::TouchCount() > 0 || Input::MouseMovedInFrame();
        const double now = Time::UnscaledNow();
        // One disturbance starts the count again. With seconds at 2 and quiet since 10.0, a touch
        // at 11.5 moves the end from 12.0 to 13.5.
        if (covered || tutorialRuns || handAtWork) *quietSince = now;
        return now - *quietSince >= seconds;
    });
}

void AppRatingTriggerHandler::OnGameReady() {
    // A player who is done gets no subscription at all, neither to the triggers nor to the
    // answers.
    if (AppRatingPlayerPref::IsDone()) return;
    const Ref<AppRatingConfig> config = _config;
    _triggerListeningDisposable =
        AppRatingRemoteConfig::ObserveActive()
            .Where([](bool active) { return active; })
            .Take(1)
            .SelectMany([config] { return config->ObserveTriggersReady(); })
            .SelectSwitch([this](const std::string& id) {
                // A newer moment replaces one still waiting for a free screen, so the id that goes
                // on is the latest. Take(1) ends the watch at the first free report, and later
                // changes of the stack are left to ObserveSettled.
                return ObserveCanDisplayAppRating().Take(1).Select([id](bool) { return id; });
            })
            // A moment that comes again while the screen settles, as the level's when its popup has gone, waits for
            // a change of the screen that may never come: the wait under way goes on.
            .SelectSwitch([this, config](const std::string& id) {
                return ObserveSettled(config->DelayPopupApparition()).Select([id] { return id; });
            })
            .Subscribe([this](const std::string& id) { OnTriggerReady(id); },
                       [](const Error& error) { Log::Error("Exception listening to AppRating:" + MessageOf(error)); });
    // Ties the listening to this component's life; OnTriggerReady may end it sooner.
    _triggerListeningDisposable.Share().AddTo(this);
    AppRatingManager::Instance()
        .UserRatedObservable()
        .Subscribe([this](bool rated) {
            // Uses the id stored by OnTriggerReady, so the event names the moment that opened the
            // popup.
            VelkorAnalytics::LogEvent(AppRatingAnalyticsEvent(_currentId, rated));
            // A refusal is logged but does not set done, so a different trigger may ask again in a
            // later run.
            if (rated) AppRatingPlayerPref::SetDone();
        })
        .AddTo(this);
}

void AppRatingTriggerHandler::OnTriggerReady(const std::string& id) {
    Log::Info("Trigger AppRating");
    // Checked again here, as done may have been set since the listening began. This return and the
    // next leave the listening alive, so a moment with another id can still open the popup in this
    // run.
    if (AppRatingPlayerPref::IsDone() || AppRatingPlayerPref::IsSeen(id)) {
        Log::Info(fmt::format(
            "Trigger AppRating : Not displayed because AppRatingPlayerPref.IsDone()={} "
            "|| AppRatingPlayerPref.IsSeen({})={}",
            AppRatingPlayerPref::IsDone() ? "True" : "False", id, AppRatingPlayerPref::IsSeen(id) ? "True" : "False"));
        return;
    }
    if (_ratePopupScreenElement->IsVisible().Value()) {
        Log::Info("Trigger AppRating : Not displayed because there is already on rate popup active (" + id + ")");
        return;
    }
    // Stored before the popup opens, since the answer's analytics event reads it.
    _currentId = id;
    Log::Info("Trigger AppRating : Displaying for " + id);
    // Marked as seen on showing, not on answering: a player who ignores the popup is not asked
    // again for this id.
    AppRatingPlayerPref::SetSeen(id);
    _ratePopupScreenElement->Open(ScreenLayer::Popup);
    // At most once a run of the game.
    _triggerListeningDisposable.Dispose();
}

// The popup

Observable<UIAppRating::Result> UIAppRating::OnResult() {
    return *results;
}

void UIAppRating::OnCreate() {
    // Skip(1) ignores the visibility held at creation, so Close does not run for a popup that was
    // never opened. From then on visibility drives this class: showing the element runs Open, and
    // hiding it runs Close, whoever hid it.
    Observable<bool>(_screenElement->IsVisible())
        .Skip(1)
        .Subscribe([this](bool visible) { visible ? Open() : Close(); })
        .AddTo(this);
}

Observable<Unit> UIAppRating::ObserveConfirm() const {
    // The guard comes before Take(1), so a click it refuses does not use up the single click
    // awaited.
    return _confirmButton->OnClick().Where([this] { return _openingGuard.Accepts(); }).Take(1).AsUnit();
}

Observable<Unit> UIAppRating::ObserveCancel() const {
    return _cancelButton->OnClick().Where([this] { return _openingGuard.Accepts(); }).Take(1).AsUnit();
}

void UIAppRating::SetLabels(const char* confirmKey, const char* cancelKey) {
    _confirmText->SetText(Translations::Translate(confirmKey));
    _cancelText->SetText(Translations::Translate(cancelKey));
}

void UIAppRating::Open() {
    // The guard is told of the opening before the buttons are listened to, because both click
    // streams ask it.
    _openingGuard.Opened();
    // Both layouts are set outright, since an earlier opening may have ended on the Discord one.
    CanvasGroupExtensions::SetVisible(*_ratingLayout, true);
    CanvasGroupExtensions::SetVisible(*_discordLayout, false);
    _questionText->SetText(Translations::Translate(IInAppReview::Instance().QuestionKey()));
    SetLabels("BaseTranslation/Yes", "BaseTranslation/No");
    _confirmDisposable = ObserveConfirm().Subscribe([this] {
        // Set before Close, which publishes it.
        _result = Result::StoreLink;
        AppRatingManager::Instance().AskForRate();
        Close();
    });
    // A no does not close the popup: it reports the refusal and then offers the Discord server
    // with the same two buttons.
    _cancelDisposable = ObserveCancel().Subscribe([this] {
        OnCancel();
        SwitchToDiscordLayout();
    });
}

void UIAppRating::OnCancel() {
    AppRatingManager::Instance().SkippedAskForRate();
}

// The buttons and the two subscription handles are reused, with new labels and new meanings:
// confirm now leads to Discord and cancel means later. Both answers close the popup, and neither
// reaches the rating manager, which has had its answer by then.
void UIAppRating::SwitchToDiscordLayout() {
    CanvasGroupExtensions::SetVisible(*_ratingLayout, false);
    CanvasGroupExtensions::SetVisible(*_discordLayout, true);
    SetLabels("BaseTranslation/Discord", "BaseTranslation/Later");
    // The press that brought this layout is not the first of its buttons.
    _confirmDisposable = EndOfFrame().SelectMany([this] { return ObserveConfirm(); }).Subscribe([this] {
        _result = Result::DiscordLink;
        ApplicationUtils::NavigateToDiscordServer();
        Close();
    });
    _cancelDisposable = EndOfFrame().SelectMany([this] { return ObserveCancel(); }).Subscribe([this] {
        _result = Result::Later;
        Close();
    });
}

void UIAppRating::Close() {
    _screenElement->Close();
    results->OnNext(_result);
    // Comes last because Close may be running inside one of the subscriptions it releases.
    Dispose();
}

// Releases both handles, so that after a press on one button the other no longer acts on the
// closed popup.
void UIAppRating::Dispose() {
    _confirmDisposable.Dispose();
    _cancelDisposable.Dispose();
}

}  // namespace paxhaven
