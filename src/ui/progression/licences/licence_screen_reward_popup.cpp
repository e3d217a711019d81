/*
 * One static property holds the model of the licence being celebrated, and everything here hangs
 * on it. Setting a model makes the opener bring up its screen element and the content fill the
 * texts, pictures and buttons. A click on a button sets the property to null, upon which the popup
 * closes itself. A popup that goes away by another path clears the property in OnDestroy, unless a
 * newer model is there by then.
 */
#include "ui/progression/licences/licence_screen_reward_popup.h"

#include "airlines/partnerships/airline_extensions.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/buildables/services/service_equipment.h"
#include "app/config/aircraft/service.h"
#include "app/config/airlines/airline.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/text/display_names.h"
#include "progression/licences/licence.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/utils/vehicle_helpers.h"
#include "ui/feedback/redirections/redirection_action.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/assets/sprite_resource.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

namespace {

constexpr std::size_t kMostAirlines = 3;

// Static, so it outlives each popup: a model can be set before the popup that shows it exists, and
// the listeners find it when they start.
Static<ReactiveProperty<LicenceScreenRewardPopup::Model>> currentModel;

// The airline must be eligible for the licence's haul in both cases. A service's licence also asks
// that the airline lists that service among its unlock values, compared by id.
bool Concerns(const LicenceScreenLicenceData& licence, const Airline& airline) {
    const auto isLicensed = [&](const AirlineServiceUnlockValue& each) {
        return each.GetService()->Id() == licence.GetService()->Id();
    };
    // For a haul's licence the second half stops at IsService, so the lambda, which dereferences
    // the service, does not run.
    return AirlineExtensions::IsHaulEligible(airline, licence.GetHaulType()) &&
           (!licence.IsService() || std::ranges::any_of(airline.AirlineServiceUnlockValues(), isLicensed));
}

/// A building of the licence's service that works only with vehicles given to it, while none of them works for any
/// and one waits in a depot: a licence that counts the vehicles bought comes before the service can be given.
Ref<ServiceEquipment> WaitingForItsVehicle(const LicenceScreenLicenceData& licence) {
    if (!licence.IsService() || !licence.GetService()) return {};
    const Service& service = *licence.GetService();
    // A single assigned vehicle, at whichever building, means that the player has already managed
    // this step, so there is no hint to give.
    if (VehicleHelpers::GetTotalAssignedVehicleCountForService(service) > 0) return {};
    // The first building that fits is taken. The conversion gives null for other kinds of
    // buildable, which is why the building is tested before its trade is read.
    for (const Ref<Buildable>& each : GameEngine::BuildableManager().Buildables()) {
        const Ref<ServiceEquipment> building = each.As<ServiceEquipment>();
        if (building && building->GetTrade().ServiceId == service.Id() &&
            VehicleHelpers::GetAvailableVehicleCount(building->GetTrade().Vehicle) > 0)
            return building;
    }
    return {};
}

}  // namespace

// Chooses the airlines in two steps: the whole list is sorted by preference, then the first that
// the licence concerns are taken until the limit is reached.
LicenceScreenRewardPopupModel::LicenceScreenRewardPopupModel(const Ref<LicenceScreenLicenceData>& licence)
    : Licence(licence) {
    auto airlines = PlayerAirlineManager::Instance()->CurrentAirportAirlines().ToList();
    // False sorts before true, so the airlines whose unlocked state equals IsService come first:
    // the unlocked ones for a service, the locked ones for a haul. With A unlocked and B and C
    // locked, a haul gives B, C, A. The others are not dropped but fill the places left, and the
    // stable sort keeps the given order within both groups.
    std::ranges::stable_sort(airlines, {},
                             [&](const auto& each) { return each->IsUnlocked().Value() != licence->IsService(); });
    for (const auto& each : airlines)
        if (AirlinesToShow.size() < kMostAirlines && Concerns(*licence, *each->GetAirline()))
            AirlinesToShow.push_back(each->GetAirline());
}

REFLECT(LicenceScreenRewardPopup);

ReadOnlyReactiveProperty<LicenceScreenRewardPopup::Model> LicenceScreenRewardPopup::CurrentModel() {
    return *currentModel;
}

void LicenceScreenRewardPopup::SetModel(const Model& model) {
    currentModel->SetValue(model);
}

void LicenceScreenRewardPopup::OnCreate() {
    UIPopup::OnCreate();
    // Remembered so that OnDestroy can tell its own model from one set later. SkipFirst then
    // passes over the value that is present now, and only a later null closes the popup.
    _shownModel = currentModel->Value();
    currentModel->SkipFirst()
        .Where([](const Model& model) { return !model; })
        .Subscribe([this] { Close(); })
        .AddTo(this);
}

void LicenceScreenRewardPopup::OnDestroy() {
    // The next licence may have taken its place already.
    if (currentModel->Value() == _shownModel) SetModel(nullptr);
}

// Base of the parts that react to a model. The subscription begins in OnStart and delivers the
// present model as well as later ones; nulls are filtered out, so a subclass can take a reference.
class LicenceScreenRewardPopupListener : public Behaviour {
    REFLECTED(LicenceScreenRewardPopupListener, Behaviour);

protected:
    virtual void OnModelReceived(const LicenceScreenRewardPopupModel& model) = 0;

private:
    void OnStart() override {
        LicenceScreenRewardPopup::CurrentModel()
            .NotNull()
            .Subscribe([this](const LicenceScreenRewardPopup::Model& model) { OnModelReceived(*model); })
            .AddTo(this);
    }
};
REFLECT(LicenceScreenRewardPopupListener);

