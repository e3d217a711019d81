/*
 * Fills the player's profile page from the save, the game's configuration and the running
 * managers. On start the page writes the player's part and then the airport's, both only with an
 * airport loaded, and afterwards attaches the handlers of the name and code fields. Three licence
 * badges show themselves and report whether they are held, which decides the line naming the
 * airport's reach. Next level's buildings and the airport's services each get a tile made from a
 * template, and a note takes their place when there are none.
 */
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/builder/builder_engine.h"
#include "app/config/aircraft/service.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/content/game_data.h"
#include "app/content/service_manager.h"
#include "app/startup/airport.h"
#include "app/startup/in_game_loading.h"
#include "economy/wallet/buildable_leveling.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/locale/culture.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/feature_ids.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/player/player_data.h"
#include "progression/licences/licence_screen_manager.h"
#include "save/player.h"
#include "save/tables/used_feature_table.h"
#include "services/analytics/events/account_events.h"
#include "services/analytics/velkor_analytics.h"
#include "services/backend/backend_shop.h"
#include "services/backend/backend_utils.h"
#include "simulation/passengers/pax_density_map_generator.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

using Numbers::FormatNumberWithSeparator;

class PlayerProfileFlightLicense final : public Component {
    REFLECTED(PlayerProfileFlightLicense, Component);

public:
    /// It hides at an airport that does not serve that haul. True when the airport holds it.
    bool Show(HaulType haul) {
        const bool served = std::ranges::count(Airport::Current()->HaulTypes(), haul) > 0;
        // Short haul needs no licence, so serving it is enough. For the other hauls a licence
        // counts only where the airport serves the haul, so a hidden badge reports false.
        const bool obtained = served && (haul == HaulType::ShortHaul || LicenseUtils::HasHaulLicence(haul));
        GetSceneObject().SetActive(served);
        SetAsUnlocked(obtained);
        return obtained;
    }

private:
    void SetAsUnlocked(bool unlocked) {
        // A locked badge keeps its contour and picture at 30 % opacity; the obtained mark alone
        // disappears.
        const Color faded = Color::White().WithAlpha(0.3F);
        contourImage->SetColor(unlocked ? Color{0, 1, 0, 1} : faded);
        haulTypeImage->SetColor(unlocked ? Color::White() : faded);
        obtainedImage->SetEnabled(unlocked);
    }

    Ref<Image> contourImage, haulTypeImage, obtainedImage;
};
REFLECT(PlayerProfileFlightLicense, contourImage, haulTypeImage, obtainedImage);

/// One service of the airport, as its licence stands: one not obtained yet, or lost, is greyed and locked, for the
/// airport cannot offer it to an airline yet. A service without a licence is offered as soon as the airport has it.
class PlayerProfileOperationalService final : public Component {
    REFLECTED(PlayerProfileOperationalService, Component);

public:
    // Decided by the service's id alone, so two services with one id would look the same here.
    static bool IsOffered(const Service& service) { return LicenseUtils::OffersService(service.Id()); }

    // Sets each part for both cases, so a tile can be shown again for another service without
    // keeping a lock from the one before.
    void Show(const Service& service) {
        const bool offered = IsOffered(service);
        operationalServiceImage->SetSprite(service.GetIcon());
        operationalServiceImage->SetColor(offered ? Color::White() : Color::White().WithAlpha(0.6F));
        _lockedGround->SetActive(!offered);
        _lock->SetActive(!offered);
    }

private:
    Ref<Image> operationalServiceImage;
    Ref<SceneObject> _lockedGround, _lock;
};
REFLECT(PlayerProfileOperationalService, operationalServiceImage, _lockedGround, _lock);

/// Who the player is, and how far the airport has come. It is filled once.
class PlayerProfile final : public Behaviour {
    REFLECTED(PlayerProfile, Behaviour);

