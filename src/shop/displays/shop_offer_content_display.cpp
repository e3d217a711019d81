/*
 * Turns the contents of a shop offer into what the shop shows: titles with or without an icon tag,
 * sprites, image URLs, category labels and colours. Each registered content type has one display
 * object, kept in the map behind Displays and reached through GetShopOfferContentDisplay; it joins
 * a reward display, which looks up the config data, with the shop interface. ShopOfferExtensions
 * works one level up: for titles it takes a whole offer, fetches its single content and passes it
 * to the matching display. Lookups that fail mostly come back as an empty value, sometimes with a
 * log line, so callers test the result.
 */
#include "shop/displays/shop_offer_content_display.h"

#include <map>
#include <memory>

#include "airlines/liveries/buildable_skin.h"
#include "airlines/liveries/livery.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_category.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/buildables/buildable_view_info.h"
#include "app/config/equipment/vehicle_info.h"
#include "app/config/settings/game_engine_info.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "economy/recurring/recurring_reward.h"
#include "economy/recurring/recurring_reward_manager.h"
#include "economy/rewards/reward_ui_config.h"
#include "economy/rewards/reward_ui_manager.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/financial_operation_id.h"
#include "engine/locale/translations.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/helpers/text/display_names.h"
#include "foundation/helpers/time/times.h"
#include "foundation/logging/logs.h"
#include "liveops/skip_time/skip_time_manager.h"
#include "platform/remote/content_bucket.h"
#include "shop/displays/vehicle_reward_content_display.h"
#include "shop/rules/shop_offer_extensions.h"
#include "shop/shop_settings.h"
#include "ui/rewards/content/reward_content_displays.h"
#include "ui/shell/assets/game_asset_cache.h"
#include "ui/shell/assets/sprite_loader.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/widgets/abbreviation_utility.h"

namespace paxhaven {

namespace {

using Text = std::optional<std::string>;

// With baseAmount set the plain Amount is used, before the multiplier; otherwise the multiplied
// one. Displays that ignore the flag call MultipliedAmount directly, so for them both settings
// read the same.
std::int64_t AmountOf(const ShopOfferContent& content, bool baseAmount) {
    return baseAmount ? content.Amount : content.MultipliedAmount();
}

std::string Abbreviated(std::int64_t amount) {
    return AbbreviationUtility::Format(amount, AbbreviationMode::Short);
}

std::string Tag(int key) {
    return TextIconSheetExtensions::ToSpriteTag(key, true);
}

/// The small shop background of a reward's pictures; none, with an error line, without one.
std::optional<std::string> SmallBackgroundOf(const Ref<RewardUIConfig>& config, const ShopOfferContent& content) {
    // A missing config becomes an empty URL here, so it and a config without a URL share one
    // branch: one error line naming the content, and no background.
    const std::string url = config ? config->S3ShopContentSmallBackgroundUrl() : std::string();
    if (url.empty()) {
        Logs::Shop.Error().Write("Small background URL in " + content.Id + " is null!");
        return std::nullopt;
    }
    return url;
}

// What marks a hired worker or deliverer here is the lowercase word in the content's id:
// "worker_temporary_2" counts as temporary, "worker_Temporary" does not. The answer decides the
// title, the tooltip and the category label, and whether a Duration is expected, so renaming an id
// can change all of them.
bool IsTemporary(const ShopOfferContent& content) {
    return content.Id.find("temporary") != std::string::npos;
}

Text Translated(std::string_view key) {
    return Translations::Translate(key);
}

/// "{amount} {tag}", with the amount as it stands.
std::string CountWithTag(std::int64_t amount, int key) {
    return fmt::format("{} {}", amount, Tag(key));
}

std::string CountWithTag(std::int64_t amount, const std::string& tag) {
    return fmt::format("{} {}", amount, tag);
}

// Amounts follow baseAmount throughout. The picture comes from the showcase icon and the icon URL
// of the currency's info, so the main sprite stays empty. Content whose currency has no info still
// gets a shop title, since that needs only the number, but no icon, label or title with icon.
class CurrencyShopOfferContentDisplay final : public CurrencyRewardContentDisplay, public IShopOfferContentDisplay {
public:
    Text GetShopTitle(const ShopOfferContent& content, bool baseAmount) const override {
        return Numbers::FormatNumberWithSeparator(AmountOf(content, baseAmount));
    }
    // Takes the content by non-const reference because it clears DoubleOverride. With Amount 500,
    // baseAmount true and the flag set, the first call formats 1000 and a second call 500. Call it
    // once per purchase and keep the text; asking again loses the doubling.
    Text GetPostPurchaseShopTitle(ShopOfferContent& content, bool baseAmount) const override {
        // A doubled purchase says so once, in the popup that follows it.
        const std::int64_t amount = AmountOf(content, baseAmount) * (content.DoubleOverride ? 2 : 1);
        content.DoubleOverride = false;
        return Numbers::FormatNumberWithSeparator(amount);
    }
    Text GetTitleWithIcon(const ShopOfferContent& content, bool baseAmount) const override {
        const Ref<CurrencyInfo> info = GetCurrencyInfo(content);
        if (!info) return std::nullopt;
        // The amount has no colour tag and takes the colour of the text around it, while the icon
        // is set to white so that a tint such as the green of ContentColor does not reach it.
        return Abbreviated(AmountOf(content, baseAmount)) + "<color=#FFFFFF>" + Tag(info->SpriteAtlasIndex()) +
               "</color>";
    }
    Ref<Sprite> GetMainSprite(const ShopOfferContent&) const override { return {}; }
    Ref<Sprite> GetShowcaseIcon(const ShopOfferContent& content) const override {
        const Ref<CurrencyInfo> info = GetCurrencyInfo(content);
        return info ? info->OfferBigIcon() : Ref<Sprite>();
    }
    Text GetBigIconUrl(const ShopOfferContent& content) const override {
        const Ref<CurrencyInfo> info = GetCurrencyInfo(content);
        return info ? Text(info->S3IconUrl()) : std::nullopt;
    }
    Text GetCategoryTypeTitle(const ShopOfferContent& content) const override {
        const Ref<CurrencyInfo> info = GetCurrencyInfo(content);
        return info ? Text(info->Name()) : std::nullopt;
    }
};

/// Workers and deliverers: permanent ones, or hired for a while. The title counts them whatever the flag says.
template <class Reward>
class StaffShopOfferContentDisplay : public Reward, public IShopOfferContentDisplay {
public:
    StaffShopOfferContentDisplay(int spriteKey, std::string temporaryKey, std::string permanentKey)
        : _spriteKey(spriteKey), _temporaryKey(std::move(temporaryKey)), _permanentKey(std::move(permanentKey)) {}

