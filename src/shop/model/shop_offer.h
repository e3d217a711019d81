#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/rewards/reward_type.h"
#include "engine/core/enum.h"
#include "engine/core/function.h"
#include "engine/core/ptr.h"
#include "ui/rewards/content/reward_content.h"

namespace paxhaven {

/// The words of the offers file are the serialisation names; the numbers are the enumerations'.
ENUM(ShopOfferCategory, Unknown = -1, None = 0, FirstPurchase = 1, SpecialPacks = 2, EventPacks = 3, PermanentPacks = 4,
     Airlines = 5, Liveries = 6, Licenses = 7, Services = 8, TerminalFacilities = 9, RazOriri = 10, Tokens = 11,
     Dollars = 12, Hidden = 13, Airport = 14, Staff = 15, SkipTimes = 16, RecurringReward = 17, Worksites = 18);
ENUM(ShopOfferPriceType, Unknown = -1, GameCurrency = 0, IAP = 1, Ad = 2);
/// The card's layout.
ENUM(ShopOfferType, Unknown = -1, SmallOffer = 0, BigOffer = 1, MultipleOffer = 2, GiganticOffer = 3);
ENUM(ShopScreenType, None = 0, FirstPurchase = 5, List = 10);
ENUM(ShopOfferContentType, Unknown = -1, Currency = 0, Buildable = 1, Aircraft = 2, Livery = 3, Airline = 4,
     AirlinePassRank = 5, Licence = 6, Service = 7, Worksite = 8, Worker = 9, Deliverer = 10, Vehicle = 11,
     Blueprint = 12, BuildableSkin = 13, Airport = 14, AirlinePassSegment = 15, RecurringReward = 16, SkipTime = 17);

/// One thing that a purchase gives: a reward content whose kind follows from its type, so that the reward displays
/// show it too. Its duration is in seconds: of a temporary worker, a time skip, a recurring reward.
struct ShopOfferContent final : RewardContentBase {
    ShopOfferContent() = default;
    ShopOfferContent(std::string id, std::int64_t amount, std::optional<std::int64_t> duration,
                     std::optional<int> order, std::optional<int> minimumLevel, ShopOfferContentType type,
                     float amountMultiplier, std::string additionalInformation, bool converted);

    ShopOfferContent(const ShopOfferContent&) = default;
    ShopOfferContent& operator=(const ShopOfferContent&) = default;

    /// An item that an evaluation made of one the player already owns.
    bool Converted = false;
    /// Only the post-purchase display reads it: the purchase was doubled.
    bool DoubleOverride = false;

    float AmountMultiplier() const { return _amountMultiplier; }
    std::optional<int> Order() const { return _order; }
    std::optional<int> MinimumLevel() const { return _minimumLevel; }
    ShopOfferContentType Type() const { return _type; }
    const std::string& AdditionalInformation() const { return _additionalInformation; }
    /// The amount times the multiplier, truncated toward zero: exactly the amount when the multiplier is 1, which is
    /// what an offer shows and gives.
    std::int64_t MultipliedAmount() const;
    /// The same as a count of things, for the granters that give them: the nearest that an int holds.
    int MultipliedCount() const;
    /// Throws std::out_of_range for a type outside the table.
    RewardType GetRewardType() const override;

    /// Field by field, so that a licence or a service, which have no reward kind, compare too.
    bool operator==(const ShopOfferContent& other) const;

private:
    friend struct ShopOfferReader;

    float _amountMultiplier = 1;
    std::optional<int> _order, _minimumLevel;
    ShopOfferContentType _type = ShopOfferContentType::Unknown;
    std::string _additionalInformation;
};

struct ShopOfferPrice {
    int Amount = 0;
    /// The id of a wallet currency, or an ISO code for a real-money price.
    std::string Currency;
    bool operator==(const ShopOfferPrice&) const = default;
};

struct ShopOfferSticker {
    std::string ImageUrl, Text, Title;
    bool operator==(const ShopOfferSticker&) const = default;
};

/// Absent lists and texts stay absent: an empty list says something that a missing one does not.
struct ShopOfferDisplayRules {
    bool ShowPartiallyUnlocked = false;
    std::optional<bool> ByAirport, PriceRotation;
    std::optional<double> ExpirationDate, MinimumDelay, ResetLimitAt;
    std::optional<int> MaxPlayerLevel, MinPlayerLevel, PurchaseLimit;
    std::optional<std::vector<int>> PriceByAmount, PurchaseLimitByLevel;
    std::optional<std::vector<std::string>> AirlinesRequired, ExcludedAirports, ExcludedSegments, IncludedAirports,
        IncludedSegments;
    std::optional<std::int64_t> ExpirationDuration, Periodicty, StartDate;
    std::optional<std::string> EventId, HaulTypeLicense, MaxAppVersion, MinAppVersion;
    std::optional<std::vector<std::string>> ExcludedOtherPacks;
    bool operator==(const ShopOfferDisplayRules&) const = default;
};

using ShopOfferContentList = Ptr<std::vector<ShopOfferContent>>;
/// Language codes and their texts, in the file's order.
using ShopOfferTexts = Ptr<std::vector<std::pair<std::string, std::string>>>;

/// An offer of the offers file. Everything is as read, except the content list, which the evaluation edits in place.
/// Offers compare their lists by identity: two reads of one file give unequal offers, and editing the list of an
/// offer leaves it equal to itself.
class ShopOffer {
public:
    ShopOffer();