    void OnStart() override {
        // Both parts read the airport, so neither runs without one; the fields below are set up
        // all the same. The name is put into its field before the handler that saves edits is
        // attached, so that handler first meets the saved name and not what the field held before.
        if (Airport::Loaded()) {
            RefreshPlayerInfo();
            RefreshAirportInfo();
        }
        _couponInput->SetText("");
        // With no code there is nothing to send.
        _couponButton->SetInteractable(false);
        // A refused code's answer stands beside the field until the code is edited.
        _couponInput->OnValueChanged()
            .Subscribe([this](const std::string& code) {
                _couponButton->SetInteractable(!code.empty());
                if (const auto& ui = UIManager::Instance()) ui->PutAwayGenericFeedbackAnswer();
            })
            .AddTo(this);
        // Each change goes straight to the player's data, with no step to confirm it.
        _playerInfoNameInput->OnValueChanged()
            .Subscribe([](const std::string& name) { PlayerData::SetUserName(name); })
            .AddTo(this);
        // Marks the window's feature as used, if the save has a row for it.
        if (const auto feature = Player::Data().GetFeatureRow(FeatureIds::PlayerProfileWindowId)) feature->SetUsed();
    }

    /// An answer to a code left standing would hang over the next screen's own notices.
    void OnDisable() override {
        // The manager may be gone by the time the page is disabled, hence the test.
        if (const auto& ui = UIManager::Instance()) ui->PutAwayGenericFeedbackAnswer();
    }

    // Adds tiles to the holder and removes none, so a second call on the same page would list next
    // level's buildings twice.
    void RefreshPlayerInfo() {
        const PlayerLevelManager& levels = *PlayerLevelManager::Instance();
        const std::string level = std::to_string(levels.CurrentLevel());
        // The experience at which the present level starts. The manager counts totals, so start is
        // taken from both figures below: with a start of 1000, 1600 gained and 2500 required, the
        // text shows 600 out of 1500.
        const std::int64_t start = levels.Settings()->GetXpFromLevel(levels.CurrentLevel());
        _playerInfoNameInput->SetText(PlayerData::UserName());
        _playerInfoLevelBadge->SetText(level);
        _playerInfoLevel->SetText(ReplaceAll(Translations::Translate("Menus/Profile/Level"), "#LEVEL", level));
        _playerInfoXp->SetText(fmt::format("{} / {}<sprite=12, tint>",
                                           FormatNumberWithSeparator(levels.CurrentExperience() - start),
                                           FormatNumberWithSeparator(levels.GetNextLevelRequiredExperience() - start)));
        _playerInfoXpSlider->SetFillAmount(levels.GetCurrentLevelProgressRatio());

        _shortHaulLicense->Show(HaulType::ShortHaul);
        // Each badge's Show is called before the line is chosen, since the call is also what draws
        // the badge.
        const bool medium = _mediumHaulLicense->Show(HaulType::MediumHaul);
        const bool longest = _longHaulLicense->Show(HaulType::LongHaul);
        // The farthest licence held wins, with or without the one below it. Short haul is what
        // remains, so its badge's answer is not needed.
        _playerInfoHauls->SetText(Translations::Translate(longest  ? "Menus/Profile/LH"
                                                          : medium ? "Menus/Profile/MH"
                                                                   : "Menus/Profile/SH"));

        // Looks one level ahead of the present one: at level 7 it asks for what level 8 unlocks.
        const auto unlocks =
            GameData::Get().BuildableLevelingTable.GetBuildableUnlocked(levels.CurrentLevel() + 1, true);
        // Each named beside its picture, as the builder names it.
        for (const auto& buildable : unlocks) {
            // The template must have both children named below, for they are looked up by name.
            const Ref<SceneObject> tile = Instantiate(_nextLevelUnlockSceneObject, _playerInfoNextLevelUnlocksHolder);
            tile->Find("picture")->GetComponent<Image>()->SetSprite(buildable->DefaultMiniature());
            tile->Find("name")->GetComponent<Text>()->SetText(buildable->BuildableName());
        }
        _noUnlocks->SetActive(unlocks.empty());
    }