    // A permanent content gives just the count and its tag. A temporary one puts that same text in
    // a translated sentence along with the hire's length: with a multiplied amount of 3 and a
    // Duration of 7200, #COUNT becomes 3 and the tag, and #TIME becomes 7200 seconds as
    // Utils::FormatTime writes them.
    Text GetShopTitle(const ShopOfferContent& content, bool) const override {
        const std::string count = CountWithTag(content.MultipliedAmount(), _spriteKey);
        if (!IsTemporary(content)) return count;
        if (!content.Duration) {
            Logs::Shop.Error().Write("There is no duration for item " + content.Id);
            // An empty string, not an empty optional: a caller that only tests for a value still
            // gets a title here, with nothing in it.
            return std::string();
        }
        return LocalizedString::FromKey("IAP/PurchaseDone/Description/TempDetail")
            .Replace("#COUNT", count)
            .Replace("#TIME", Utils::FormatTime(TimeSpan::FromSeconds(static_cast<double>(*content.Duration))))
            .ToString();
    }
    Text GetPostPurchaseShopTitle(ShopOfferContent& content, bool baseAmount) const override {
        return GetShopTitle(content, baseAmount);
    }
    Text GetTitleWithIcon(const ShopOfferContent& content, bool) const override {
        return Abbreviated(content.MultipliedAmount()) + " " + Tag(_spriteKey);
    }
    LocalizedString GetShopTooltipDescription(const ShopOfferContent& content) const override {
        return LocalizedString::FromKey(KindKey(content));
    }
    Text GetCategoryTypeTitle(const ShopOfferContent& content) const override { return Translated(KindKey(content)); }

private:
    // Shared by the tooltip and the category label so that both name the same kind. The reference
    // points at a field of the display, so it stays valid as long as the display does.
    const std::string& KindKey(const ShopOfferContent& content) const {
        return IsTemporary(content) ? _temporaryKey : _permanentKey;
    }

