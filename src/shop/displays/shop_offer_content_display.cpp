#include "shop/displays/shop_offer_content_display.h"

#include <map>
#include <memory>

#include "airlines/liveries/livery.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/equipment/vehicle_info.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "engine/locale/translations.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/helpers/text/display_names.h"
#include "foundation/helpers/time/times.h"
#include "foundation/logging/logs.h"
#include "shop/rules/shop_offer_extensions.h"
#include "ui/shell/assets/sprite_loader.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/widgets/abbreviation_utility.h"

namespace paxhaven {

namespace {

using Text = std::optional<std::string>;

std::int64_t AmountOf(const ShopOfferContent& content, bool baseAmount) {
    return baseAmount ? content.Amount : content.MultipliedAmount();
}

std::string Abbreviated(std::int64_t amount) {
    return AbbreviationUtility::Format(amount, AbbreviationMode::Short);
}

std::string Tag(int key) {
    return TextIconSheetExtensions::ToSpriteTag(key, true);
}

Ref<Sprite> Icon(std::string_view id) {
    return SpriteLoader::Load(id);
}

bool IsTemporary(const ShopOfferContent& content) {
    return content.Id.find("temporary") != std::string::npos;
}

class CurrencyDisplay final : public IShopOfferContentDisplay {
    static Ref<CurrencyInfo> Info(const ShopOfferContent& content) {
        Ref<CurrencyInfo> info = CurrencyManager::GetInfo(content.Id);
        if (!info) Logs::Shop.Error().Write("There is no currency with id " + content.Id);
        return info;
    }

public:
    Text GetShopTitle(const ShopOfferContent& content, bool baseAmount) const override {
        return Numbers::FormatNumberWithSeparator(AmountOf(content, baseAmount));
    }
    Text GetPostPurchaseShopTitle(ShopOfferContent& content, bool baseAmount) const override {
        // A doubled purchase says so once, in the popup that follows it.
        const std::int64_t amount = AmountOf(content, baseAmount) * (content.DoubleOverride ? 2 : 1);
        content.DoubleOverride = false;
        return Numbers::FormatNumberWithSeparator(amount);
    }
    Text GetTitleWithIcon(const ShopOfferContent& content, bool baseAmount) const override {
        const Ref<CurrencyInfo> info = Info(content);
        if (!info) return std::nullopt;
        return Abbreviated(AmountOf(content, baseAmount)) + "<color=#FFFFFF>" + Tag(info->SpriteAtlasIndex()) +
               "</color>";
    }
    LocalizedString GetShopTooltipDescription(const ShopOfferContent& content) const override {
        const Ref<CurrencyInfo> info = Info(content);
        return info ? LocalizedString::FromKey(info->Description()) : LocalizedString();
    }
    Ref<Sprite> GetMainSprite(const ShopOfferContent& content) const override {
        const Ref<CurrencyInfo> info = Info(content);
        return info ? info->OfferBigIcon() : Ref<Sprite>();
    }
    Text GetCategoryTypeTitle(const ShopOfferContent& content) const override {
        const Ref<CurrencyInfo> info = Info(content);
        return info ? Text(info->Name()) : std::nullopt;
    }
    Ref<Sprite> GetCategoryTypeIcon(const ShopOfferContent& content) const override {
        const Ref<CurrencyInfo> info = Info(content);
        return info ? info->Icon() : Ref<Sprite>();
    }
};

/// Workers and deliverers: permanent ones, or hired for a while.
class StaffDisplay final : public IShopOfferContentDisplay {
public:
    StaffDisplay(int spriteKey, std::string icon, std::string bigIcon, std::string temporaryKey,
                 std::string permanentKey)
        : _spriteKey(spriteKey),
          _icon(std::move(icon)),
          _bigIcon(std::move(bigIcon)),
          _temporaryKey(std::move(temporaryKey)),
          _permanentKey(std::move(permanentKey)) {}