    bool Highlighted() const { return _highlighted; }
    bool Particles() const { return _particles; }
    std::optional<bool> DisplayConfirmationPurchase() const { return _displayConfirmationPurchase; }
    const ShopOfferTexts& AdditionalText() const { return _additionalText; }
    /// By two-letter language code: a text or a key of the translations.
    const ShopOfferTexts& Names() const { return _names; }
    int Order() const { return _order; }
    const std::vector<ShopOfferCategory>& CategoryList() const { return *_categoryList; }
    /// Shared by every copy of the offer.
    const ShopOfferContentList& Content() const { return _content; }
    /// The older single category, for files without a list.
    ShopOfferCategory Category() const { return _category; }
    const ShopOfferDisplayRules& DisplayRules() const { return _displayRules; }
    const std::optional<ShopOfferPrice>& OriginalPrice() const { return _originalPrice; }
    const std::optional<ShopOfferPrice>& PackValue() const { return _packValue; }
    const std::optional<ShopOfferPrice>& Price() const { return _price; }
    ShopOfferPriceType PriceType() const { return _priceType; }
    const std::optional<ShopOfferSticker>& DoubledSticker() const { return _doubledSticker; }
    const std::optional<ShopOfferSticker>& PromotionSticker() const { return _promotionSticker; }
    const std::optional<ShopOfferSticker>& Sticker() const { return _sticker; }
    ShopOfferType Type() const { return _type; }
    /// None when the file names none; an empty text is an offer without a background.
    const std::optional<std::string>& BackgroundUrl() const { return _backgroundUrl; }
    const std::string& HighlightUrl() const { return _highlightUrl; }
    /// Also the store's product id of a real-money offer.
    const std::string& Id() const { return _id; }
    const std::string& ImageUrl() const { return _imageUrl; }

    bool operator==(const ShopOffer&) const;

private:
    friend struct ShopOfferReader;

    bool _highlighted = false, _particles = false;
    std::optional<bool> _displayConfirmationPurchase;
    ShopOfferTexts _additionalText, _names;
    int _order = 0;
    Ptr<std::vector<ShopOfferCategory>> _categoryList;
    ShopOfferContentList _content;
    ShopOfferCategory _category = ShopOfferCategory::None;
    ShopOfferDisplayRules _displayRules;
    std::optional<ShopOfferPrice> _originalPrice, _packValue, _price;
    ShopOfferPriceType _priceType = ShopOfferPriceType::GameCurrency;
    std::optional<ShopOfferSticker> _doubledSticker, _promotionSticker, _sticker;
    ShopOfferType _type = ShopOfferType::SmallOffer;
    std::optional<std::string> _backgroundUrl;
    std::string _highlightUrl, _id, _imageUrl;
};

using ShopOfferList = std::vector<Ptr<ShopOffer>>;

/// What a malformed offers file throws: it is not a JSON array of objects, or a word is not a string.
struct ShopOffersFileError final : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ShopOfferReader {
    /// Unknown keys are ignored; a word that names nothing reads as Unknown, with a warning.
    static ShopOfferList Read(std::string_view text);
    /// Each warning is also passed here, when given.
    static ShopOfferList Read(std::string_view text, const Function<void(const std::string&)>& onWarning);
};

/// The answer of the backend's purchase bonus function.
struct ServerScriptShopBonus {
    static constexpr std::string_view PackUnlockedId = "pack_unlocked";
    static constexpr std::string_view DoubleRewardId = "double_reward";
    std::string Content, Id;
};

struct ServerScriptShopResult {
    std::vector<ServerScriptShopBonus> Bonuses;
    std::string Error;
    /// Throws ShopOffersFileError for a text that is no such answer.
    static ServerScriptShopResult Parse(std::string_view text);
};

class CurrencyOperationInfo;

namespace ShopOfferContentExtensions {

/// A currency content that stands in for one the player already has: the currency and amount of its worth, with the
/// duration, order, minimum level and text of the content it replaces, a multiplier of 1, and marked converted.
ShopOfferContent ToCurrencyContent(const ShopOfferContent& replaced, const CurrencyOperationInfo& worth);

}  // namespace ShopOfferContentExtensions

}  // namespace paxhaven