    int _spriteKey;
    std::string _temporaryKey, _permanentKey;
};

class WorkerShopOfferContentDisplay final : public StaffShopOfferContentDisplay<WorkerRewardContentDisplay> {
public:
    WorkerShopOfferContentDisplay()
        : StaffShopOfferContentDisplay(TextIconSheet::Worker, "IAP/PurchaseDone/Title/TempWorker",
                                       "IAP/PurchaseDone/Title/PermWorker") {}
    Ref<Sprite> GetMainSprite(const ShopOfferContent&) const override { return ShopSettings::Icons().BigWorker(); }
};

class DelivererShopOfferContentDisplay final : public StaffShopOfferContentDisplay<DelivererRewardContentDisplay> {
public:
    DelivererShopOfferContentDisplay()
        : StaffShopOfferContentDisplay(TextIconSheet::Deliverer, "IAP/PurchaseDone/Title/TempDeliverer",
                                       "IAP/PurchaseDone/Title/PermDeliverer") {}
    Ref<Sprite> GetMainSprite(const ShopOfferContent&) const override { return ShopSettings::Icons().BigDeliverer(); }
};

class VehicleShopOfferContentDisplay final : public VehicleRewardContentDisplay, public IShopOfferContentDisplay {
public:
    Text GetShopTitle(const ShopOfferContent& content, bool) const override {
        const Text name = GetTitle(content, 0);
        if (!name) return std::nullopt;
        // Starts with its own space, so that a vehicle without a minimum level gets no trailing
        // blank. For a multiplied amount of 2, the name "Tug" and a minimum level of 3, the title
        // is "2 Tug", a space, then the translated level text with 3 in place of #LEVEL.
        std::string level;
        if (content.MinimumLevel()) {
            level = " " + LocalizedString::FromKey("UI/Elements/VehicleLevel")
                              .Replace("#LEVEL", std::to_string(*content.MinimumLevel()))
                              .ToString();
        }
        return fmt::format("{} {}{}", content.MultipliedAmount(), *name, level);
    }
    Text GetPostPurchaseShopTitle(ShopOfferContent& content, bool) const override {
        return GetShopTitle(content, false);
    }
    Text GetTitleWithIcon(const ShopOfferContent& content, bool) const override {
        const Ref<VehicleInfo> info = GetVehicleConfig(content);
        if (!info) return std::nullopt;
        return CountWithTag(content.MultipliedAmount(), FinancialOperationCategoryExtensions::GetSpriteAtlas(
                                                            info->GetFinancialOperationCategory()));
    }
    Ref<Sprite> GetMainSprite(const ShopOfferContent& content) const override {
        const Ref<VehicleInfo> info = GetVehicleConfig(content);
        return info ? info->ThumbnailSprite() : Ref<Sprite>();
    }
    Text GetCategoryTypeTitle(const ShopOfferContent&) const override { return Translated("BaseTranslation/Vehicles"); }
};

class BuildableShopOfferContentDisplay final : public BuildableRewardContentDisplay, public IShopOfferContentDisplay {
public:
    Text GetShopTitle(const ShopOfferContent& content, bool) const override { return GetTitle(content, 0); }
    Text GetTitleWithIcon(const ShopOfferContent& content, bool) const override {
        const Ref<BuildableConfiguration> buildable = GetBuildable(content);
        if (!buildable) return std::nullopt;
        return Abbreviated(content.MultipliedAmount()) + " " + GetBuildableSpriteAtlas(*buildable).value_or("");
    }
    Ref<Sprite> GetMainSprite(const ShopOfferContent& content) const override {
        const Ref<BuildableConfiguration> buildable = GetBuildable(content);
        return buildable ? buildable->DefaultMiniature() : Ref<Sprite>();
    }
    Text GetCategoryTypeTitle(const ShopOfferContent& content) const override {
        const Ref<BuildableConfiguration> buildable = GetBuildable(content);
        if (!buildable) return std::nullopt;
        // The subcategory is the narrower label and wins when there is one; None falls through to
        // the category, so that a buildable without a subcategory still gets a label.
        if (buildable->SubCategory() != BuildableSubCategory::None)
            return EnumHelper::ToLocalizedString(buildable->SubCategory());
        return EnumHelper::ToLocalizedString(buildable->Category());
    }
};

/// Its picture and its label are those of the buildable that it opens.
class BlueprintShopOfferContentDisplay final : public BlueprintRewardContentDisplay, public IShopOfferContentDisplay {
public:
    Text GetShopTitle(const ShopOfferContent& content, bool) const override { return GetTitle(content, 0); }
    Text GetTitleWithIcon(const ShopOfferContent&, bool) const override { return Tag(TextIconSheet::Blueprint); }
    Ref<Sprite> GetMainSprite(const ShopOfferContent& content) const override {
        const Ref<BuildableConfiguration> buildable = GetBuildable(content);
        return buildable ? buildable->DefaultMiniature() : Ref<Sprite>();
    }
    Text GetCategoryTypeTitle(const ShopOfferContent& content) const override {
        const Ref<BuildableConfiguration> buildable = GetBuildable(content);
        return buildable ? Text(ToString(buildable->SubCategory())) : std::nullopt;
    }
};

class WorksiteShopOfferContentDisplay final : public WorksiteRewardContentDisplay, public IShopOfferContentDisplay {
public:
    Text GetShopTitle(const ShopOfferContent& content, bool) const override { return GetTitle(content, 0); }
    Text GetTitleWithIcon(const ShopOfferContent& content, bool baseAmount) const override {
        return CountWithTag(AmountOf(content, baseAmount), TextIconSheet::Wip);
    }
    Ref<Sprite> GetMainSprite(const ShopOfferContent& content) const override {
        const Ref<BuildableConfiguration> worksite = GetWorksite(content);
        if (!worksite) return {};
        // The view info can supply a miniature for the current airport, so it is asked first; a
        // worksite without view info uses its default one.
        return worksite->ViewInfo() ? worksite->ViewInfo()->GetInitialMiniatureForCurrentAirport()
                                    : worksite->DefaultMiniature();
    }
    Text GetCategoryTypeTitle(const ShopOfferContent&) const override {
        return Translated("Config/Buildables/Worksite");
    }
};

// The showcase icon, the large image and the background, which
// IShopOfferContentDisplay::GetBackgroundUrl builds, all come from the threshold that matches the
// skip's Duration. The main sprite stays empty.
class SkipTimeShopOfferContentDisplay final : public SkipTimeRewardContentDisplay, public IShopOfferContentDisplay {
public:
    Text GetShopTitle(const ShopOfferContent& content, bool) const override { return GetTitle(content, 0); }
    Text GetTitleWithIcon(const ShopOfferContent& content, bool baseAmount) const override {
        return Abbreviated(AmountOf(content, baseAmount)) + " " + Tag(TextIconSheet::SkipTime);
    }
    Ref<Sprite> GetMainSprite(const ShopOfferContent&) const override { return {}; }
    Ref<Sprite> GetShowcaseIcon(const ShopOfferContent& content) const override {
        const SkipTimeInfoColorThreshold* threshold = Threshold(content);
        return threshold ? threshold->ShowcaseIcon() : Ref<Sprite>();
    }
    Text GetBigIconUrl(const ShopOfferContent& content) const override {
        const SkipTimeInfoColorThreshold* threshold = Threshold(content);
        if (!threshold) return std::nullopt;
        return IContentBucket::Instance().UrlOf("/images/skiptime/" + threshold->ShopImageUrl());
    }
    Text GetCategoryTypeTitle(const ShopOfferContent&) const override {
        return Translated("IAP/PurchaseDone/Title/SkipTime");
    }

