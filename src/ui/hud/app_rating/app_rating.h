#pragma once

#include "app/startup/game_ready_behaviour.h"
#include "engine/assets/asset.h"
#include "engine/core/subscription.h"
#include "engine/reactive/subject.h"
#include "services/analytics/analytics_event.h"
#include "ui/framework/navigation/input/opening_tap_guard.h"

namespace paxhaven {

class BuildableConfiguration;
class Button;
class CanvasGroup;
class ScreenElement;
class ScreenStack;
class Text;

/// A moment after which the player may be asked to rate the game.
class AppRatingTriggerConfig : public Asset {
    REFLECTED(AppRatingTriggerConfig, Asset);

public:
    /// Names the moment in the preferences and in analytics.
    virtual std::string UniqueId() const = 0;
    /// Fires each time the moment comes.
    virtual Observable<Unit> TriggerObservable() const = 0;
};

/// An airline becomes a partner in the airport.
class AppRatingAirlineUnlockedTriggerConfig final : public AppRatingTriggerConfig {
    REFLECTED(AppRatingAirlineUnlockedTriggerConfig, AppRatingTriggerConfig);

public:
    std::string UniqueId() const override { return "airline_unlocked_" + _airlineId; }
    Observable<Unit> TriggerObservable() const override;

private:
    std::string _airlineId;
};

/// A building of that kind is finished and opened by the player.
class AppRatingBuildableValidatedTriggerConfig final : public AppRatingTriggerConfig {
    REFLECTED(AppRatingBuildableValidatedTriggerConfig, AppRatingTriggerConfig);

public:
    std::string UniqueId() const override;
    Observable<Unit> TriggerObservable() const override;

private:
    Ref<BuildableConfiguration> _targetBuildable;
};

/// A purchase with real money has gone through, and no other has followed for a while.
class AppRatingInAppPurchaseTriggerConfig final : public AppRatingTriggerConfig {
    REFLECTED(AppRatingInAppPurchaseTriggerConfig, AppRatingTriggerConfig);

public:
    std::string UniqueId() const override { return "in_app_purchase"; }
    Observable<Unit> TriggerObservable() const override;

private:
    float _delayAfterBuyInSeconds = 5;
};

/// The player reaches that level, once its popup has gone.
class AppRatingPlayerLevelTriggerConfig final : public AppRatingTriggerConfig {
    REFLECTED(AppRatingPlayerLevelTriggerConfig, AppRatingTriggerConfig);

public:
    std::string UniqueId() const override { return fmt::format("player_level_{}", _playerLevel); }
    Observable<Unit> TriggerObservable() const override;

private:
    int _playerLevel = 5;
    Ref<ScreenElement> _levelUpPopupElement;
};

/// The player collects the gift of the day's missions, from that level on.
class AppRatingBigDailyRewardCollectedTriggerConfig final : public AppRatingTriggerConfig {
    REFLECTED(AppRatingBigDailyRewardCollectedTriggerConfig, AppRatingTriggerConfig);

public:
    std::string UniqueId() const override { return "big_daily_reward_collected"; }
    Observable<Unit> TriggerObservable() const override;

private:
    /// A gift collected below it asks nothing: the first days' gifts come long before the game is under way.
    int _fromPlayerLevel = 0;
};

/// A login calendar gives its last day: the welcome week, the month's or the live event's played to its end.
class AppRatingLastCalendarRewardCollectedTriggerConfig final : public AppRatingTriggerConfig {
    REFLECTED(AppRatingLastCalendarRewardCollectedTriggerConfig, AppRatingTriggerConfig);

public:
    std::string UniqueId() const override { return _uniqueId; }
    Observable<Unit> TriggerObservable() const override;

private:
    std::string _uniqueId;
};

/// When the rating prompt may come, and how long after.
class AppRatingConfig final : public Asset {
    REFLECTED(AppRatingConfig, Asset);

public:
    float DelayPopupApparition() const { return _delayPopupApparition; }
    /// The id of each moment that comes.
    Observable<std::string> ObserveTriggersReady() const;
    /// Lets the prompt come again for every moment.
    void ClearPlayerPrefs() const;

private:
    float _delayPopupApparition = 1;
    std::vector<Ref<AppRatingTriggerConfig>> _triggers;
};

/// Only whether a key is there counts.
namespace AppRatingPlayerPref {

inline constexpr char RateMyAppPrefix[] = "rate_my_app";
inline constexpr char Done[] = "done";

bool IsDone();
void SetDone();
void DeleteDone();
bool IsSeen(const std::string& id);
void SetSeen(const std::string& id);
std::string GetSeenKey(const std::string& id);

}  // namespace AppRatingPlayerPref

namespace AppRatingRemoteConfig {

inline constexpr char AppRatingKeyName[] = "enable_app_rating";

/// Of each remote configuration that comes; off without the key.
Observable<bool> ObserveActive();

}  // namespace AppRatingRemoteConfig

/// Asks the store's own prompt to show, and the store's page when it cannot.
class AppRatingManager {
public:
    static AppRatingManager& Instance();