    Text GetShopTitle(const ShopOfferContent& content, bool) const override {
        const std::string count = fmt::format("{} {}", content.MultipliedAmount(), Tag(_spriteKey));
        if (!IsTemporary(content)) return count;
        if (!content.Duration) {
            Logs::Shop.Error().Write("There is no duration for the temporary content " + content.Id);
            return std::string();
        }
        return LocalizedString::FromKey("IAP/PurchaseDone/Description/TempDetail")
            .Replace("#COUNT", count)
            .Replace("#TIME", Utils::FormatTime(TimeSpan::FromSeconds(static_cast<double>(*content.Duration))))
            .ToString();
    }
    Text GetTitleWithIcon(const ShopOfferContent& content, bool) const override {
        return Abbreviated(content.MultipliedAmount()) + " " + Tag(_spriteKey);
    }
    LocalizedString GetShopTooltipDescription(const ShopOfferContent& content) const override {
        return LocalizedString::FromKey(IsTemporary(content) ? _temporaryKey : _permanentKey);
    }
    Ref<Sprite> GetMainSprite(const ShopOfferContent&) const override { return Icon(_bigIcon); }
    Text GetCategoryTypeTitle(const ShopOfferContent& content) const override {
        return Translations::Translate(IsTemporary(content) ? _temporaryKey : _permanentKey);
    }
    Ref<Sprite> GetCategoryTypeIcon(const ShopOfferContent&) const override { return Icon(_icon); }

private:
    int _spriteKey;
    std::string _icon, _bigIcon, _temporaryKey, _permanentKey;
};

class VehicleDisplay final : public IShopOfferContentDisplay {
    static Ref<VehicleInfo> Info(const ShopOfferContent& content) {
        if (Ref<VehicleInfo> info = GameData::GetVehicleInfo(content.Id)) return info;
        if (Ref<VehicleInfo> info = GameData::GetVehicleInfoFromTemplate(content.Id)) return info;
        Logs::Shop.Error().Write("Vehicle config with name " + content.Id + " was not found.");
        return {};
    }

public:
    Text GetShopTitle(const ShopOfferContent& content, bool) const override {
        const Ref<VehicleInfo> info = Info(content);
        if (!info) return std::nullopt;
        std::string level;
        if (content.MinimumLevel()) {
            level = " " + LocalizedString::FromKey("UI/Elements/VehicleLevel")
                              .Replace("#LEVEL", std::to_string(*content.MinimumLevel()))
                              .ToString();
        }
        return fmt::format("{} {}{}", content.MultipliedAmount(),
                           Translations::Translate(Utils::GetNameKey(info->GetVehicleType())), level);
    }
    Text GetPostPurchaseShopTitle(ShopOfferContent& content, bool) const override {
        return GetShopTitle(content, false);
    }
    Text GetTitleWithIcon(const ShopOfferContent& content, bool) const override {
        const Ref<VehicleInfo> info = Info(content);
        if (!info) return std::nullopt;
        return fmt::format("{} {}", content.MultipliedAmount(),
                           Translations::Translate(Utils::GetNameKey(info->GetVehicleType())));
    }
    LocalizedString GetShopTooltipDescription(const ShopOfferContent&) const override {
        return LocalizedString::FromKey("BaseTranslation/GenericVehicle/Description");
    }
    Ref<Sprite> GetMainSprite(const ShopOfferContent& content) const override {
        const Ref<VehicleInfo> info = Info(content);
        return info ? info->ThumbnailSprite() : Ref<Sprite>();
    }
    Text GetCategoryTypeTitle(const ShopOfferContent&) const override {
        return Translations::Translate("BaseTranslation/Vehicles");
    }
    Ref<Sprite> GetCategoryTypeIcon(const ShopOfferContent& content) const override {
        const Ref<VehicleInfo> info = Info(content);
        return info ? VehicleTypeExtensions::GetVehicleSprite(info->GetVehicleType()) : Ref<Sprite>();
    }
};

class BuildableDisplay final : public IShopOfferContentDisplay {
public:
    explicit BuildableDisplay(bool worksite) : _worksite(worksite) {}