    /// Of the skip's length; none without a length.
    static const SkipTimeInfoColorThreshold* Threshold(const ShopOfferContent& content) {
        // The test on Duration has to come before the next line, which dereferences it. A missing
        // manager gives the same null, so callers check one pointer. The method is static and
        // public because the default GetBackgroundUrl calls it without a display of this class.
        if (!content.Duration || !SkipTimeManager::Instance()) return nullptr;
        return SkipTimeManager::Instance()->GetSkipTimeColorThreshold(*content.Duration);
    }
};

/// The ring banner and the small logo of the airline, for an airline and for the ranks and segments of its pass.
template <class Reward>
class AirlineKindShopOfferContentDisplay : public Reward, public IShopOfferContentDisplay {
public:
    explicit AirlineKindShopOfferContentDisplay(std::string categoryKey) : _categoryKey(std::move(categoryKey)) {}

    // The base is a template parameter, so GetTitle and GetAirline are called through this->;
    // without it the compiler does not search that base for the name.
    Text GetShopTitle(const ShopOfferContent& content, bool) const override { return this->GetTitle(content, 0); }
    Text GetTitleWithIcon(const ShopOfferContent& content, bool) const override { return this->GetTitle(content, 0); }
    Ref<Sprite> GetMainSprite(const ShopOfferContent&) const override { return {}; }
    Ref<Sprite> GetShowcaseIcon(const ShopOfferContent& content) const override {
        const Ref<Airline> airline = this->GetAirline(content);
        return airline ? airline->GetLogoSmall() : Ref<Sprite>();
    }
    Text GetBigIconUrl(const ShopOfferContent& content) const override {
        const Ref<Airline> airline = this->GetAirline(content);
        return airline ? airline->RingBannerURL() : std::nullopt;
    }
    Text GetCategoryTypeTitle(const ShopOfferContent&) const override { return Translated(_categoryKey); }

private:
    std::string _categoryKey;
};

class AirlineShopOfferContentDisplay final : public AirlineKindShopOfferContentDisplay<AirlineRewardContentDisplay> {
public:
    AirlineShopOfferContentDisplay() : AirlineKindShopOfferContentDisplay("BaseTranslation/Airlines") {}

