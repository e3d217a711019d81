/*
 * Turns a reward's content, an id and an amount, into what the player sees: a title, an icon and a
 * tooltip. Displays that stand for a particular object look it up by content.Id through a Get
 * helper, and the lookup runs afresh on each call, so nothing is kept between calls. A failed
 * lookup is written to the shop log and comes back as null, which the callers turn into
 * std::nullopt or a null sprite. Deliverers, workers and time skips use fixed texts and pictures
 * and need no lookup. The worksite display can also take the player to its object, by moving the
 * camera and then selecting it.
 */
#include "ui/rewards/content/reward_content_displays.h"

#include <stdexcept>

#include "airlines/liveries/buildable_skin.h"
#include "airlines/liveries/livery.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/buildables/buildable_extensions.h"
#include "airport/builder/buildable_placer.h"
#include "airport/builder/worksite.h"
#include "airport/camera/player_camera.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/buildables/buildable_view_info.h"
#include "app/content/game_data.h"
#include "economy/inventory/blueprint.h"
#include "economy/recurring/recurring_reward_manager.h"
#include "economy/wallet/currency.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "engine/scene/scene.h"
#include "foundation/logging/logs.h"
#include "shop/shop_settings.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_buildings.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/shell/ui_manager.h"
#include "ui/widgets/abbreviation_utility.h"

