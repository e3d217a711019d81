/*
 * Turns the JSON of the offers file into ShopOffer objects, and gives offers and their contents
 * equality, amounts and reward types. Reading has two levels of failure. ReadWord and the shape
 * checks in Read throw ShopOffersFileError, which ends the whole read; Take, As and the functions
 * built on them throw OfferError, which Read catches to leave out that one offer with a warning.
 * Words are therefore read first and the other fields after them. ServerScriptShopResult::Parse
 * uses the same helpers on the answer about bonuses, but there an OfferError fails the whole
 * answer.
 */
#include "shop/model/shop_offer.h"

#include <cmath>
#include <limits>

#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_operation_info.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/outside_json.h"
#include "foundation/logging/logs.h"

namespace paxhaven {

namespace {

using Warn = Function<void(const std::string&)>;

/// The file's words, in the order of the values they name.
template <class E>
struct Words;

template <>
struct Words<ShopOfferCategory> {
    static constexpr std::pair<ShopOfferCategory, std::string_view> kList[] = {
        {ShopOfferCategory::FirstPurchase, "first_purchase"},
        {ShopOfferCategory::SpecialPacks, "special_packs"},
        {ShopOfferCategory::EventPacks, "event_packs"},
        {ShopOfferCategory::PermanentPacks, "permanent_packs"},
        {ShopOfferCategory::Airlines, "airlines"},
        {ShopOfferCategory::Liveries, "liveries"},
        {ShopOfferCategory::Licenses, "licenses"},
        {ShopOfferCategory::Services, "services"},
        {ShopOfferCategory::TerminalFacilities, "terminal_facilities"},
        {ShopOfferCategory::RazOriri, "raz_oriri"},
        {ShopOfferCategory::Tokens, "tokens"},
        {ShopOfferCategory::Dollars, "dollars"},
        {ShopOfferCategory::Hidden, "hidden"},
        {ShopOfferCategory::Airport, "airport"},
        {ShopOfferCategory::Staff, "staff"},
        {ShopOfferCategory::SkipTimes, "skip_times"},
        {ShopOfferCategory::RecurringReward, "recurring_reward"},
        {ShopOfferCategory::Worksites, "worksites"},
    };
    // ReadWord puts the offending text straight after this, hence the space at its end. Unknown
    // words of a category_list get another warning, written in Read.
    static constexpr std::string_view kWarning = "ShopOfferCategory Unknown in: ";
};

template <>
struct Words<ShopOfferPriceType> {
    static constexpr std::pair<ShopOfferPriceType, std::string_view> kList[] = {
        {ShopOfferPriceType::GameCurrency, "game_currency"},
        {ShopOfferPriceType::IAP, "iap"},
        {ShopOfferPriceType::Ad, "ad"},
    };
    static constexpr std::string_view kWarning = "Unknown ShopOfferPriceType value: ";
};

template <>
struct Words<ShopOfferType> {
    static constexpr std::pair<ShopOfferType, std::string_view> kList[] = {
        {ShopOfferType::SmallOffer, "small_offer"},
        {ShopOfferType::BigOffer, "big_offer"},
        {ShopOfferType::MultipleOffer, "multiple_offer"},
        {ShopOfferType::GiganticOffer, "gigantic_offer"},
    };
    static constexpr std::string_view kWarning = "Unknown ShopOfferType value: ";
};

template <>
struct Words<ShopOfferContentType> {
    using T = ShopOfferContentType;
    // Some words differ from the name of their value: "services" gives Service and "skin" gives
    // BuildableSkin. Renaming a value in the code leaves the words of the file valid.
    static constexpr std::pair<T, std::string_view> kList[] = {
        {T::Currency, "currency"},
        {T::Buildable, "buildable"},
        {T::Aircraft, "aircraft"},
        {T::Livery, "livery"},
        {T::Airline, "airline"},
        {T::AirlinePassRank, "airline_pass_rank"},
        {T::Licence, "licence"},
        {T::Service, "services"},
        {T::Worksite, "worksite"},
        {T::Worker, "worker"},
        {T::Deliverer, "deliverer"},
        {T::Vehicle, "vehicle"},
        {T::Blueprint, "blueprint"},
        {T::BuildableSkin, "skin"},
        {T::Airport, "airport"},
        {T::AirlinePassSegment, "airline_pass_segment"},
        {T::RecurringReward, "recurring_reward"},
        {T::SkipTime, "skip_time"},
    };
    static constexpr std::string_view kWarning = "Unknown ShopOfferContentType value: ";
};

std::string TokenKind(const Json& token) {
    switch (token.type()) {
        case Json::value_t::null: return "Null";
        case Json::value_t::object: return "StartObject";
        case Json::value_t::array: return "StartArray";
        case Json::value_t::boolean: return "Boolean";
        case Json::value_t::number_float: return "Float";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "Integer";
        default: return "String";
    }
}

/// The exact word first, then a value's name in any letter case or its number.
template <class E>
std::optional<E> WordOf(const std::string& text) {
    for (const auto& [value, word] : Words<E>::kList) {
        if (word == text) return value;
    }
    const auto named = ParseEnum<E>(text);
    // Unknown is refused even when the text spells it, so a caller can take a result as a real
    // value and warn in the other case.
    if (named && *named != E::Unknown) return named;
    return std::nullopt;
}

// Two different failures: a token that is no string throws and ends the read of the file, while a
// string that names nothing is warned about and becomes Unknown, with the offer kept. For a "type"
// of 3 the message is "Unexpected token type: Integer"; for "huge" it is "Unknown ShopOfferType
// value: huge".
template <class E>
E ReadWord(const Json& token, const Warn& warn) {
    if (!token.is_string()) throw ShopOffersFileError("Unexpected token type: " + TokenKind(token));
    const std::string text = token.get<std::string>();
    if (const auto value = WordOf<E>(text)) return *value;
    warn(std::string(Words<E>::kWarning) + text);
    return E::Unknown;
}

/// A value of the wrong kind leaves the offer out, not the file.
struct OfferError final : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
T As(const Json& value, std::string_view key) {
    try {
        // bool is itself an integral type, so its branch has to come before the integral one,
        // which would refuse true and false.
        if constexpr (std::is_same_v<T, bool>) {
            if (!value.is_boolean()) throw OfferError("");
        } else if constexpr (std::is_integral_v<T>) {
            if (!value.is_number_integer() && !value.is_number_unsigned()) throw OfferError("");
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!value.is_number()) throw OfferError("");
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!value.is_string()) throw OfferError("");
        }
        return value.get<T>();
    } catch (const std::exception&) {
        throw OfferError(fmt::format("\"{}\" is {}, which it cannot be", key, value.dump()));
    }
}