    static Ref<BuildableConfiguration> Info(const ShopOfferContent& content) {
        Ref<BuildableConfiguration> info = AirportUtils::GetCurrentAirportBuildableConfiguration(content.Id);
        if (!info) Logs::Shop.Error().Write("There is no buildable with id " + content.Id);
        return info;
    }

    Text GetShopTitle(const ShopOfferContent& content, bool) const override {
        const Ref<BuildableConfiguration> info = Info(content);
        return info ? Text(info->BuildableName()) : std::nullopt;
    }
    Text GetTitleWithIcon(const ShopOfferContent& content, bool baseAmount) const override {
        const Ref<BuildableConfiguration> info = Info(content);
        if (!info) return std::nullopt;
        if (_worksite) return fmt::format("{} {}", AmountOf(content, baseAmount), Tag(TextIconSheet::Wip));
        return fmt::format("{} {}", Abbreviated(content.MultipliedAmount()), info->BuildableName());
    }
    LocalizedString GetShopTooltipDescription(const ShopOfferContent& content) const override {
        const Ref<BuildableConfiguration> info = Info(content);
        return info ? LocalizedString::FromKey(info->Description()) : LocalizedString();
    }
    Ref<Sprite> GetMainSprite(const ShopOfferContent& content) const override {
        const Ref<BuildableConfiguration> info = Info(content);
        return info ? info->DefaultMiniature() : Ref<Sprite>();
    }
    Text GetCategoryTypeTitle(const ShopOfferContent&) const override {
        return Translations::Translate(_worksite ? "Config/Buildables/Worksite" : "Menus/Shop/Category/Buildable");
    }
    Ref<Sprite> GetCategoryTypeIcon(const ShopOfferContent&) const override {
        return Icon(_worksite ? "SP_Icon_Category_Worksite" : "SP_Icon_Build");
    }

private:
    bool _worksite;
};

class SkipTimeDisplay final : public IShopOfferContentDisplay {
public:
    Text GetShopTitle(const ShopOfferContent& content, bool) const override {
        return fmt::format("{} {}", content.Amount, Duration(content));
    }
    Text GetTitleWithIcon(const ShopOfferContent& content, bool baseAmount) const override {
        return fmt::format("{} {}", Abbreviated(AmountOf(content, baseAmount)), Duration(content));
    }
    LocalizedString GetShopTooltipDescription(const ShopOfferContent&) const override {
        return LocalizedString::FromKey("BaseTranslation/SkipTime/Description");
    }
    Ref<Sprite> GetMainSprite(const ShopOfferContent&) const override { return Icon("SP_BigIcon_SkipTime"); }
    Text GetCategoryTypeTitle(const ShopOfferContent&) const override {
        return Translations::Translate("IAP/PurchaseDone/Title/SkipTime");
    }
    Ref<Sprite> GetCategoryTypeIcon(const ShopOfferContent&) const override { return Icon("SP_Icon_SpeedUp"); }

private:
    static std::string Duration(const ShopOfferContent& content) {
        if (!content.Duration) return Tag(TextIconSheet::SkipTime);
        return "x " + Utils::FormatTime(TimeSpan::FromSeconds(static_cast<double>(*content.Duration)), true);
    }
};

/// Airlines, and the ranks and segments of their passes.
class AirlineDisplay final : public IShopOfferContentDisplay {
public:
    AirlineDisplay(std::string titleKey, std::string categoryKey)
        : _titleKey(std::move(titleKey)), _categoryKey(std::move(categoryKey)) {}

    static Ref<Airline> Info(const ShopOfferContent& content) {
        Ref<Airline> airline = GameData::GetAirline(content.Id);
        if (!airline) Logs::Shop.Error().Write("No airline found with id " + content.Id);
        return airline;
    }

