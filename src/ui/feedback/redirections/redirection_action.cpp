/*
 * Gives content ready-made redirections and the buttons that run them. A click arrives in OnClick,
 * which calls Execute on the configured action; the action checks what it needs to and then hands
 * over to the manager that owns the target. The actions keep no state between runs: their fields
 * are settings listed in REFLECT, where OPTIONAL marks those that may be left out. Both hangar
 * actions ask a LevelMicroMessageSettings first, which refuses and shows a toast while the window
 * is locked.
 */
#include "ui/feedback/redirections/redirection_action.h"

#include "airlines/liveries/livery.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/hangar/plane_hangar_scene.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "engine/art/sprite.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "foundation/logging/logs.h"
#include "progression/achievements/achievement_manager.h"
#include "shop/shop_manager.h"
#include "ui/feedback/messages/micro_message_opener.h"
#include "ui/feedback/messages/micro_message_ui.h"
#include "ui/feedback/popups/generic_popup_models.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/progression/achievements/achievement_adapter.h"
#include "ui/progression/airline_profile/ui_airline_profile.h"
#include "ui/shell/screen_block_manager.h"
#include "ui/shell/screen_config.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

// The class itself is declared in the header; this entry belongs in one source file only.
REFLECT(RedirectionAction);

/// With a view other than None, it also switches to that.
class NavigateToHomepageRedirectionAction final : public RedirectionAction {
    REFLECTED(NavigateToHomepageRedirectionAction, RedirectionAction);

    void Execute() override {
        const Ref<UIManager> manager = UIManager::Instance();
        manager->QuitScreenToHomepage();
        // SwitchGameView is not told which view to show, so the comparison has to come first. With
        // Interior wanted and Interior already in view, there is nothing left to do.
        if (_view == CameraView::None || _view == UIManager::GetCameraView()) return;
        // The switch waits for the frame after the screen was quit. AddTo ties the wait to the
        // manager's lifetime.
        NextFrame().Subscribe([manager] { manager->SwitchGameView(); }).AddTo(manager);
    }

    CameraView _view = CameraView::None;
};
REFLECT(NavigateToHomepageRedirectionAction, _view);

/// Without a screen it leads to the homepage.
class OpenScreenRedirectionAction final : public RedirectionAction {
    REFLECTED(OpenScreenRedirectionAction, RedirectionAction);

    void Execute() override {
        _screen ? UIManager::Instance()->OpenScreen(_screen) : UIManager::Instance()->QuitScreenToHomepage();
    }

    Ref<ScreenElement> _screen;
};
// Leaving the screen out is a valid setting: it is what selects the homepage.
REFLECT(OpenScreenRedirectionAction, OPTIONAL(_screen));

/// The toast of a window that the player's level keeps locked.
class LevelMicroMessageSettings final : public Asset {
    REFLECTED(LevelMicroMessageSettings, Asset);

public:
    const std::string& ScreenNameKey() const { return _screenNameKey; }
    const std::string& MicroMessageKey() const { return _microMessageKey; }
    const AssetReference<Sprite>& IconSprite() const { return _iconSprite; }
    // The type is qualified because, inside this class, the plain name means this getter.
    const Ref<paxhaven::WindowConfig>& WindowConfig() const { return _windowConfig; }

    /// Tells the player the level at which the window opens, when it is locked; false then.
    bool LetsThrough() const {
        const Ref<UIScreenBlockManager>& blocks = UIScreenBlockManager::Instance();
        // Without a block manager nothing counts as locked, so the player gets through.
        if (!blocks || !blocks->IsScreenBlocked(*_windowConfig)) return true;
        // A window can be blocked without having an unlock level. The answer is still false then,
        // but no toast appears.
        if (const std::optional<int> level = blocks->TryGetUnlockLevelScreen(_windowConfig->Id())) {
            // If the text were "#SCREEN opens at level #LEVEL", with a level of 12 and a screen
            // name that reads "Hangar", the toast would say "Hangar opens at level 12".
            const std::string text = LocalizedString::FromKey(_microMessageKey)
                                         .Replace("#LEVEL", std::to_string(*level))
                                         .Replace("#SCREEN", LocalizedString::FromKey(_screenNameKey).ToString())
                                         .ToString();
            // Where there is no toast display the message is skipped, and the window stays refused
            // all the same.
            if (const Ref<MicroMessageUI>& toast = MicroMessageUI::Instance())
                toast->DisplayMessage(text, _iconSprite, false);
        }
        return false;
    }

private:
    // Both are localisation keys, looked up when the toast is built, not texts to show as they
    // are.
    std::string _screenNameKey, _microMessageKey;
    AssetReference<Sprite> _iconSprite;
    // Required: LetsThrough dereferences it without a test.
    Ref<paxhaven::WindowConfig> _windowConfig;
};
REFLECT(LevelMicroMessageSettings, _screenNameKey, _microMessageKey, _iconSprite, _windowConfig);

/// Opens an aircraft model in the plane hangar.
class OpenAircraftInHangarRedirectionAction final : public RedirectionAction {
    REFLECTED(OpenAircraftInHangarRedirectionAction, RedirectionAction);