// A key that is absent leaves the field at its default. A null is not the same here: it reaches
// As, where it is of the wrong kind for a number, a bool or a text. The overload below, which the
// compiler prefers for optional fields, takes a null as absent.
template <class T>
void Take(const Json& object, std::string_view key, T& field) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    field = As<T>(*found, key);
}

template <class T>
void Take(const Json& object, std::string_view key, std::optional<T>& field) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return;
    field = As<T>(*found, key);
}

// An absent or null list leaves the field untouched, while [] gives it a list of no items, so code
// that reads the rules can tell the two apart. One item of the wrong kind throws, which drops the
// whole offer and not just the item.
template <class T>
void TakeList(const Json& object, std::string_view key, std::optional<std::vector<T>>& field) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return;
    if (!found->is_array()) throw OfferError(fmt::format("\"{}\" is not a list", key));
    field.emplace();
    for (const Json& each : *found) field->push_back(As<T>(each, key));
}

/// `ordered` is the same offer read in the file's order, which the texts keep.
ShopOfferTexts TextsOf(const Json& object, const nlohmann::ordered_json& ordered, std::string_view key) {
    auto texts = ShopOfferTexts(std::make_shared<std::vector<std::pair<std::string, std::string>>>());
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return texts;
    if (!found->is_object()) throw OfferError(fmt::format("\"{}\" is not a map of texts", key));
    // Walked in the ordered copy, because the library's default object sorts its keys: texts
    // written as fr, de, en would come out as de, en, fr, and another language would be first.
    for (const auto& [language, text] : ordered.at(key).items()) {
        if (!text.is_string()) throw OfferError(fmt::format("\"{}\" is {}, which it cannot be", key, text.dump()));
        texts->emplace_back(language, text.get<std::string>());
    }
    return texts;
}