    Text GetShopTitle(const ShopOfferContent& content, bool baseAmount) const override {
        const Ref<Airline> airline = Info(content);
        if (!airline) return std::nullopt;
        const Ref<AirportData> airport = Airport::Current();
        return LocalizedString::FromKey(_titleKey)
            .Replace("#AIRLINE", airline->BaseName())
            .Replace("#AIRPORT", airport ? airport->DisplayedName() : std::string())
            .Replace("#VALUE", std::to_string(AmountOf(content, baseAmount)))
            .ToString();
    }
    Text GetTitleWithIcon(const ShopOfferContent& content, bool) const override {
        const Ref<Airline> airline = Info(content);
        return airline ? Text(airline->BaseName()) : std::nullopt;
    }
    LocalizedString GetShopTooltipDescription(const ShopOfferContent& content) const override {
        const Ref<Airline> airline = Info(content);
        return airline ? LocalizedString::FromKey(airline->AirlineDescription()) : LocalizedString();
    }
    Ref<Sprite> GetMainSprite(const ShopOfferContent& content) const override {
        const Ref<Airline> airline = Info(content);
        return airline ? airline->GetLogo() : Ref<Sprite>();
    }
    Text GetCategoryTypeTitle(const ShopOfferContent&) const override { return Translations::Translate(_categoryKey); }
    Ref<Sprite> GetCategoryTypeIcon(const ShopOfferContent& content) const override {
        const Ref<Airline> airline = Info(content);
        return airline ? airline->GetLogoSmall() : Ref<Sprite>();
    }

private:
    std::string _titleKey, _categoryKey;
};

class LiveryDisplay final : public IShopOfferContentDisplay {
public:
    explicit LiveryDisplay(bool aircraft) : _aircraft(aircraft) {}

    static Ref<Livery> Info(const ShopOfferContent& content) {
        Ref<Livery> livery = GameData::GetAircraftLivery(content.Id);
        if (!livery) Logs::Shop.Error().Write("Livery not found for " + content.Id);
        return livery;
    }

    Text GetShopTitle(const ShopOfferContent& content, bool) const override {
        const Ref<Livery> livery = Info(content);
        if (!livery) return std::nullopt;
        const Ref<AircraftModel> model = livery->GetAircraftModel();
        const std::string modelName = model ? model->Name() : std::string();
        return _aircraft ? modelName : modelName + " " + livery->DisplayNameReward();
    }
    Text GetTitleWithIcon(const ShopOfferContent& content, bool) const override {
        const Ref<Livery> livery = Info(content);
        if (!livery) return std::nullopt;
        if (_aircraft) {
            const Ref<AircraftModel> model = livery->GetAircraftModel();
            return fmt::format("{} {}", Abbreviated(content.MultipliedAmount()), model ? model->Name() : "");
        }
        return fmt::format("{} {}", content.MultipliedAmount(), Tag(TextIconSheet::Brush));
    }
    LocalizedString GetShopTooltipDescription(const ShopOfferContent& content) const override {
        const Ref<Livery> livery = Info(content);
        const Ref<AircraftModel> model = livery ? livery->GetAircraftModel() : Ref<AircraftModel>();
        return model ? LocalizedString::FromKey(model->Description()) : LocalizedString();
    }
    Ref<Sprite> GetMainSprite(const ShopOfferContent& content) const override {
        const Ref<Livery> livery = Info(content);
        return livery ? livery->Sprite3D() : Ref<Sprite>();
    }
    Text GetCategoryTypeTitle(const ShopOfferContent&) const override {
        return _aircraft ? std::string("Aircraft") : Translations::Translate("Menus/Shop/Category/Liveries");
    }
    Ref<Sprite> GetCategoryTypeIcon(const ShopOfferContent&) const override {
        return Icon(_aircraft ? "SP_Icon_Aircraft" : "SP_Icon_Skin");
    }

private:
    bool _aircraft;
};

class AirportDisplay final : public IShopOfferContentDisplay {
    static Ref<AirportData> Info(const ShopOfferContent& content) {
        Ref<AirportData> airport = GameData::GetAirport(content.Id);
        if (!airport) Logs::Shop.Error().Write("There is no airport with id " + content.Id);
        return airport;
    }

public:
    Text GetShopTitle(const ShopOfferContent& content, bool) const override {
        const Ref<AirportData> airport = Info(content);
        return airport ? Text(airport->DisplayedName()) : std::nullopt;
    }
    Text GetTitleWithIcon(const ShopOfferContent& content, bool) const override { return GetShopTitle(content, false); }
    LocalizedString GetShopTooltipDescription(const ShopOfferContent& content) const override {
        const Ref<AirportData> airport = Info(content);
        return airport ? LocalizedString::FromText(airport->DisplayedName()) : LocalizedString();
    }
    Ref<Sprite> GetMainSprite(const ShopOfferContent&) const override { return Icon("SP_BigIcon_AirportToken"); }
    Text GetCategoryTypeTitle(const ShopOfferContent&) const override {
        return Translations::Translate("BaseTranslation/Airport");
    }
    Ref<Sprite> GetCategoryTypeIcon(const ShopOfferContent&) const override { return Icon("SP_Icon_AirportToken"); }
};

/// Kinds that the shop names but sells no more than a picture and a title of: blueprints, skins and subscriptions.
class NamedDisplay final : public IShopOfferContentDisplay {
public:
    NamedDisplay(int spriteKey, std::string icon, std::string bigIcon, std::string categoryKey)
        : _spriteKey(spriteKey),
          _icon(std::move(icon)),
          _bigIcon(std::move(bigIcon)),
          _categoryKey(std::move(categoryKey)) {}