namespace paxhaven {

namespace {

constexpr auto& Translate = Translations::Translate;

/// The amount, a space and what it counts.
std::string CountOf(const RewardContentBase& content, const std::string& what) {
    // An amount of 3 gives "3 " followed by the text. The same text is used whatever the amount,
    // so there is no separate singular form.
    return fmt::format("{} {}", content.Amount, what);
}

// Passes the lookup's result through unchanged and only adds a log entry when it is null, so
// callers still have to test what they get. The id is appended directly to the message, which is
// why the messages end in a space.
template <class T>
Ref<T> LoggedIfMissing(Ref<T> found, std::string_view message, const std::string& id) {
    if (!found) Logs::Shop.Error().Write(std::string(message) + id);
    return found;
}

/// The kind of buildable whose skins hold it.
Ref<BuildableViewInfo> FindViewOf(const BuildableSkin& skin) {
    // Compares object addresses, not ids, so it matches only if a buildable's list holds the very
    // object that was passed in. Buildables without view info are skipped, and the first one that
    // holds the skin wins. This walks the skins of one buildable after another, so it serves as a
    // fallback for a skin that has no view of its own.
    for (const Ref<BuildableConfiguration>& buildable : GameData::AllBuildableConfigurations()) {
        if (!buildable->ViewInfo()) continue;
        const auto skins = buildable->ViewInfo()->GetSkins();
        if (std::ranges::any_of(skins, [&](const Ref<BuildableSkin>& own) { return own.Get() == &skin; }))
            return buildable->ViewInfo();
    }
    return nullptr;
}

}  // namespace

// Currency

Ref<CurrencyInfo> CurrencyRewardContentDisplay::GetCurrencyInfo(const RewardContentBase& content) {
    // The key of the map is not what is compared: a reward names its currency by the Id of its
    // Info, so the entries are searched in turn. Those without a currency or without Info are
    // passed over.
    for (const auto& [id, currency] : CurrencyManager::Currencies()) {
        if (currency && currency->Info() && currency->Info()->Id() == content.Id) return currency->Info();
    }
    return LoggedIfMissing(Ref<CurrencyInfo>(), "CurrencyInfo not found for ", content.Id);
}

std::optional<std::string> CurrencyRewardContentDisplay::GetTitle(const RewardContentBase& content, int) const {
    // The currency itself isn't named in the title. The lookup is here so that an unknown id gives
    // no title instead of a bare number.
    if (!GetCurrencyInfo(content)) return std::nullopt;
    // Grouped digits and no decimals: 12500 reads as 12,500 where the comma separates thousands.
    return Format("{0:n0}", content.Amount);
}

Ref<Sprite> CurrencyRewardContentDisplay::GetCategoryTypeIcon(const RewardContentBase& content) const {
    const Ref<CurrencyInfo> currency = GetCurrencyInfo(content);
    return currency ? currency->Icon() : nullptr;
}

std::optional<LocalizedString> CurrencyRewardContentDisplay::GetTooltipDescription(
    const RewardContentBase& content) const {
    const Ref<CurrencyInfo> currency = GetCurrencyInfo(content);
    if (!currency) return std::nullopt;
    // Description holds a translation key, not finished text. The tooltip hands the key on as a
    // LocalizedString, whereas the titles are returned as finished strings.
    return LocalizedString::FromKey(currency->Description());
}

// Deliverers and workers

std::optional<std::string> DelivererRewardContentDisplay::GetTitle(const RewardContentBase& content, int) const {
    // The id is not read here, so an unknown id can't leave this title missing.
    return CountOf(content, Translate("IAP/PurchaseDone/Title/PermDeliverer"));
}

Ref<Sprite> DelivererRewardContentDisplay::GetCategoryTypeIcon(const RewardContentBase&) const {
    return ShopSettings::Icons().Deliverer();
}

std::optional<LocalizedString> DelivererRewardContentDisplay::GetTooltipDescription(const RewardContentBase&) const {
    return LocalizedString::FromKey("BaseTranslation/Deliverer/Description");
}

std::optional<std::string> WorkerRewardContentDisplay::GetTitle(const RewardContentBase& content, int) const {
    return CountOf(content, Translate("IAP/PurchaseDone/Title/PermWorker"));
}

Ref<Sprite> WorkerRewardContentDisplay::GetCategoryTypeIcon(const RewardContentBase&) const {
    return ShopSettings::Icons().Worker();
}

std::optional<LocalizedString> WorkerRewardContentDisplay::GetTooltipDescription(const RewardContentBase&) const {
    return LocalizedString::FromKey("BaseTranslation/Worker/Description");
}

// Buildables and blueprints

Ref<BuildableConfiguration> BuildableRewardContentDisplay::GetBuildable(const RewardContentBase& content) const {
    const auto all = GameData::AllBuildableConfigurations();
    const auto found = std::ranges::find_if(all, [&](const auto& buildable) { return buildable->Id() == content.Id; });
    return LoggedIfMissing(found == all.end() ? Ref<BuildableConfiguration>() : *found, "Buildable not found for ",
                           content.Id);
}

// Called through the virtual GetBuildable, so the inherited title, icon and tooltip describe the
// buildable that the blueprint opens, without overrides of their own.
Ref<BuildableConfiguration> BlueprintRewardContentDisplay::GetBuildable(const RewardContentBase& content) const {
    const auto all = GameData::AllBuildableConfigurations();
    const auto found = std::ranges::find_if(all, [&](const auto& buildable) {
        // Tests for a blueprint first, since buildables without one are skipped rather than
        // dereferenced. If two buildables shared a blueprint, the first in the list would be
        // returned.
        return buildable->GetBlueprint() && buildable->GetBlueprint()->Id() == content.Id;
    });
    return LoggedIfMissing(found == all.end() ? Ref<BuildableConfiguration>() : *found, "Buildable not found for ",
                           content.Id);
}

std::optional<std::string> BuildableRewardContentDisplay::GetTitle(const RewardContentBase& content, int) const {
    const Ref<BuildableConfiguration> buildable = GetBuildable(content);
    if (!buildable) return std::nullopt;
    return buildable->BuildableName();
}

Ref<Sprite> BuildableRewardContentDisplay::GetCategoryTypeIcon(const RewardContentBase& content) const {
    const Ref<BuildableConfiguration> buildable = GetBuildable(content);
    return buildable ? BuildableHelpers::GetIcon(buildable->Category()) : nullptr;
}

std::optional<LocalizedString> BuildableRewardContentDisplay::GetTooltipDescription(
    const RewardContentBase& content) const {
    const Ref<BuildableConfiguration> buildable = GetBuildable(content);
    if (!buildable) return std::nullopt;
    return LocalizedString::FromKey(buildable->Description());
}

// A new category needs a case here: one that isn't listed lands in the default branch and throws.
// A category without a text picture belongs in the group that returns std::nullopt, which callers
// have to handle anyway.
std::optional<std::string> BuildableRewardContentDisplay::GetBuildableSpriteAtlas(
    const BuildableConfiguration& buildable) {
    const auto tag = [](int sprite) { return TextIconSheetExtensions::ToSpriteTag(sprite, true); };
    switch (buildable.Category()) {
        case BuildableCategory::TerminalService: return tag(TextIconSheet::TerminalService);
        case BuildableCategory::DutyFree: return tag(TextIconSheet::DutyFree);
        case BuildableCategory::PaxManagement: return tag(TextIconSheet::PaxManagement);
        case BuildableCategory::Decoration: return tag(TextIconSheet::Decoration);
        case BuildableCategory::Service: return tag(TextIconSheet::Services);
        case BuildableCategory::Security: return tag(TextIconSheet::Security);
        case BuildableCategory::Public: return tag(TextIconSheet::Public);
        case BuildableCategory::Tarmac:
        case BuildableCategory::Worksite:
        case BuildableCategory::WorksiteExterior:
        case BuildableCategory::TerminalExpansion: return std::nullopt;
        default:
            throw std::out_of_range("No text picture for the buildable category " + ToString(buildable.Category()));
    }
}

// Aircraft

Ref<AircraftModel> AircraftRewardContentDisplay::GetAircraftModel(const RewardContentBase& content) {
    // Goes in two steps, from the livery's id to the livery and on to its model. An unknown livery
    // and a livery without a model both end as null with the same log entry.
    const Ref<Livery> livery = GameData::GetAircraftLivery(content.Id);
    return LoggedIfMissing(livery ? livery->GetAircraftModel() : Ref<AircraftModel>(), "Aircraft not found for ",
                           content.Id);
}

std::optional<std::string> AircraftRewardContentDisplay::GetTitle(const RewardContentBase& content, int) const {
    const Ref<AircraftModel> model = GetAircraftModel(content);
    if (!model) return std::nullopt;
    return model->Name();
}

Ref<Sprite> AircraftRewardContentDisplay::GetCategoryTypeIcon(const RewardContentBase& content) const {
    const Ref<AircraftModel> model = GetAircraftModel(content);
    return model ? HaulTypeExtensions::GetIcon(model->GetHaulType()) : nullptr;
}

std::optional<LocalizedString> AircraftRewardContentDisplay::GetTooltipDescription(
    const RewardContentBase& content) const {
    const Ref<AircraftModel> model = GetAircraftModel(content);
    if (!model) return std::nullopt;
    return LocalizedString::FromKey(model->DescriptionKey());
}

// Buildable skins

Ref<BuildableSkin> BuildableSkinRewardContentDisplay::GetBuildableSkin(const RewardContentBase& content) {
    const Ref<BuildableSkin> skin = GameData::GetBuildableSkin(content.Id);
    if (!skin) Logs::Shop.Error().Write("Buildable skin with id " + content.Id + " was not found.");
    return skin;
}

std::optional<std::string> BuildableSkinRewardContentDisplay::GetTitle(const RewardContentBase& content, int) const {
    const Ref<BuildableSkin> skin = GetBuildableSkin(content);
    if (!skin) return std::nullopt;
    return skin->GetDisplayName();
}

Ref<Sprite> BuildableSkinRewardContentDisplay::GetCategoryTypeIcon(const RewardContentBase&) const {
    return ShopSettings::Icons().LiverySprite();
}

std::optional<LocalizedString> BuildableSkinRewardContentDisplay::GetTooltipDescription(
    const RewardContentBase& content) const {
    const Ref<BuildableSkin> skin = GetBuildableSkin(content);
    if (!skin) return std::nullopt;
    // The skin's own link to its view is preferred; the search through the buildables runs only
    // when that link is null.
    const Ref<BuildableViewInfo> view = skin->GetBuildableView() ? skin->GetBuildableView() : FindViewOf(*skin);
    // Without a view the #BUILDABLE mark is replaced with nothing, so the tooltip still appears,
    // just with no buildable named. The view's name is a key and is translated before it goes in.
    return LocalizedString::FromKey("IAP/Info/SkinFor")
        .Replace("#BUILDABLE", view ? Translate(view->NameKey()) : std::string());
}

// Liveries

Ref<Livery> LiveryRewardContentDisplay::GetAircraftLivery(const RewardContentBase& content) {
    // Only a missing livery is logged. A livery without a model passes here, and the title and
    // tooltip then return std::nullopt without a log entry.
    return LoggedIfMissing(GameData::GetAircraftLivery(content.Id), "Livery not found for ", content.Id);
}

std::optional<std::string> LiveryRewardContentDisplay::GetTitle(const RewardContentBase& content, int) const {
    const Ref<Livery> livery = GetAircraftLivery(content);
    if (!livery || !livery->GetAircraftModel()) return std::nullopt;
    return livery->GetAircraftModel()->Name() + " " + livery->GetDisplayName();
}

Ref<Sprite> LiveryRewardContentDisplay::GetCategoryTypeIcon(const RewardContentBase&) const {
    return ShopSettings::Icons().LiverySprite();
}

std::optional<LocalizedString> LiveryRewardContentDisplay::GetTooltipDescription(
    const RewardContentBase& content) const {
    const Ref<Livery> livery = GetAircraftLivery(content);
    if (!livery || !livery->GetAircraftModel()) return std::nullopt;
    return LocalizedString::FromKey(livery->GetAircraftModel()->DescriptionKey());
}

// Airlines and their passes

Ref<Airline> AirlineRewardContentDisplay::GetAirline(const RewardContentBase& content) {
    return LoggedIfMissing(GameData::GetAirline(content.Id), "Airline not found for ", content.Id);
}

std::optional<std::string> AirlineRewardContentDisplay::GetTitle(const RewardContentBase& content, int) const {
    const Ref<Airline> airline = GetAirline(content);
    if (!airline) return std::nullopt;
    return airline->BaseName();
}

Ref<Sprite> AirlineRewardContentDisplay::GetCategoryTypeIcon(const RewardContentBase& content) const {
    const Ref<Airline> airline = GetAirline(content);
    return airline ? airline->GetLogoSmall() : nullptr;
}

std::optional<LocalizedString> AirlineRewardContentDisplay::GetTooltipDescription(
    const RewardContentBase& content) const {
    const Ref<Airline> airline = GetAirline(content);
    if (!airline) return std::nullopt;
    return LocalizedString::FromKey(airline->AirlineDescription());
}

std::optional<std::string> AirlinePassRankRewardContentDisplay::GetTitle(const RewardContentBase& content, int) const {
    // The airline is looked up only to make sure that it exists; its name doesn't go into the
    // title.
    if (!GetAirline(content)) return std::nullopt;
    return ReplaceAll(Translate("Menus/Shop/AirlinePassSegment/Title"), "#VALUE", std::to_string(content.Amount));
}

std::optional<std::string> AirlinePassSegmentRewardContentDisplay::GetTitle(const RewardContentBase& content,
                                                                            int) const {
    const Ref<Airline> airline = GetAirline(content);
    if (!airline) return std::nullopt;
    // A known airline may still have no pass, which gives no title and, unlike an unknown airline,
    // no log entry from here.
    const Ref<AirlinePassConfig> pass = GameData::GetAirlinePass(airline->Id());
    if (!pass) return std::nullopt;
    // The player's progress is optional. With no manager, no data for the current airport or an
    // airline not yet unlocked, the player counts as standing in segment 0.
    const Ptr<PlayerAirline> player =
        PlayerAirlineManager::Instance()
            ? PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(*airline)
            : nullptr;
    const int current = player && player->IsUnlocked().Value() ? std::max(player->GetCurrentSegmentIndex(), 0) : 0;
    const auto& segments = pass->Segments();
    // Counting starts one past the current segment. In segment 2 with an amount of 3, first is 3
    // and last is 5, so the title runs from the RankStart of segment 3 to the RankEnd of segment
    // 5. For a player counted at 0, an amount of 1 gives segment 1 alone.
    const std::int64_t first = current + 1;
    const std::int64_t last = current + static_cast<std::int32_t>(content.Amount);
    // Both ends must be real indexes before segments is read below. With 5 segments, a last of 5
    // is already outside, and there is no title at all instead of one cut short. std::ssize is
    // signed, so a negative index compares correctly.
    const auto inside = [&](std::int64_t index) { return index >= 0 && index < std::ssize(segments); };
    if (!inside(first) || !inside(last)) return std::nullopt;
    std::string title = Translate("Menus/Shop/AirlinePassRanks/Title");
    title = ReplaceAll(title, "#RANKINITIAL", std::to_string(segments[first].RankStart));
    return ReplaceAll(title, "#RANKEND", std::to_string(segments[last].RankEnd));
}

// Airports

Ref<AirportData> AirportRewardContentDisplay::GetAirport(const RewardContentBase& content) {
    return LoggedIfMissing(GameData::GetAirport(std::string_view(content.Id)), "Airport not found for ", content.Id);
}

std::optional<std::string> AirportRewardContentDisplay::GetTitle(const RewardContentBase& content, int) const {
    const Ref<AirportData> airport = GetAirport(content);
    if (!airport) return std::nullopt;
    return airport->DisplayedName();
}

Ref<Sprite> AirportRewardContentDisplay::GetCategoryTypeIcon(const RewardContentBase& content) const {
    const Ref<AirportData> airport = GetAirport(content);
    return airport ? airport->Miniature() : nullptr;
}

std::optional<LocalizedString> AirportRewardContentDisplay::GetTooltipDescription(
    const RewardContentBase& content) const {
    const Ref<AirportData> airport = GetAirport(content);
    if (!airport) return std::nullopt;
    return LocalizedString::FromKey(airport->DescriptionKey());
}

// Time skips

std::optional<std::string> SkipTimeRewardContentDisplay::GetTitle(const RewardContentBase& content, int) const {
    // A sprite tag takes the place of the translated text that deliverers and workers have: an
    // amount of 3 gives "3 " and the tag of the time skip.
    return CountOf(content, TextIconSheetExtensions::ToSpriteTag(TextIconSheet::SkipTime, true));
}

Ref<Sprite> SkipTimeRewardContentDisplay::GetCategoryTypeIcon(const RewardContentBase&) const {
    return ShopSettings::Icons().SkipTimeGeneric();
}

std::optional<LocalizedString> SkipTimeRewardContentDisplay::GetTooltipDescription(const RewardContentBase&) const {
    return LocalizedString::FromKey("BaseTranslation/SkipTime/Description");
}

// Recurring rewards

Ref<RecurringRewardConfiguration> RecurringRewardContentDisplay::GetRecurringRewardConfiguration(
    const RewardContentBase& content) {
    // The manager may be null. That is treated like an unknown id, so it is logged and gives no
    // configuration.
    const Ref<RecurringRewardManager>& manager = RecurringRewardManager::Instance();
    return LoggedIfMissing(
        manager ? manager->GetRetrievedRecurringRewardConfiguration(content.Id) : Ref<RecurringRewardConfiguration>(),
        "Recurring Reward Configuration not found for ", content.Id);
}

Ref<CurrencyInfo> RecurringRewardContentDisplay::GetRecurringRewardCurrencyInfo(
    const RecurringRewardConfiguration& configuration) {
    return LoggedIfMissing(ShopRecurringRewardExtensions::GetShopRecurringRewardCurrencyInfo(configuration),
                           "Recurring Reward Configuration has no currency found for ", configuration.Id());
}

std::optional<std::string> RecurringRewardContentDisplay::GetTitle(const RewardContentBase& content, int) const {
    // Both lookups must succeed before any text is built, so the throw below can happen only for a
    // configuration that exists and has a currency.
    const Ref<RecurringRewardConfiguration> configuration = GetRecurringRewardConfiguration(content);
    if (!configuration) return std::nullopt;
    const Ref<CurrencyInfo> currency = GetRecurringRewardCurrencyInfo(*configuration);
    if (!currency) return std::nullopt;
    const std::string amount =
        AbbreviationUtility::Format(ShopRecurringRewardExtensions::GetShopRecurringRewardCurrencyAmount(*configuration),
                                    AbbreviationMode::Short) +
        TextIconSheetExtensions::ToSpriteTag(currency->SpriteAtlasIndex(), true);
    std::string period;
    // The period text names the unit that is counted. A new period needs a case here, or the title
    // of a reward that uses it throws.
    switch (configuration->GetRecurringRewardPeriod()) {
        case RecurringRewardPeriod::Daily: period = Translate("Time/Days"); break;
        case RecurringRewardPeriod::Weekly: period = Translate("WeekDays/Week"); break;
        case RecurringRewardPeriod::Monthly: period = Translate("BaseTranslation/Month"); break;
        default: throw std::out_of_range("No period text for " + ToString(configuration->GetRecurringRewardPeriod()));
    }
    // The count and the period text are joined with no space. Seven daily rewards give the
    // shortened amount, the currency's picture, " x 7" and the text of Time/Days.
    return fmt::format("{} x {}{}", amount, configuration->RewardCount(), period);
}

Ref<Sprite> RecurringRewardContentDisplay::GetCategoryTypeIcon(const RewardContentBase& content) const {
    const Ref<RecurringRewardConfiguration> configuration = GetRecurringRewardConfiguration(content);
    if (!configuration) return nullptr;
    const Ref<CurrencyInfo> currency = GetRecurringRewardCurrencyInfo(*configuration);
    return currency ? currency->Icon() : nullptr;
}

std::optional<LocalizedString> RecurringRewardContentDisplay::GetTooltipDescription(const RewardContentBase&) const {
    // One text for subscriptions in general, so it appears even when the configuration can't be
    // found.
    return LocalizedString::FromKey("Menus/Shop/Tooltip/RecurringReward");
}

// Worksites

Ref<BuildableConfiguration> WorksiteRewardContentDisplay::GetWorksite(const RewardContentBase& content) {
    return LoggedIfMissing(AirportUtils::GetCurrentAirportBuildableConfiguration(content.Id), "Worksite not found for ",
                           content.Id);
}

std::optional<std::string> WorksiteRewardContentDisplay::GetTitle(const RewardContentBase& content, int) const {
    const Ref<BuildableConfiguration> worksite = GetWorksite(content);
    if (!worksite || !worksite->ViewInfo()) return std::nullopt;
    return Translate(worksite->ViewInfo()->NameKey());
}

Ref<Sprite> WorksiteRewardContentDisplay::GetCategoryTypeIcon(const RewardContentBase&) const {
    return ShopSettings::Icons().Worksite();
}

std::optional<LocalizedString> WorksiteRewardContentDisplay::GetTooltipDescription(
    const RewardContentBase& content) const {
    const Ref<BuildableConfiguration> worksite = GetWorksite(content);
    if (!worksite) return std::nullopt;
    return LocalizedString::FromKey(worksite->Description());
}

void WorksiteRewardContentDisplay::RedirectAction(const RewardContentBase& content) const {
    // Looks for the worksite object in the scene, not for its configuration as GetWorksite does.
    // The id is read from the object's engine buildable, and worksites without one are skipped.
    const auto worksites = FindObjectsOfType<Worksite>();
    const auto found = std::ranges::find_if(worksites, [&](const Ref<Worksite>& worksite) {
        return worksite->GetEngineBuildable() && worksite->GetEngineBuildable()->Id() == content.Id;
    });
    if (found == worksites.end()) return Logs::Shop.Error().Write("Worksite not found for " + content.Id);
    const Ref<Worksite> worksite = *found;
    const CameraView view = worksite->IsInterior() ? CameraView::Interior : CameraView::Exterior;
    // Holds its own Ref, because it can run after this method has returned, once the view has
    // changed. The worksite is tested again at that time and once more after the delay, since it
    // may be gone by then.
    const auto focus = [worksite] {
        if (!worksite) return;
        // TODO(shop): close the shop's screen.
        const Ref<PlayerCamera>& camera = PlayerCamera::Instance();
        camera->MoveCameraToTarget(worksite->GetEngineBuildable()->Position());
        // The selection waits half a second after the camera is told to move. Its subscription is
        // tied to the camera, so it ends with the camera.
        DelaySeconds(0.5)
            .Subscribe([worksite] {
                if (worksite) BuildablePlacer::Instance()->SelectBuildable(worksite);
            })
            .AddTo(camera.Get());
    };
    // The camera is moved only once the right view is up. If it already is, focus runs at once;
    // otherwise the view is switched first and focus waits for the switch to complete. An interior
    // worksite asked for from the interior view thus needs no switch.
    if (UIManager::GetCameraView() == view) return focus();
    // The switch is given no target view, so this line relies on being reached only when the
    // current view is not the wanted one.
    UIManager::Instance()->SwitchGameView().OnComplete(focus);
}

}  // namespace paxhaven