// An absent or null price is no price at all, not a price of zero. An empty map does give a price,
// with amount and currency at their defaults.
std::optional<ShopOfferPrice> PriceOf(const Json& object, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return std::nullopt;
    if (!found->is_object()) throw OfferError(fmt::format("\"{}\" is not a price", key));
    ShopOfferPrice price;
    Take(*found, "amount", price.Amount);
    Take(*found, "currency", price.Currency);
    return price;
}

std::optional<ShopOfferSticker> StickerOf(const Json& object, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return std::nullopt;
    if (!found->is_object()) throw OfferError(fmt::format("\"{}\" is not a sticker", key));
    ShopOfferSticker sticker;
    Take(*found, "image", sticker.ImageUrl);
    Take(*found, "text", sticker.Text);
    Take(*found, "title", sticker.Title);
    return sticker;
}

// An offer without display_rules gets the default rules. Whether a null inside the map is accepted
// depends on the field: optional ones and lists take it as absent, plain ones refuse it and so
// drop the offer. Two keys are spelled unlike their fields: purchase_limit_reset_at fills
// ResetLimitAt and periodicity fills Periodicty, so search for both names when changing either.
ShopOfferDisplayRules RulesOf(const Json& object) {
    ShopOfferDisplayRules rules;
    const auto found = object.find("display_rules");
    if (found == object.end() || found->is_null()) return rules;
    if (!found->is_object()) throw OfferError("\"display_rules\" is not a map");
    const Json& json = *found;
    Take(json, "show_partially_unlocked", rules.ShowPartiallyUnlocked);
    Take(json, "by_airport", rules.ByAirport);
    Take(json, "price_rotation", rules.PriceRotation);
    Take(json, "expiration_date", rules.ExpirationDate);
    Take(json, "minimum_delay", rules.MinimumDelay);
    Take(json, "purchase_limit_reset_at", rules.ResetLimitAt);
    Take(json, "max_player_level", rules.MaxPlayerLevel);
    Take(json, "min_player_level", rules.MinPlayerLevel);
    Take(json, "purchase_limit", rules.PurchaseLimit);
    TakeList(json, "price_by_amount", rules.PriceByAmount);
    TakeList(json, "purchase_limit_by_level", rules.PurchaseLimitByLevel);
    TakeList(json, "airlines_required", rules.AirlinesRequired);
    TakeList(json, "excluded_airports", rules.ExcludedAirports);
    TakeList(json, "excluded_segments", rules.ExcludedSegments);
    TakeList(json, "included_airports", rules.IncludedAirports);
    TakeList(json, "included_segments", rules.IncludedSegments);
    Take(json, "expiration_duration", rules.ExpirationDuration);
    Take(json, "periodicity", rules.Periodicty);
    Take(json, "start_date", rules.StartDate);
    Take(json, "event_id", rules.EventId);
    Take(json, "haul_type_license", rules.HaulTypeLicense);
    Take(json, "max_app_version", rules.MaxAppVersion);
    Take(json, "min_app_version", rules.MinAppVersion);
    TakeList(json, "excluded_other_packs", rules.ExcludedOtherPacks);
    return rules;
}

}  // namespace

