/*
 * Binds the currency kinds' fields to reflection, builds their image URLs and checks the content
 * of a wallet currency. The icons of all three kinds come from one folder, backgrounds from
 * another. UpdateLooks links two of the kinds by copying an event token's looks over a wallet
 * currency; later calls to Name and S3IconUrl then show the token, because they read the fields
 * each time.
 */
#include "economy/wallet/currency_info.h"

#include "app/config/config_images.h"
#include "economy/wallet/currency_behaviour.h"
#include "engine/art/sprite.h"
#include "engine/locale/translations.h"

namespace paxhaven {

REFLECT(ICurrencyInfo, _spriteAtlasIndex, _icon, _offerBigIcon);
REFLECT(EventCurrencyInfo, _s3IconName, _tokenName, _shared);
REFLECT(CurrencyInfo, _name, _description, _type, _shared, _initialValue, _hasLowerLimit, _hasUpperLimit, _minValue,
        _maxValue, OPTIONAL(_customAdd), OPTIONAL(_customRemove), _logExpenseOverflow, _displayPriority, _S3IconName,
        _S3BackgroundUrl);
REFLECT(FLCurrencyInfo, _type, _s3IconName);

namespace {

constexpr std::string_view kIconFolder = "airline_pass_currencies_3d";

}  // namespace

std::string EventCurrencyInfo::S3IconUrl() const {
    return BucketImageUrl(kIconFolder, _s3IconName);
}

std::string CurrencyInfo::Name() const {
    return Translations::Translate(_name);
}

std::string CurrencyInfo::S3IconUrl() const {
    return BucketImageUrl(kIconFolder, _S3IconName);
}

std::string CurrencyInfo::S3BackgroundUrl() const {
    return BucketImageUrl("shop_content_bg", _S3BackgroundUrl);
}

// Type, limits, description and background stay as they were. The copied name is still a
// translation key, which Name translates on each call.
void CurrencyInfo::UpdateLooks(const EventCurrencyInfo& token) {
    _name = token.TokenName();
    _icon = token.Icon();
    _offerBigIcon = token.OfferBigIcon();
    _S3IconName = token.S3IconName();
    _spriteAtlasIndex = token.SpriteAtlasIndex();
}

void CurrencyInfo::CheckContent(ContentCheck& check) const {
    check.Require(Translations::Find(_name).has_value(), "the name has no text");
    // Both ends are inclusive, and a missing limit counts as the int64 extreme: with just a lower
    // limit of 0, an initial value of 0 passes and -1 fails.
    check.Require(MinValue() <= _initialValue && _initialValue <= MaxValue(), "the initial value is out of its limits");
    check.Require(_shared == (_type != CurrencyType::Dollar), "saves hold dollars by airport and all else shared");
}

std::string FLCurrencyInfo::S3IconUrl() const {
    return BucketImageUrl(kIconFolder, _s3IconName);
}

}  // namespace paxhaven