    void Execute() override {
        // Asked before the hangar is touched. On false the action just stops, since any message
        // has already been shown.
        if (!_hangarUnlockMicroMessageSettings->LetsThrough()) return;
        // The call may return nothing to wait for, hence the test. The subscription is tied to the
        // UIManager, as the action keeps none itself.
        if (auto load = PlaneHangarScene::Instance()->RedirectToHangarAircraft(_aircraftModel))
            load->Subscribe().AddTo(UIManager::Instance());
    }

    Ref<AircraftModel> _aircraftModel;
    Ref<LevelMicroMessageSettings> _hangarUnlockMicroMessageSettings;
};
REFLECT(OpenAircraftInHangarRedirectionAction, _aircraftModel, _hangarUnlockMicroMessageSettings);

/// Opens a livery in the plane hangar, on the airline that wears it.
class OpenLiveryInHangarRedirectionAction final : public RedirectionAction {
    REFLECTED(OpenLiveryInHangarRedirectionAction, RedirectionAction);

    void Execute() override {
        // The same gate as for an aircraft model, so a locked hangar is refused alike on both ways
        // in.
        if (!_hangarUnlockMicroMessageSettings->LetsThrough()) return;
        if (auto load = PlaneHangarScene::Instance()->RedirectToHangarLivery(_livery))
            load->Subscribe().AddTo(UIManager::Instance());
    }

    Ref<Livery> _livery;
    Ref<LevelMicroMessageSettings> _hangarUnlockMicroMessageSettings;
};
REFLECT(OpenLiveryInHangarRedirectionAction, _livery, _hangarUnlockMicroMessageSettings);

/// To an airline's profile, on one of its tabs, when the airline flies here.
class OpenAirlineProfileRedirectionAction final : public RedirectionAction {
    REFLECTED(OpenAirlineProfileRedirectionAction, RedirectionAction);

    void Execute() override {
        // Without an airline there is no id to look up and no name for the toast, so the click has
        // no effect.
        if (!_airline) return;
        // No player data for this airport means no profile to open; a toast with the airline's
        // name takes its place.
        if (!PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(_airline->Id()))
            return MicroMessageOpener::OpenAirlineNotAvailableInAirportFeedbackMicroMessage(_airline->BaseName());
        UIManager::Instance()->OpenAirlineProfile(_airline, _tab, true);
    }

    Ref<Airline> _airline;
    // The tab used when content names none.
    AirlineProfileTab _tab = AirlineProfileTab::Overview;
};
REFLECT(OpenAirlineProfileRedirectionAction, _airline, OPTIONAL(_tab));

/// Opens the achievements screen at the first of its achievements that belongs to the airport in play.
class GoToAchievementRedirectionAction final : public RedirectionAction {
    REFLECTED(GoToAchievementRedirectionAction, RedirectionAction);

    void Execute() override {
        const Ref<AirportData> airport = Airport::Current();
        // The first match in list order wins. With airport ids "", "A", "B", "B" and airport "B"
        // in play, the third entry is taken.
        const auto found = std::ranges::find_if(_achievementList, [&](const Ref<AchievementData>& achievement) {
            // Achievements with no airport are passed over. With no airport in play nothing
            // matches, and the search ends in the error below.
            return !achievement->AirportId().empty() && airport && achievement->AirportId() == airport->Id();
        });
        if (found == _achievementList.end())
            return Logs::Redirection.Error().Write("There is no achievement available in airport!");
        // Selected before the screen opens, so that the choice is already there for it to read.
        AchievementManager::Instance()->AchievementToScroll()->SetSelection(*found);
        UIManager::Instance()->OpenAchievementsScreen(false);
    }

    // The order matters when several belong to the same airport.
    std::vector<Ref<AchievementData>> _achievementList;
};
REFLECT(GoToAchievementRedirectionAction, _achievementList);

/// Opens the shop on its category. A shop that cannot open says why itself.
class OpenShopRedirectionAction final : public RedirectionAction {
    REFLECTED(OpenShopRedirectionAction, RedirectionAction);

    void Execute() override { ShopManager::TryOpenShop(_category); }

    ShopOfferCategory _category = ShopOfferCategory::None;
};
REFLECT(OpenShopRedirectionAction, _category);

// It needs an action: OnClick uses it without a test, and REFLECT does not make it optional.
class RedirectionActionButton final : public BaseButton {
    REFLECTED(RedirectionActionButton, BaseButton);

    void OnClick() override { _redirectionAction->Execute(); }

    Ref<RedirectionAction> _redirectionAction;
};
REFLECT(RedirectionActionButton, _redirectionAction);

/// Closes a generic popup first.
class CloseAndRedirectButton final : public BaseButton {
    REFLECTED(CloseAndRedirectButton, BaseButton);

    void OnClick() override {
        // Closing comes first because the action may open a popup through this same variable;
        // closing afterwards would wipe out that new model.
        _popupModelReactiveVariable->Close();
        // Without an action this is a plain close button.
        if (_redirectionAction) _redirectionAction->Execute();
    }

    Ref<RedirectionAction> _redirectionAction;
    // Content must name the variable of the popup that the button belongs to, or another one is
    // closed.
    Ref<GenericPopupModelReactiveVariable> _popupModelReactiveVariable;
};
REFLECT(CloseAndRedirectButton, OPTIONAL(_redirectionAction), _popupModelReactiveVariable);

}  // namespace paxhaven