ShopOfferContent::ShopOfferContent(std::string id, std::int64_t amount, std::optional<std::int64_t> duration,
                                   std::optional<int> order, std::optional<int> minimumLevel, ShopOfferContentType type,
                                   float amountMultiplier, std::string additionalInformation, bool converted)
    : RewardContentBase(std::move(id), amount, duration),
      Converted(converted),
      _amountMultiplier(amountMultiplier),
      _order(order),
      _minimumLevel(minimumLevel),
      _type(type),
      _additionalInformation(std::move(additionalInformation)) {}

// Compares the inherited id, amount and duration together with fields of this class; the
// multiplier is compared exactly, as a float. A field added to the class has to be added here too,
// or contents that differ only in it count as equal.
bool ShopOfferContent::operator==(const ShopOfferContent& other) const {
    return Id == other.Id && Amount == other.Amount && Duration == other.Duration && Converted == other.Converted &&
           DoubleOverride == other.DoubleOverride && _amountMultiplier == other._amountMultiplier &&
           _order == other._order && _minimumLevel == other._minimumLevel && _type == other._type &&
           _additionalInformation == other._additionalInformation;
}

// Rounds towards zero: an amount of 5 times 1.5 is 7.5 and gives 7, and -5 gives -7.
std::int64_t ShopOfferContent::MultipliedAmount() const {
    // In single precision, an amount above 2 to the power 24 would lose units, and the offer would give less than the
    // amount that it shows.
    const double product = std::trunc(static_cast<double>(Amount) * static_cast<double>(_amountMultiplier));
    // A file may hold any amount: one beyond what a count can hold is the largest it can.
    if (!(product > -9.2e18)) return product != product ? 0 : std::numeric_limits<std::int64_t>::min();
    // Both limits stand a little inside the range of the type, which ends near 9.22e18, so the
    // cast below cannot overflow; converting a double that is out of range is undefined behaviour.
    // The negated test above also catches NaN, which is greater than nothing, and turns it into 0.
    // An amount of 5e18 times 2 is 1e19 and gives the largest count.
    if (product > 9.2e18) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(product);
}

int ShopOfferContent::MultipliedCount() const {
    return ToInt(static_cast<double>(MultipliedAmount()));
}

// Unknown, like any type without a case, throws std::out_of_range. ReadWord yields Unknown for a
// word it does not know and the offer is still returned, so a caller has to be ready for the
// exception with contents read from a file.
RewardType ShopOfferContent::GetRewardType() const {
    using T = ShopOfferContentType;
    switch (_type) {
        case T::Currency: return RewardType::Currency;
        case T::Buildable: return RewardType::Buildable;
        case T::Aircraft: return RewardType::AircraftModel;
        case T::Livery: return RewardType::AircraftLivery;
        case T::Airline: return RewardType::Airline;
        case T::AirlinePassRank: return RewardType::AirlinePassRank;
        case T::Licence: return RewardType::License;
        case T::Service: return RewardType::Service;
        case T::Worksite: return RewardType::Worksite;
        case T::Worker: return RewardType::OutsideWorker;
        case T::Deliverer: return RewardType::InsideWorker;
        case T::Vehicle: return RewardType::Vehicle;
        case T::Blueprint: return RewardType::Blueprint;
        case T::BuildableSkin: return RewardType::BuildableSkin;
        case T::Airport: return RewardType::Airport;
        case T::AirlinePassSegment: return RewardType::AirlinePassRank;
        case T::RecurringReward: return RewardType::RecurringReward;
        case T::SkipTime: return RewardType::SkipTime;
        default: throw std::out_of_range("shopOfferContentType");
    }
}

namespace ShopOfferContentExtensions {

// The multiplier is 1, so the worth passes through unchanged: 300 stays 300, whatever multiplier
// the replaced content had. The last argument marks the result as converted. The currency is
// tested first because an operation may have none, and the id is then empty.
ShopOfferContent ToCurrencyContent(const ShopOfferContent& replaced, const CurrencyOperationInfo& worth) {
    return ShopOfferContent(worth.Currency() ? worth.Currency()->Id() : std::string(), worth.Value(), replaced.Duration,
                            replaced.Order(), replaced.MinimumLevel(), ShopOfferContentType::Currency, 1,
                            replaced.AdditionalInformation(), true);
}

}  // namespace ShopOfferContentExtensions

