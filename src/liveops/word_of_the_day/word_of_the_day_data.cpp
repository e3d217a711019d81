/*
 * Decides which word-of-the-day pages a player may see, and in what order. A page keeps its JSON
 * and parses each part only when asked; the checks then hold those parts against the clock, the
 * app version, the player's segments, the shop offers and the marks kept in the preferences.
 * IsValidAndUnseen adds the player's viewing history to IsValid, and the two comparers rank pages.
 * Checks that need display rules throw when a page has none, as they do for a malformed version
 * bound, so a caller must be ready for an exception as well as for false.
 */
#include "liveops/word_of_the_day/word_of_the_day_data.h"

#include <set>
#include <stdexcept>

#include "economy/wallet/player_level_manager.h"
#include "engine/core/date_time.h"
#include "engine/io/preferences.h"
#include "engine/reflect/reflect.h"
#include "services/backend/player_segments.h"
#include "shop/model/shop_offer.h"
#include "shop/shop_data.h"
#include "shop/shop_manager.h"
#include "ui/framework/pages/lumeo_json.h"
#include "ui/framework/pages/lumeo_parser.h"

namespace paxhaven {

REFLECT(WordOfTheDayPages);

const Ptr<lumeo::HeaderJsonField>& WordOfTheDayParsingData::Header() {
    // Parsed on first use and kept, as in the three accessors below. A null result is not
    // remembered, so a part that gave none is parsed again at the next call.
    if (!_header) _header = LumeoParser::ParseHeader(_json);
    return _header;
}

const Ptr<lumeo::DisplayRulesJsonField>& WordOfTheDayParsingData::DisplayRules() {
    if (!_displayRules) _displayRules = LumeoParser::ParseDisplayRules(_json);
    return _displayRules;
}

const Ptr<lumeo::UIItemJsonField>& WordOfTheDayParsingData::Root() {
    if (!_root) _root = LumeoParser::ParseRoot(_json);
    return _root;
}

const Ptr<lumeo::PageFieldJsonField>& WordOfTheDayParsingData::Page() {
    if (!_page) _page = LumeoParser::ParsePage(_json);
    return _page;
}

bool WordOfTheDayParsingData::PersistentSeen() {
    // Read from the preferences once per object: marking the page as seen later does not change
    // the answer here, so its group in the sort stays the same. A page without rules counts as not
    // seen, with no exception.
    if (!_persistentSeen) {
        _persistentSeen = DisplayRules() && DisplayRules()->Persistent && WordOfDayPlayerPrefSeen::PersistentIsSeen(Id);
    }
    return *_persistentSeen;
}

namespace WordOfDayPlayerPrefSeen {

std::string GetSeenKey(const std::string& id) {
    // Prefix and id together form the stored key, so changing either makes a page that was already
    // seen look new.
    return std::string(WordOdDaySeenPrefix) + id;
}
std::string GetPersistentSeenKey(const std::string& id) {
    return std::string(WordOdDayPersistentSeenPrefix) + id;
}
std::string GetPersistentSeenCountKey(const std::string& id) {
    return std::string(WordOdDayPersistentSeenCountPrefix) + id;
}
std::string GetAlwaysDisplayKey() {
    return "WordOfDaySeen_AlwaysDisplay";
}
std::string GetNeverDisplayKey() {
    return "WordOfDaySeen_NeverDisplay";
}

bool IsSeen(const std::string& id) {
    // The mark is the presence of the key; its text is not read. The always-display switch
    // overrides this mark for every page, but leaves it stored and has no effect on the persistent
    // one.
    return !GetAlwaysDisplayValue() && Preferences::HasKey(GetSeenKey(id));
}
bool PersistentIsSeen(const std::string& id) {
    return Preferences::HasKey(GetPersistentSeenKey(id));
}
int GetPersistentSeenCount(const std::string& id) {
    return Preferences::GetInt(GetPersistentSeenCountKey(id));
}
void SetSeen(const std::string& id) {
    Preferences::SetString(GetSeenKey(id), "Seen");
}
void SetPersistentSeen(const std::string& id) {
    Preferences::SetString(GetPersistentSeenKey(id), "Seen");
}
void IncreasePersistentCountSeen(const std::string& id) {
    Preferences::SetInt(GetPersistentSeenCountKey(id), GetPersistentSeenCount(id) + 1);
}
bool GetAlwaysDisplayValue() {
    // Compared with 1 because switching off writes 0 and keeps the key, so its presence alone says
    // nothing.
    return Preferences::GetInt(GetAlwaysDisplayKey()) == 1;
}
void SetAlwaysDisplay(bool value) {
    Preferences::SetInt(GetAlwaysDisplayKey(), value ? 1 : 0);
}
bool GetNeverDisplayValue() {
    return Preferences::GetInt(GetNeverDisplayKey()) == 1;
}
void SetNeverDisplay(bool value) {
    Preferences::SetInt(GetNeverDisplayKey(), value ? 1 : 0);
}

}  // namespace WordOfDayPlayerPrefSeen

namespace WordOfTheDayValidExtension {

namespace {

const lumeo::DisplayRulesJsonField& RulesOf(WordOfTheDayParsingData& page) {
    const Ptr<lumeo::DisplayRulesJsonField>& rules = page.DisplayRules();
    // Turns missing rules into an exception, so the checks can work with a plain reference. That
    // reference points to rules the page holds, so it should not be kept longer than the page.
    if (!rules) throw std::invalid_argument("the page " + page.Id + " has no display rules");
    return *rules;
}

/// Throws for a bound that is no version: such a page is left out.
Version VersionOf(const std::string& text) {
    const std::optional<Version> version = Version::Parse(text);
    if (!version) throw std::invalid_argument("\"" + text + "\" is no version");
    return *version;
}

std::vector<std::string> PlayerOfferIds() {
    std::vector<std::string> ids;
    // Without shop data the list stays empty: a page that requires an offer then fails, and one
    // that only excludes offers passes.
    if (const Ptr<ShopData>& data = ShopManager::Data().Value()) {
        for (const Ptr<ShopOffer>& offer : data->PlayerOffers()) ids.push_back(offer->Id());
    }
    return ids;
}

}  // namespace

bool IsJsonVersionSupported(WordOfTheDayParsingData& page) {
    const Ptr<lumeo::HeaderJsonField>& header = page.Header();
    return header && VersionLibrary::Instance().IsVersionSupported(header->JsonVersion);
}

bool IsTypeSupported(WordOfTheDayParsingData& page) {
    const Ptr<lumeo::HeaderJsonField>& header = page.Header();
    return header && header->Type == WordOfTheDayType;
}

bool IsStartingDateValid(WordOfTheDayParsingData& page) {
    const lumeo::DisplayRulesJsonField& rules = RulesOf(page);
    const std::optional<DateTime> start = rules.Period ? rules.Period->GetStartingDateTime() : std::nullopt;
    // No period or no date leaves this side open. The comparison is strict here and for the
    // expiration: a page is not yet valid at the very instant it starts, and no longer valid at
    // the instant it ends.
    return !start || *start < WallClock::UtcNow();
}

bool IsExpirationDateValid(WordOfTheDayParsingData& page) {
    const lumeo::DisplayRulesJsonField& rules = RulesOf(page);
    const std::optional<DateTime> end = rules.Period ? rules.Period->GetExpirationDateTime() : std::nullopt;
    return !end || *end > WallClock::UtcNow();
}

bool IsLaterOrEqualsThanMinVersion(const std::optional<std::string>& minimum, const Version& version) {
    // A null or empty bound sets no limit and is not parsed. The bound itself is included, as is
    // the maximum below: a minimum of 2.1.0 admits version 2.1.0.
    return !minimum || minimum->empty() || version >= VersionOf(*minimum);
}

bool IsPriorOrEqualsThanMaxVersion(const std::optional<std::string>& maximum, const Version& version) {
    return !maximum || maximum->empty() || version <= VersionOf(*maximum);
}

bool IsVersionValid(const std::optional<std::string>& minimum, const std::optional<std::string>& maximum,
                    const Version& version) {
    // The maximum is parsed only when the minimum holds, so a malformed maximum does not throw for
    // an app that is too old anyway.
    return IsLaterOrEqualsThanMinVersion(minimum, version) && IsPriorOrEqualsThanMaxVersion(maximum, version);
}

bool IsShopOfferRuleValid(const std::vector<std::string>& required, const std::vector<std::string>& excluded) {
    const std::vector<std::string> offers = PlayerOfferIds();
    const std::set<std::string> onSale(offers.begin(), offers.end());
    // All required offers must be on sale and none of the excluded ones. With a and b on sale,
    // requiring a and excluding c passes, while requiring a and c fails. An id in both lists fails
    // either way.
    for (const std::string& id : required) {
        if (!onSale.contains(id)) return false;
    }
    for (const std::string& id : excluded) {
        if (onSale.contains(id)) return false;
    }
    return true;
}

bool HasReachedMaxViewCount(std::optional<int> maxViewCount, const std::string& id) {
    // Without a maximum the limit is never reached. With a maximum of 3, a count of 2 still allows
    // a view and a count of 3 does not; a maximum of 0 is met by a count of 0.
    return maxViewCount && WordOfDayPlayerPrefSeen::GetPersistentSeenCount(id) >= *maxViewCount;
}

bool IsPlayerLevelAppropriate(WordOfTheDayParsingData& page) {
    const lumeo::DisplayRulesJsonField& rules = RulesOf(page);
    if (!rules.PlayerLevel) return true;
    // While there is no level manager the level is 0, so a minimum above 0 turns the page down.
    // Both ends are included: a range of 5 to 10 admits 5 and 10.
    const int level = PlayerLevelManager::Instance() ? PlayerLevelManager::Instance()->CurrentLevel() : 0;
    if (rules.PlayerLevel->Min && level < *rules.PlayerLevel->Min) return false;
    return !rules.PlayerLevel->Max || level <= *rules.PlayerLevel->Max;
}

bool IsValid(WordOfTheDayParsingData& page, const Version& version, const SegmentIds& segments) {
    // The header goes first: a page of an unsupported format or another type is turned down before
    // its rules are read, so it does not throw over them.
    if (!IsJsonVersionSupported(page) || !IsTypeSupported(page)) return false;
    if (!IsStartingDateValid(page) || !IsExpirationDateValid(page)) return false;
    const lumeo::DisplayRulesJsonField& rules = RulesOf(page);
    if (rules.AppVersion && !IsVersionValid(rules.AppVersion->Min, rules.AppVersion->Max, version)) return false;
    // The excluded segments are passed before the included ones, and that order carries the
    // meaning.
    if (rules.Segments &&
        !PlayerSegments::IsPlayerInSegmentation(segments, rules.Segments->Excluded, rules.Segments->Included)) {
        return false;
    }
    return !rules.ShopOffer ||
           IsShopOfferRuleValid(rules.ShopOffer->ShopOfferIdsRequired, rules.ShopOffer->ShopOfferIdsExcluded);
}

bool IsValidAndUnseen(WordOfTheDayParsingData& page, const Version& version, const SegmentIds& segments) {
    // A seen page is dropped before its rules are parsed, so it does not throw for lacking them.
    // The view limit below applies to persistent pages only.
    if (WordOfDayPlayerPrefSeen::IsSeen(page.Id)) return false;
    const lumeo::DisplayRulesJsonField& rules = RulesOf(page);
    if (rules.Persistent && HasReachedMaxViewCount(rules.MaxViewCount, page.Id)) return false;
    return IsValid(page, version, segments);
}

int CompareWordOfDayPriority(WordOfTheDayParsingData& a, WordOfTheDayParsingData& b) {
    // The higher priority sorts first: 5 against 3 gives -1. Comparing instead of subtracting
    // cannot overflow.
    const int first = RulesOf(a).Priority, second = RulesOf(b).Priority;
    return second < first ? -1 : (second > first ? 1 : 0);
}

int SortWordOfDayBySeenPriority(WordOfTheDayParsingData& a, WordOfTheDayParsingData& b) {
    // Lower groups come first: 0 for a persistent page not yet seen, 1 for an ordinary page, 2 for
    // a persistent one already seen. An unseen persistent page of priority 1 therefore precedes an
    // ordinary one of priority 9, and priority decides only within a group.
    const auto group = [](WordOfTheDayParsingData& page) {
        if (!RulesOf(page).Persistent) return 1;
        return page.PersistentSeen() ? 2 : 0;
    };
    const int first = group(a), second = group(b);
    if (first != second) return first < second ? -1 : 1;
    return CompareWordOfDayPriority(a, b);
}

}  // namespace WordOfTheDayValidExtension

}  // namespace paxhaven