    // Needs a loaded airport, which OnStart has checked, and like the player's part it only adds
    // tiles.
    void RefreshAirportInfo() {
        const PlayerData& data = Player::Data();
        // The total is the sum of the two counts shown below it: 120 commercial and 30 general
        // aviation flights give 150.
        _airportInfoTotalFlights->SetText(
            FormatNumberWithSeparator(data.FlightsCommercialCount() + data.FlightsGeneralAviationCount()));
        _airportInfoCommercialFlights->SetText(FormatNumberWithSeparator(data.FlightsCommercialCount()));
        _airportInfoGaFlights->SetText(FormatNumberWithSeparator(data.FlightsGeneralAviationCount()));
        _airportInfoPaxSaturationLimit->SetText(FormatNumberWithSeparator(PaxDensityMapGenerator::GetPaxSaturation()));
        _airportInfoOutsideConstructionsLimit->SetText(std::to_string(BuilderEngine::TotalOutsideWorkers()));
        _airportInfoInsideConstrutionsLimit->SetText(std::to_string(BuilderEngine::TotalInsideWorkers()));
        // The value is printed without scaling, so it has to be on a scale of 100 already: 86.6
        // shows as 87 %.
        _airportInfoAirlinesSatisfaction->SetText(
            fmt::format("{0} %", RoundToInt(PlayerAirlineManager::Instance()->GlobalSatisfaction().Value())));

        _airportImage->SetSprite(Airport::Loaded()->Miniature());
        // The seasonal gifts come with their event alone, so the airport does not list them.
        for (const Ref<Service>& service : GameData::Get().AllServices) {
            if (!ServiceExtensions::IsAvailable(service) || service->Type() == ServiceType::ChristmasFactoryElvish ||
                service->Type() == ServiceType::ChristmasFactorySanta)
                continue;
            const Ref<SceneObject> tile = Instantiate(_operationalServiceSceneObject, _airportInfoServicesHolder);
            // The id as the tile's name lets a service's tile be found among the holder's
            // children.
            tile->SetName(service->Id());
            tile->GetComponent<PlayerProfileOperationalService>()->Show(*service);
        }
        // Counts the holder's children and not the services, so anything else placed in the holder
        // would also keep the note hidden.
        _noServices->SetActive(_airportInfoServicesHolder->ChildCount() == 0);
    }

    Ref<InputField> _playerInfoNameInput, _couponInput;
    Ref<Button> _couponButton;
    Ref<Text> _playerInfoLevelBadge, _playerInfoLevel, _playerInfoXp, _playerInfoHauls;
    // The slider is an image whose fill amount runs from 0 to 1, not a control that the player can
    // drag.
    Ref<Image> _playerInfoXpSlider, _airportImage;
    Ref<PlayerProfileFlightLicense> _shortHaulLicense, _mediumHaulLicense, _longHaulLicense;
    // The passengers' total and their boarding rate write themselves, and follow the game while the page shows.
    Ref<Text> _airportInfoTotalFlights, _airportInfoCommercialFlights, _airportInfoGaFlights;
    Ref<Text> _airportInfoPaxSaturationLimit, _airportInfoOutsideConstructionsLimit,
        _airportInfoInsideConstrutionsLimit;
    Ref<Text> _airportInfoAirlinesSatisfaction;
    Ref<SceneObject> _playerInfoNextLevelUnlocksHolder, _airportInfoServicesHolder, _noUnlocks, _noServices;
    /// A next level's building has a child called "picture" and one called "name".
    Ref<SceneObject> _nextLevelUnlockSceneObject, _operationalServiceSceneObject;
};
// The page assigns none of these fields itself; they reach it through this list, so a new one has
// to be added here as well.
REFLECT(PlayerProfile, _playerInfoNameInput, _playerInfoLevelBadge, _playerInfoLevel, _playerInfoXp, _playerInfoHauls,
        _playerInfoXpSlider, _airportImage, _shortHaulLicense, _mediumHaulLicense, _longHaulLicense,
        _airportInfoTotalFlights, _airportInfoCommercialFlights, _airportInfoGaFlights, _airportInfoPaxSaturationLimit,
        _airportInfoOutsideConstructionsLimit, _airportInfoInsideConstrutionsLimit, _airportInfoAirlinesSatisfaction,
        _playerInfoNextLevelUnlocksHolder, _airportInfoServicesHolder, _noUnlocks, _noServices,
        _nextLevelUnlockSceneObject, _operationalServiceSceneObject, _couponInput, _couponButton);

}  // namespace paxhaven