// The lists start out empty but not null, so Read can push categories and contents into them at
// once, and a fresh offer can be walked without a null test.
ShopOffer::ShopOffer()
    : _additionalText(std::make_shared<std::vector<std::pair<std::string, std::string>>>()),
      _names(std::make_shared<std::vector<std::pair<std::string, std::string>>>()),
      _categoryList(std::make_shared<std::vector<ShopOfferCategory>>()),
      _content(std::make_shared<std::vector<ShopOfferContent>>()) {}

bool ShopOffer::operator==(const ShopOffer& other) const {
    return _highlighted == other._highlighted && _particles == other._particles &&
           _displayConfirmationPurchase == other._displayConfirmationPurchase &&
           _additionalText == other._additionalText && _names == other._names && _order == other._order &&
           _categoryList == other._categoryList && _content == other._content && _category == other._category &&
           _displayRules == other._displayRules && _originalPrice == other._originalPrice &&
           _packValue == other._packValue && _price == other._price && _priceType == other._priceType &&
           _doubledSticker == other._doubledSticker && _promotionSticker == other._promotionSticker &&
           _sticker == other._sticker && _type == other._type && _backgroundUrl == other._backgroundUrl &&
           _highlightUrl == other._highlightUrl && _id == other._id && _imageUrl == other._imageUrl;
}

ShopOfferList ShopOfferReader::Read(std::string_view text) {
    return Read(text, {});
}