    Text GetShopTitle(const ShopOfferContent& content, bool) const override {
        const Ref<Airline> airline = GetAirline(content);
        if (!airline) return std::nullopt;
        // Having no current airport is allowed: #AIRPORT is then replaced by an empty string, so
        // the placeholder itself does not reach the screen.
        const Ref<AirportData> airport = Airport::Current();
        return LocalizedString::FromKey("Menus/Shop/AirportAirline/Title")
            .Replace("#AIRLINE", airline->BaseName())
            .Replace("#AIRPORT", airport ? airport->DisplayedName() : std::string())
            .ToString();
    }
};

class AirlinePassRankShopOfferContentDisplay final
    : public AirlineKindShopOfferContentDisplay<AirlinePassRankRewardContentDisplay> {
public:
    AirlinePassRankShopOfferContentDisplay() : AirlineKindShopOfferContentDisplay("Menus/Shop/BoostRank/Title") {}
};

class AirlinePassSegmentShopOfferContentDisplay final
    : public AirlineKindShopOfferContentDisplay<AirlinePassSegmentRewardContentDisplay> {
public:
    AirlinePassSegmentShopOfferContentDisplay() : AirlineKindShopOfferContentDisplay("Menus/Shop/AirlinePassRanks") {}

    /// After the purchase the player stands in the last segment bought: the title names the ranks it crossed.
    Text GetPostPurchaseShopTitle(ShopOfferContent& content, bool) const override {
        // The title is worked out from the player's progress, not stored with the offer, so call
        // this after the purchase has moved the player on; earlier it would count back from the
        // old position. Without the airline, its pass, the manager or the player's data for the
        // current airport there is no title.
        const Ref<Airline> airline = GetAirline(content);
        if (!airline || !PlayerAirlineManager::Instance()) return std::nullopt;
        const Ref<AirlinePassConfig> pass = GameData::GetAirlinePass(airline->Id());
        const Ptr<PlayerAirline> player =
            PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(*airline);
        if (!pass || !player) return std::nullopt;
        const auto& segments = pass->Segments();
        const std::int64_t last = player->GetCurrentSegmentIndex();
        // Amount counts the segments bought, both ends included, hence the + 1. With the player in
        // segment 4 after buying 3, first is 4 - 3 + 1 = 2, and the title runs from RankStart of
        // segment 2 to RankEnd of segment 4.
        const std::int64_t first = last - static_cast<std::int32_t>(content.Amount) + 1;
        // Signed on both sides: when Amount reaches back past the first segment, first goes below
        // zero, and the test catches it instead of wrapping round. With the player in segment 1
        // and an Amount of 3, first is -1 and no title is returned.
        const auto inside = [&](std::int64_t index) { return index >= 0 && index < std::ssize(segments); };
        if (!inside(first) || !inside(last)) return std::nullopt;
        return GetLocalizedTitle(std::to_string(segments[first].RankStart), std::to_string(segments[last].RankEnd));
    }

    static std::string GetLocalizedTitle(const std::string& firstRank, const std::string& lastRank) {
        return LocalizedString::FromKey("Menus/Shop/AirlinePassRanks/Title")
            .Replace("#RANKINITIAL", firstRank)
            .Replace("#RANKEND", lastRank)
            .ToString();
    }
};

class AircraftShopOfferContentDisplay final : public AircraftRewardContentDisplay, public IShopOfferContentDisplay {
public:
    Text GetShopTitle(const ShopOfferContent& content, bool) const override { return GetTitle(content, 0); }
    Text GetTitleWithIcon(const ShopOfferContent& content, bool) const override {
        const Ref<AircraftModel> model = GetAircraftModel(content);
        if (!model) return std::nullopt;
        return Abbreviated(content.MultipliedAmount()) + " " + model->Name();
    }
    Ref<Sprite> GetMainSprite(const ShopOfferContent& content) const override {
        const Ref<AircraftModel> model = GetAircraftModel(content);
        return model && model->HangarLivery() ? model->HangarLivery()->Sprite3D() : Ref<Sprite>();
    }
    Text GetCategoryTypeTitle(const ShopOfferContent&) const override {
        return std::string(ToString(ShopOfferContentType::Aircraft));
    }
};

class LiveryShopOfferContentDisplay final : public LiveryRewardContentDisplay, public IShopOfferContentDisplay {
public:
    Text GetShopTitle(const ShopOfferContent& content, bool) const override { return GetTitle(content, 0); }
    Text GetTitleWithIcon(const ShopOfferContent& content, bool) const override {
        return CountWithTag(content.MultipliedAmount(), TextIconSheet::Brush);
    }
    LocalizedString GetShopTooltipDescription(const ShopOfferContent& content) const override {
        const Ref<Livery> livery = GameData::GetAircraftLivery(content.Id);
        // A missing livery is logged, but a livery without a model is not; both give an empty
        // LocalizedString as the tooltip. The text itself is the model's description, so liveries
        // of one model share it.
        if (!livery) Logs::Shop.Error().Write("Livery not found for " + content.Id);
        const Ref<AircraftModel> model = livery ? livery->GetAircraftModel() : Ref<AircraftModel>();
        return model ? LocalizedString::FromKey(model->DescriptionKey()) : LocalizedString();
    }
    Ref<Sprite> GetMainSprite(const ShopOfferContent& content) const override {
        const Ref<Livery> livery = GetAircraftLivery(content);
        return livery ? livery->Sprite3D() : Ref<Sprite>();
    }
    Text GetCategoryTypeTitle(const ShopOfferContent&) const override {
        return Translated("Menus/Shop/Category/Liveries");
    }
    RewardType ConvertToRewardType(const RewardContentBase& content) const override {
        // The id alone tells the two kinds apart: "livery_universal_1" gives
        // AircraftLiveryUniversal, an id without the lowercase word gives AircraftLivery.
        return content.Id.find("universal") != std::string::npos ? RewardType::AircraftLiveryUniversal
                                                                 : RewardType::AircraftLivery;
    }
};

class AirportShopOfferContentDisplay final : public AirportRewardContentDisplay, public IShopOfferContentDisplay {
public:
    Text GetShopTitle(const ShopOfferContent& content, bool) const override { return GetTitle(content, 0); }
    Text GetTitleWithIcon(const ShopOfferContent& content, bool) const override { return GetTitle(content, 0); }
    Ref<Sprite> GetMainSprite(const ShopOfferContent& content) const override {
        const Ref<AirportData> airport = GetAirport(content);
        return airport ? airport->Miniature() : Ref<Sprite>();
    }
    Text GetCategoryTypeTitle(const ShopOfferContent&) const override { return Translated("BaseTranslation/Airport"); }
};

class BuildableSkinShopOfferContentDisplay final : public BuildableSkinRewardContentDisplay,
                                                   public IShopOfferContentDisplay {
public:
    Text GetShopTitle(const ShopOfferContent& content, bool) const override { return GetTitle(content, 0); }
    Text GetTitleWithIcon(const ShopOfferContent& content, bool) const override {
        // The skin is looked up only to make sure that it exists; the label uses the general
        // buildable icon, which is the same for each skin.
        if (!GetBuildableSkin(content)) return std::nullopt;
        return Abbreviated(content.MultipliedAmount()) + " " + Tag(TextIconSheet::Buildable);
    }
    Ref<Sprite> GetMainSprite(const ShopOfferContent& content) const override {
        const Ref<BuildableSkin> skin = GetBuildableSkin(content);
        return skin ? skin->Miniature() : Ref<Sprite>();
    }
    Text GetCategoryTypeTitle(const ShopOfferContent&) const override { return Translated("IAP/Info/Skin"); }
};

class RecurringRewardShopOfferContentDisplay final : public RecurringRewardContentDisplay,
                                                     public IShopOfferContentDisplay {
public:
    Text GetShopTitle(const ShopOfferContent& content, bool) const override { return GetTitle(content, 0); }
    Text GetTitleWithIcon(const ShopOfferContent& content, bool) const override { return GetTitle(content, 0); }
    Ref<Sprite> GetMainSprite(const ShopOfferContent&) const override { return {}; }
    Ref<Sprite> GetShowcaseIcon(const ShopOfferContent& content) const override {
        const Ref<CurrencyInfo> currency = Currency(content);
        return currency ? currency->OfferBigIcon() : Ref<Sprite>();
    }
    Text GetBigIconUrl(const ShopOfferContent& content) const override {
        const Ref<CurrencyInfo> currency = Currency(content);
        return currency ? Text(currency->S3IconUrl()) : std::nullopt;
    }
    Text GetCategoryTypeTitle(const ShopOfferContent& content) const override {
        const Ref<CurrencyInfo> currency = Currency(content);
        return currency ? Text(currency->Name()) : std::nullopt;
    }
    /// The background of the currency that it pays.
    Text GetBackgroundUrl(const ShopOfferContent& content) const override {
        const Ref<CurrencyInfo> currency = Currency(content);
        // Looked up by the id of the currency, where the inherited version asks with the content
        // itself. A missing currency or manager leaves the config empty, and SmallBackgroundOf
        // then logs the error and returns nothing.
        const Ref<RewardUIConfig> config =
            currency && RewardUIManager::Instance()
                ? RewardUIManager::Instance()->GetCorrespondingCurrencyRewardUIConfig(currency->Id())
                : Ref<RewardUIConfig>();
        return SmallBackgroundOf(config, content);
    }

private:
    static Ref<CurrencyInfo> Currency(const ShopOfferContent& content) {
        const Ref<RecurringRewardConfiguration> configuration = GetRecurringRewardConfiguration(content);
        return configuration ? GetRecurringRewardCurrencyInfo(*configuration) : Ref<CurrencyInfo>();
    }
};

using C = ShopOfferContentType;

// Built on the first call and kept until the program ends; C++ makes that first run happen once
// even with several threads. Each display is shared by all contents of its type, so it must keep
// no data about a single offer; the content comes in with the call. A new content type needs an
// entry here, or its lookup logs an error and returns null.
const std::map<C, std::unique_ptr<IShopOfferContentDisplay>>& Displays() {
    static const auto displays = [] {
        std::map<C, std::unique_ptr<IShopOfferContentDisplay>> all;
        all[C::Currency] = std::make_unique<CurrencyShopOfferContentDisplay>();
        all[C::Buildable] = std::make_unique<BuildableShopOfferContentDisplay>();
        all[C::Aircraft] = std::make_unique<AircraftShopOfferContentDisplay>();
        all[C::Livery] = std::make_unique<LiveryShopOfferContentDisplay>();
        all[C::Airline] = std::make_unique<AirlineShopOfferContentDisplay>();
        all[C::AirlinePassRank] = std::make_unique<AirlinePassRankShopOfferContentDisplay>();
        all[C::Worksite] = std::make_unique<WorksiteShopOfferContentDisplay>();
        all[C::Worker] = std::make_unique<WorkerShopOfferContentDisplay>();
        all[C::Deliverer] = std::make_unique<DelivererShopOfferContentDisplay>();
        all[C::Vehicle] = std::make_unique<VehicleShopOfferContentDisplay>();
        all[C::Blueprint] = std::make_unique<BlueprintShopOfferContentDisplay>();
        all[C::BuildableSkin] = std::make_unique<BuildableSkinShopOfferContentDisplay>();
        all[C::Airport] = std::make_unique<AirportShopOfferContentDisplay>();
        all[C::AirlinePassSegment] = std::make_unique<AirlinePassSegmentShopOfferContentDisplay>();
        all[C::RecurringReward] = std::make_unique<RecurringRewardShopOfferContentDisplay>();
        all[C::SkipTime] = std::make_unique<SkipTimeShopOfferContentDisplay>();
        return all;
    }();
    return displays;
}

Ref<CurrencyInfo> PackValueCurrency(const ShopOffer& offer) {
    return offer.PackValue() ? CurrencyManager::GetInfo(offer.PackValue()->Currency) : Ref<CurrencyInfo>();
}

constexpr Color Green{0, 1, 0, 1};

}  // namespace

// The default for displays without a background of their own. Skip time is set apart because its
// picture depends on the length of the skip, not on a reward config; without a threshold it has no
// background, and this method logs no error. For the rest the manager gets both the content and
// this display, and a missing manager ends in the error line of SmallBackgroundOf.
std::optional<std::string> IShopOfferContentDisplay::GetBackgroundUrl(const ShopOfferContent& content) const {
    if (content.Type() == ShopOfferContentType::SkipTime) {
        const SkipTimeInfoColorThreshold* threshold = SkipTimeShopOfferContentDisplay::Threshold(content);
        if (!threshold) return std::nullopt;
        return IContentBucket::Instance().UrlOf("/images/skiptime/" + threshold->ImageUrl());
    }
    const Ref<RewardUIManager>& manager = RewardUIManager::Instance();
    return SmallBackgroundOf(manager ? manager->GetCorrespondingRewardUIConfig(content, *this) : Ref<RewardUIConfig>(),
                             content);
}

namespace ShopOfferContentExtensions {

// The map keeps ownership, so don't delete the pointer; it stays valid until the map is destroyed
// at program exit. A type without a display gives null and an error line on each call, and callers
// have to test for it.
const IShopOfferContentDisplay* GetShopOfferContentDisplay(ShopOfferContentType type) {
    const auto found = Displays().find(type);
    if (found != Displays().end()) return found->second.get();
    Logs::Shop.Error().Write("No shopOfferContentDisplay found in dictionary with type {0}", ToString(type));
    return nullptr;
}

// Currency contents show no sticker even when the offer has one; for them PromotionTextColor can
// turn the text green instead.
bool HasSticker(const ShopOffer& offer, const ShopOfferContent& content) {
    return ShopOfferExtensions::HasSticker(offer) && content.Type() != ShopOfferContentType::Currency;
}

std::optional<std::string> GetOfferContentTitle(const ShopOfferContent& content, bool baseAmount) {
    const IShopOfferContentDisplay* display = GetShopOfferContentDisplay(content.Type());
    return display ? display->GetTitle(content, static_cast<int>(baseAmount)) : std::nullopt;
}

std::optional<std::string> GetOfferContentTitleWithIcon(const ShopOfferContent& content, bool baseAmount) {
    const IShopOfferContentDisplay* display = GetShopOfferContentDisplay(content.Type());
    return display ? display->GetTitleWithIcon(content, baseAmount) : std::nullopt;
}

}  // namespace ShopOfferContentExtensions

namespace ShopOfferExtensions {

// Guards code that can show just one content. Missing content, an empty list and a list of two or
// more each log an error and give null. The pointer refers to the element inside the offer's list,
// so don't keep it longer than the offer or across a change of that list.
const ShopOfferContent* ValidateAndFetchSingleContent(const ShopOffer& offer) {
    if (!offer.Content()) {
        Logs::Shop.Error().Write("Cannot retrieve first content element in " + offer.Id());
        return nullptr;
    }
    const auto& content = *offer.Content();
    if (content.size() != 1) {
        Logs::Shop.Error().Write("[{0}] Single content should contain only one element. Current size is {1}",
                                 offer.Id(), content.size());
        return nullptr;
    }
    return &content.front();
}

std::optional<std::string> GetTitleWithOptionalIcon(const ShopOffer& offer, bool includeIcon, bool baseAmount) {
    const ShopOfferContent* content = ValidateAndFetchSingleContent(offer);
    if (!content) return std::nullopt;
    return includeIcon ? ShopOfferContentExtensions::GetOfferContentTitleWithIcon(*content, baseAmount)
                       : ShopOfferContentExtensions::GetOfferContentTitle(*content, baseAmount);
}

std::optional<std::string> GetContentTitle(const ShopOffer& offer) {
    // baseAmount is the opposite of CanBeDoubled: an offer that can be doubled asks for its
    // multiplied amount, the rest for their plain Amount. Displays that ignore the flag are not
    // affected.
    return GetTitleWithOptionalIcon(offer, true, !CanBeDoubled(offer));
}

// Gives a second title, without the icon, to stand beside the one from GetContentTitle. Offers
// that can't be doubled have none, so an empty result is normal for them, and their content is not
// even fetched.
std::optional<std::string> GetSingleContentOriginalTitle(const ShopOffer& offer) {
    if (!CanBeDoubled(offer)) return std::nullopt;
    return GetTitleWithOptionalIcon(offer, false, true);
}

// Uses the same test as GetContentTitle, so the amount turns green exactly when the multiplied one
// is asked for.
Color ContentColor(const ShopOffer& offer) {
    return CanBeDoubled(offer) ? Green : Color::White();
}

bool HasOriginalPrice(const ShopOffer& offer) {
    return offer.OriginalPrice().has_value();
}

Color PriceColor(const ShopOffer& offer) {
    return HasOriginalPrice(offer) ? Green : Color::White();
}

Color PromotionTextColor(const ShopOffer& offer, const ShopOfferContent& content) {
    // Green needs three things at once: a promotion sticker, no original price and a currency
    // content. With an original price, PriceColor already turns the price green, so this text
    // stays white.
    const bool green =
        HasPromotionSticker(offer) && !HasOriginalPrice(offer) && content.Type() == ShopOfferContentType::Currency;
    return green ? Green : Color::White();
}

Color GetTintColor(const ShopOffer& offer) {
    // Faded to 60% opacity only while the offer is still to come and not running. With 120 left
    // until it is available and 0 remaining it fades; with 120 and 30 remaining it stays full
    // white, as does an offer that has nothing left to wait for.
    const bool waiting = GetTimeUntilAvailable(offer) > 0 && GetRemainingDurationSeconds(offer) <= 0;
    return waiting ? Color{1, 1, 1, 0.6f} : Color::White();
}

bool HasPackValue(const ShopOffer& offer) {
    return offer.PackValue().has_value();
}

Ref<Sprite> GetPackValueCurrency(const ShopOffer& offer) {
    const Ref<CurrencyInfo> info = PackValueCurrency(offer);
    return info ? info->OfferBigIcon() : Ref<Sprite>();
}

std::optional<std::string> FormattedPackValue(const ShopOffer& offer) {
    if (!offer.PackValue()) return std::nullopt;
    const Ref<CurrencyInfo> info = PackValueCurrency(offer);
    // Without info for the currency, the currency's own text stands in for the icon, so the amount
    // still shows what it is counted in. CurrencyShopOfferContentDisplay, in the same case, gives
    // no title with icon at all.
    const std::string icon = info ? Tag(info->SpriteAtlasIndex()) : offer.PackValue()->Currency;
    return Abbreviated(offer.PackValue()->Amount) + " <color=#FFFFFF>" + icon + "</color>";
}

namespace {

/// The player's own subscription of the offer's first subscription content; none when the player has none.
Ptr<RecurringReward> OwnedRecurringReward(const ShopOffer& offer) {
    const auto& contents = *offer.Content();
    // Searches by the result of Type() on each content and stops at the first match, so a second
    // subscription in the same offer is ignored.
    const auto found = std::ranges::find(contents, ShopOfferContentType::RecurringReward, &ShopOfferContent::Type);
    const Ref<RecurringRewardManager>& manager = RecurringRewardManager::Instance();
    if (found == contents.end() || !manager) return nullptr;
    return manager->GetPlayerRecurringReward(found->Id);
}

}  // namespace

// Depends only on the player owning the subscription. One with no rewards left still gives a text
// here, while HasRecurringRewardRemainingTime returns false, so ask that one first when the text
// should vanish at the end.
std::string GetRecurringRewardRemainingTimeText(const ShopOffer& offer) {
    const Ptr<RecurringReward> owned = OwnedRecurringReward(offer);
    if (!owned) return "";
    return LocalizedString::FromKey("IAP/Info/RemainigTime")
        .Replace("#TIME", owned->GetRecurringRewardTimeText())
        .ToString();
}

bool HasRecurringRewardRemainingTime(const ShopOffer& offer) {
    const Ptr<RecurringReward> owned = OwnedRecurringReward(offer);
    return owned && owned->RemainingRewardCount() > 0;
}

// Uses the configured time of the subscription, where GetRecurringRewardRemainingTimeText asks for
// its current time text. It still needs a subscription that the player owns and is empty
// otherwise.
std::string LocalizedAdditionalPopupInformation(const ShopOffer& offer) {
    const Ptr<RecurringReward> owned = OwnedRecurringReward(offer);
    if (!owned) return "";
    return LocalizedString::FromKey("Menus/Shop/Popup/RecurringReward")
        .Replace("#TIME", owned->GetRecurringRewardConfiguredTimeText())
        .ToString();
}

std::string LocalizedAdditionalInformation(const ShopOffer& offer) {
    const ShopOfferTexts& texts = offer.AdditionalText();
    if (!texts || texts->empty()) return "";
    const std::string language = OfferLanguage();
    const std::string* text = TranslationOf(texts, language);
    if (!text) {
        Logs::Shop.Warning().Write("Description translation not found for current language code " + language + " in " +
                                   offer.Id());
        // Falls back to the first entry, in whatever language it is, so that a player sees some
        // text rather than none. The check for an empty list at the top is what makes front()
        // possible.
        text = &texts->front().second;
    }
    // The text may be a translation key or plain wording: when Find has an entry its translation
    // is used, otherwise the text is shown as it stands.
    return Translations::Find(*text).value_or(*text);
}

}  // namespace ShopOfferExtensions

}  // namespace paxhaven