    Text GetShopTitle(const ShopOfferContent& content, bool baseAmount) const override {
        return fmt::format("{} {}", AmountOf(content, baseAmount), Tag(_spriteKey));
    }
    Text GetTitleWithIcon(const ShopOfferContent& content, bool) const override {
        return fmt::format("{} {}", Abbreviated(content.MultipliedAmount()), Tag(_spriteKey));
    }
    LocalizedString GetShopTooltipDescription(const ShopOfferContent&) const override {
        return LocalizedString::FromKey(_categoryKey);
    }
    Ref<Sprite> GetMainSprite(const ShopOfferContent&) const override { return Icon(_bigIcon); }
    Text GetCategoryTypeTitle(const ShopOfferContent&) const override { return Translations::Translate(_categoryKey); }
    Ref<Sprite> GetCategoryTypeIcon(const ShopOfferContent&) const override { return Icon(_icon); }

private:
    int _spriteKey;
    std::string _icon, _bigIcon, _categoryKey;
};

using C = ShopOfferContentType;

const std::map<C, std::unique_ptr<IShopOfferContentDisplay>>& Displays() {
    static const auto displays = [] {
        std::map<C, std::unique_ptr<IShopOfferContentDisplay>> all;
        all[C::Currency] = std::make_unique<CurrencyDisplay>();
        all[C::Worker] =
            std::make_unique<StaffDisplay>(TextIconSheet::Worker, "SP_Icon_Worker1", "SP_BigIcon_Worker",
                                           "IAP/PurchaseDone/Title/TempWorker", "IAP/PurchaseDone/Title/PermWorker");
        all[C::Deliverer] = std::make_unique<StaffDisplay>(
            TextIconSheet::Deliverer, "SP_Icon_Delivery", "SP_BigIcon_Delivery", "IAP/PurchaseDone/Title/TempDeliverer",
            "IAP/PurchaseDone/Title/PermDeliverer");
        all[C::Vehicle] = std::make_unique<VehicleDisplay>();
        all[C::Buildable] = std::make_unique<BuildableDisplay>(false);
        all[C::Worksite] = std::make_unique<BuildableDisplay>(true);
        all[C::SkipTime] = std::make_unique<SkipTimeDisplay>();
        all[C::Airline] =
            std::make_unique<AirlineDisplay>("Menus/Shop/AirportAirline/Title", "BaseTranslation/Airlines");
        all[C::AirlinePassRank] =
            std::make_unique<AirlineDisplay>("Menus/Shop/AirlinePassSegment/Title", "Menus/Shop/BoostRank/Title");
        all[C::AirlinePassSegment] =
            std::make_unique<AirlineDisplay>("Menus/Shop/AirlinePassRanks/Title", "Menus/Shop/AirlinePassRanks");
        all[C::Livery] = std::make_unique<LiveryDisplay>(false);
        all[C::Aircraft] = std::make_unique<LiveryDisplay>(true);
        all[C::Airport] = std::make_unique<AirportDisplay>();
        all[C::Blueprint] = std::make_unique<NamedDisplay>(TextIconSheet::Blueprint, "SP_Icon_Build",
                                                           "SP_BigIcon_Blueprint", "Menus/Shop/Category/Blueprint");
        all[C::BuildableSkin] = std::make_unique<NamedDisplay>(TextIconSheet::Buildable, "SP_Icon_Skin",
                                                               "SP_BigIcon_Skin", "IAP/Info/Skin");
        all[C::RecurringReward] =
            std::make_unique<NamedDisplay>(TextIconSheet::HardCurrency, "SP_Icon_Calendar", "SP_BigIcon_Subscription",
                                           "Menus/Shop/Tooltip/RecurringReward");
        return all;
    }();
    return displays;
}

Ref<CurrencyInfo> PackValueCurrency(const ShopOffer& offer) {
    return offer.PackValue() ? CurrencyManager::GetInfo(offer.PackValue()->Currency) : Ref<CurrencyInfo>();
}

constexpr Color Green{0, 1, 0, 1};

}  // namespace

namespace ShopOfferContentExtensions {

const IShopOfferContentDisplay* GetShopOfferContentDisplay(ShopOfferContentType type) {
    const auto found = Displays().find(type);
    if (found != Displays().end()) return found->second.get();
    Logs::Shop.Error().Write("No shopOfferContentDisplay found in dictionary with type {0}", ToString(type));
    return nullptr;
}

bool HasSticker(const ShopOffer& offer, const ShopOfferContent& content) {
    return ShopOfferExtensions::HasSticker(offer) && content.Type() != ShopOfferContentType::Currency;
}

}  // namespace ShopOfferContentExtensions

namespace ShopOfferExtensions {

namespace {

const ShopOfferContent* SingleContent(const ShopOffer& offer) {
    const auto& content = *offer.Content();
    if (content.size() != 1) {
        Logs::Shop.Error().Write("[{0}] Single content should contain only one element. Current size is {1}",
                                 offer.Id(), content.size());
        return nullptr;
    }
    return &content.front();
}

}  // namespace

std::optional<std::string> GetContentTitle(const ShopOffer& offer) {
    const ShopOfferContent* content = SingleContent(offer);
    if (!content) return std::nullopt;
    const IShopOfferContentDisplay* display = ShopOfferContentExtensions::GetShopOfferContentDisplay(content->Type());
    return display ? display->GetTitleWithIcon(*content, !CanBeDoubled(offer)) : std::nullopt;
}

std::optional<std::string> GetSingleContentOriginalTitle(const ShopOffer& offer) {
    if (!CanBeDoubled(offer)) return std::nullopt;
    const ShopOfferContent* content = SingleContent(offer);
    if (!content) return std::nullopt;
    const IShopOfferContentDisplay* display = ShopOfferContentExtensions::GetShopOfferContentDisplay(content->Type());
    return display ? display->GetShopTitle(*content, true) : std::nullopt;
}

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
    const bool green =
        HasPromotionSticker(offer) && !HasOriginalPrice(offer) && content.Type() == ShopOfferContentType::Currency;
    return green ? Green : Color::White();
}

Color GetTintColor(const ShopOffer& offer) {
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
    const std::string icon = info ? Tag(info->SpriteAtlasIndex()) : offer.PackValue()->Currency;
    return Abbreviated(offer.PackValue()->Amount) + " <color=#FFFFFF>" + icon + "</color>";
}

std::string LocalizedAdditionalInformation(const ShopOffer& offer) {
    const auto& texts = offer.AdditionalText();
    if (!texts || texts->empty()) return "";
    const std::string language = Translations::CurrentLanguageCode().substr(0, 2);
    const auto found = texts->find(language);
    const std::string& text = found != texts->end()   ? found->second
                              : texts->contains("en") ? texts->at("en")
                                                      : texts->begin()->second;
    return Translations::Find(text).value_or(text);
}

}  // namespace ShopOfferExtensions

}  // namespace paxhaven