ShopOfferList ShopOfferReader::Read(std::string_view text, const Function<void(const std::string&)>& onWarning) {
    const Warn warn = [&](const std::string& line) {
        Logs::Shop.Warning().Write(line);
        if (onWarning) onWarning(line);
    };
    const Json file = ParseOutsideJson(text);
    // A text that is no JSON comes back as a discarded value, not as an exception, and becomes the
    // error here. An empty list is valid and gives no offers.
    if (file.is_discarded()) throw ShopOffersFileError("The offers file is not JSON");
    if (!file.is_array()) throw ShopOffersFileError("The offers file is not a list of offers");
    // The same again in the file's order, for the texts in each language, of which the first is the fallback. The
    // first reading has refused whatever would be unsafe to read twice.
    const auto ordered = nlohmann::ordered_json::parse(text, nullptr, false);
    ShopOfferList offers;
    for (std::size_t offerIndex = 0; offerIndex < file.size(); ++offerIndex) {
        const Json& json = file[offerIndex];
        // Both parses hold the same elements at the same positions, so one index serves for both.
        // Offers that are left out do not shift it, since it counts the file and not the result.
        const nlohmann::ordered_json& orderedJson = ordered[offerIndex];
        if (!json.is_object()) throw ShopOffersFileError("An offer is not an object: " + json.dump());
        auto offer = Ptr<ShopOffer>(std::make_shared<ShopOffer>());
        // The words first: a word of the wrong kind spoils the whole file.
        if (json.contains("category")) offer->_category = ReadWord<ShopOfferCategory>(json["category"], warn);
        if (json.contains("price_type")) offer->_priceType = ReadWord<ShopOfferPriceType>(json["price_type"], warn);
        if (json.contains("type")) offer->_type = ReadWord<ShopOfferType>(json["type"], warn);
        if (const auto list = json.find("category_list"); list != json.end()) {
            // One word is a list of one. The list holds only the categories that its words name: a word that names
            // none is left out, and the offer falls back on its single category.
            if (!list->is_array() && !list->is_string()) {
                throw ShopOffersFileError("Unexpected token type: " + TokenKind(*list));
            }
            const Json words = list->is_array() ? *list : Json::array({*list});
            for (const Json& each : words) {
                // An item that is no string is turned into its JSON text and tried as well: 3
                // becomes "3", which WordOf may take as the number of a category. The single
                // category is stricter, as a number there spoils the file.
                const std::string word = each.is_string() ? each.get<std::string>() : each.dump();
                if (const auto category = WordOf<ShopOfferCategory>(word)) {
                    offer->_categoryList->push_back(*category);
                } else {
                    warn("Unknown ShopOfferCategory value: " + word);
                }
            }
        }
        // A missing content is an empty list, while an explicit null is no list and throws.
        const Json contents = json.value("content", Json::array());
        if (!contents.is_array()) throw ShopOffersFileError("The content of an offer is not a list");
        for (const Json& each : contents) {
            if (!each.is_object()) throw ShopOffersFileError("A content is not an object: " + each.dump());
            ShopOfferContent content;
            if (each.contains("type")) content._type = ReadWord<ShopOfferContentType>(each["type"], warn);
            // One content is added for each item, also when its type is unknown, so that the
            // positions match when the second pass fills in the rest.
            offer->_content->push_back(std::move(content));
        }
        // From here on a value of the wrong kind concerns this offer alone. The offer joins the
        // list only after the block, so one that is half filled when the error comes is dropped
        // and never returned.
        try {
            Take(json, "id", offer->_id);
            Take(json, "highlighted", offer->_highlighted);
            Take(json, "particles", offer->_particles);
            Take(json, "display_confirmation_purchase", offer->_displayConfirmationPurchase);
            offer->_additionalText = TextsOf(json, orderedJson, "additional_text");
            offer->_names = TextsOf(json, orderedJson, "names");
            Take(json, "order", offer->_order);
            offer->_displayRules = RulesOf(json);
            offer->_originalPrice = PriceOf(json, "original_price");
            offer->_packValue = PriceOf(json, "pack_value");
            offer->_price = PriceOf(json, "price");
            offer->_doubledSticker = StickerOf(json, "doubled_sticker");
            offer->_promotionSticker = StickerOf(json, "promotion_sticker");
            offer->_sticker = StickerOf(json, "sticker");
            Take(json, "background", offer->_backgroundUrl);
            Take(json, "highlight_url", offer->_highlightUrl);
            Take(json, "image", offer->_imageUrl);
            for (std::size_t index = 0; index < contents.size(); ++index) {
                const Json& each = contents[index];
                ShopOfferContent& content = (*offer->_content)[index];
                Take(each, "id", content.Id);
                Take(each, "amount", content.Amount);
                Take(each, "duration", content.Duration);
                Take(each, "order", content._order);
                Take(each, "minimum_level", content._minimumLevel);
                // The multiplier, DoubleOverride and Converted are not read from the file: a
                // content leaves this loop with their defaults.
                Take(each, "additional_information", content._additionalInformation);
            }
        } catch (const OfferError& error) {
            // The id is shown as JSON, since it may itself be the value of the wrong kind; an
            // offer without one is shown as null.
            warn(fmt::format("The offer {} is left out: {}", json.value("id", Json()).dump(), error.what()));
            continue;
        }
        offers.push_back(std::move(offer));
    }
    return offers;
}

// Stricter than Read: one damaged bonus fails the whole answer, so a caller does not get part of
// the bonuses. A text that is not JSON fails the test for an object and gets the same message. A
// missing list of bonuses is no error and gives an empty one.
ServerScriptShopResult ServerScriptShopResult::Parse(std::string_view text) {
    const Json json = ParseOutsideJson(text);
    if (!json.is_object()) throw ShopOffersFileError("The bonus answer is not an object");
    ServerScriptShopResult result;
    try {
        Take(json, "error", result.Error);
        for (const Json& each : json.value("bonuses", Json::array())) {
            ServerScriptShopBonus bonus;
            Take(each, "content", bonus.Content);
            Take(each, "bonus_id", bonus.Id);
            result.Bonuses.push_back(std::move(bonus));
        }
    } catch (const OfferError& error) {
        // OfferError is known only inside this file, so it is changed here into a type that
        // callers can catch by name.
        throw ShopOffersFileError(std::string("The bonus answer is damaged: ") + error.what());
    }
    return result;
}

}  // namespace paxhaven