    /// True when the player agreed to rate, false when not.
    Observable<bool> UserRatedObservable() const { return _userRatedSubject; }
    void AskForRate();
    void SkippedAskForRate() { _userRatedSubject.OnNext(false); }

private:
    void HandleNativeAndroidPopup();

    Subject<bool> _userRatedSubject;
    Subscription _askForRateDisposable;
};

/// Whether the player agreed to rate, at which moment.
struct AppRatingAnalyticsEvent final : ListedEvent {
    AppRatingAnalyticsEvent(const std::string& uniqueId, bool rated)
        : ListedEvent("appRating", {{"event_id", uniqueId}, {"rated", rated}}) {}
};

/// Once the game is ready and the remote configuration allows it, waits for the first moment of the list that the
/// player has not been asked at yet, and then for no tutorial, no popup and no hand on the screen, and asks once.
class AppRatingTriggerHandler final : public GameReadyBehaviour {
    REFLECTED(AppRatingTriggerHandler, GameReadyBehaviour);

public:
    /// Set while one or more popups are in the stack.
    static Observable<bool> ObservePopupOpened(const ScreenStack& stack);

private:
    static constexpr int kClearedList = -10000;

    void OnGameReady() override;
    Observable<bool> ObserveCanDisplayAppRating() const;
    /// Once the screen has stood free of popups, of scenes over the airport, of ads and of tutorials, and untouched,
    /// for the whole delay: a prompt that came while the player was still at what they were doing would take the tap
    /// they aimed at it.
    Observable<Unit> ObserveSettled(double seconds) const;
    void OnTriggerReady(const std::string& id);

    Ref<AppRatingConfig> _config;
    Ref<ScreenStack> _screenStack;
    Ref<ScreenElement> _ratePopupScreenElement;
    Subscription _triggerListeningDisposable;
    std::string _currentId;
};

/// The two questions of the prompt: whether to rate the game, and then, for a no, whether to join its community.
class UIAppRating final : public Behaviour {
    REFLECTED(UIAppRating, Behaviour);

public:
    NESTED_ENUM(Result, StoreLink, DiscordLink, ManuallyClosed, Later);

    /// Each closing; a button's press comes twice.
    static Observable<Result> OnResult();

    Observable<Unit> ObserveConfirm() const;
    Observable<Unit> ObserveCancel() const;
    void Open();
    void Close();
    void OnCancel();
    void SwitchToDiscordLayout();
    void Dispose();

private:
    void OnCreate() override;
    void OnDisable() override { Dispose(); }
    void SetLabels(const char* confirmKey, const char* cancelKey);

    Ref<ScreenElement> _screenElement;
    Ref<CanvasGroup> _ratingLayout, _discordLayout;
    Ref<Button> _confirmButton, _cancelButton;
    Ref<Text> _confirmText, _cancelText, _questionText;
    Result _result = Result::ManuallyClosed;
    Subscription _confirmDisposable, _cancelDisposable;
    OpeningTapGuard _openingGuard;
};

}  // namespace paxhaven