class LicenceScreenRewardPopupOpener final : public LicenceScreenRewardPopupListener {
    REFLECTED(LicenceScreenRewardPopupOpener, LicenceScreenRewardPopupListener);

    void OnModelReceived(const LicenceScreenRewardPopupModel&) override {
        // The order matters. Its own element is closed first, as it may still show the previous
        // licence, then the other popups, and the opening comes last, so that CloseAllUiPopups
        // does not take down what was just opened.
        _screenElement->Close();
        UIManager::Instance()->CloseAllUiPopups();
        _screenElement->Open(ScreenLayer::Popup);
    }

    Ref<ScreenElement> _screenElement;
};
REFLECT(LicenceScreenRewardPopupOpener, _screenElement);

/// Fills the popup's texts and pictures, and chooses its button.
class LicenceScreenRewardPopupContent final : public LicenceScreenRewardPopupListener {
    REFLECTED(LicenceScreenRewardPopupContent, LicenceScreenRewardPopupListener);

    void OnModelReceived(const LicenceScreenRewardPopupModel& model) override {
        const LicenceScreenLicenceData& licence = *model.Licence;
        _availableText->SetText(ReplaceAll(Translations::Translate("Menus/LicenceScreen/RewardPopup/Title"), "#VALUE",
                                           Translations::Translate(licence.Title())));
        _typeText->SetText(Translations::Translate(licence.IsService()
                                                       ? "Menus/LicenceScreen/RewardPopup/AirlinesService"
                                                       : "Menus/LicenceScreen/RewardPopup/AirlinesHaulType"));
        ShowRemoteImage(_licenceImage, licence.IconUrl());
        // The loop runs over the image slots, not the airlines, so that slots left over from a
        // longer list are switched off: with two airlines and three slots, the third is hidden.
        for (std::size_t i = 0; i < _airlineImages.size(); ++i) {
            _airlineImages[i]->GetSceneObject().SetActive(i < model.AirlinesToShow.size());
            if (i < model.AirlinesToShow.size()) _airlineImages[i]->SetSprite(model.AirlinesToShow[i]->GetLogo());
        }
        // A haul's licence leads to the airlines to unlock and to the store, a service's licence
        // to the contract shop. All three are set each time, as the previous model may have been
        // of the other kind.
        _goToAirlinesUnlockButton->SetActive(!licence.IsService());
        _goToStoreButton->SetActive(!licence.IsService());
        _goToContractShopButton->SetActive(licence.IsService());
        ShowWhatIsLeftToDo(licence);
    }

    void ShowWhatIsLeftToDo(const LicenceScreenLicenceData& licence) {
        if (!_assignText) return;
        const Ref<ServiceEquipment> building = WaitingForItsVehicle(licence);
        // Set before the early return, so that a hint from an earlier licence disappears when
        // nothing waits for a vehicle.
        _assignText->GetSceneObject().SetActive(static_cast<bool>(building));
        if (!building) return;
        const std::string vehicle = Translations::Translate(Utils::GetNameKey(building->GetTrade().Vehicle));
        _assignText->SetText(ReplaceAll(
            ReplaceAll(Translations::Translate("Menus/LicenceScreen/RewardPopup/AssignVehicle"), "#VEHICLE", vehicle),
            "#BUILDABLE", building->BuildableName()));
    }

    Ref<Text> _availableText, _typeText;
    /// What the player still has to do for the service to be given, where the licence came before it.
    Ref<Text> _assignText;
    Ref<Image> _licenceImage;
    std::vector<Ref<Image>> _airlineImages;
    Ref<SceneObject> _goToAirlinesUnlockButton, _goToStoreButton, _goToContractShopButton;
};
REFLECT(LicenceScreenRewardPopupContent, _availableText, _typeText, OPTIONAL(_assignText), _licenceImage,
        _airlineImages, _goToAirlinesUnlockButton, _goToStoreButton, _goToContractShopButton);

/// Deaf at first, so that a tap meant for something else does not dismiss the news.
class LicenceScreenRewardPopupButton final : public Behaviour {
    REFLECTED(LicenceScreenRewardPopupButton, Behaviour);

    static constexpr int MillisecondsUntilClosable = 1000;

    void OnCreate() override {
        // The timer starts when the button is created, not at the first tap. Clicks before it
        // fires are dropped rather than kept: one at 400 ms does nothing, one at 1200 ms closes.
        GetComponent<Button>()
            ->OnClick()
            .SkipUntil(Timer(TimeSpan::FromMilliseconds(MillisecondsUntilClosable)))
            .Subscribe([this] { OnClick(); })
            .AddTo(this);
    }

    void OnClick() {
        // The null model is what closes the popup, through its own subscription. It goes first, so
        // that the redirection starts after the popup was told to close; a button without a
        // redirection merely closes.
        LicenceScreenRewardPopup::SetModel(nullptr);
        if (_redirectionAction) _redirectionAction->Execute();
    }

    Ref<RedirectionAction> _redirectionAction;
};
REFLECT(LicenceScreenRewardPopupButton, OPTIONAL(_redirectionAction));

}  // namespace paxhaven
