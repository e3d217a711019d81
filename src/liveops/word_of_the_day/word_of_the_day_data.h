#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ptr.h"
#include "engine/io/version.h"
#include "foundation/reactive/variables/reactive_variable.h"

namespace paxhaven {

namespace lumeo {
struct DisplayRulesJsonField;
struct HeaderJsonField;
struct PageFieldJsonField;
struct UIItemJsonField;
}  // namespace lumeo

/// One page of the word of the day: a news item whose body is a page document. Each section is parsed on first use.
class WordOfTheDayParsingData final {
public:
    WordOfTheDayParsingData(std::string json, std::string id) : _json(std::move(json)), Id(std::move(id)) {}

    /// These throw ContentError for a document that does not parse; a missing section is null.
    const Ptr<lumeo::HeaderJsonField>& Header();
    const Ptr<lumeo::DisplayRulesJsonField>& DisplayRules();
    const Ptr<lumeo::UIItemJsonField>& Root();
    const Ptr<lumeo::PageFieldJsonField>& Page();
    /// Whether a persistent page has been shown on this device; false for one that is not persistent.
    bool PersistentSeen();

private:
    std::string _json;

public:
    /// The news item's, not the document's own.
    const std::string Id;

private:
    Ptr<lumeo::HeaderJsonField> _header;
    Ptr<lumeo::DisplayRulesJsonField> _displayRules;
    Ptr<lumeo::UIItemJsonField> _root;
    Ptr<lumeo::PageFieldJsonField> _page;
    std::optional<bool> _persistentSeen;
};

using WordOfTheDayList = std::vector<Ptr<WordOfTheDayParsingData>>;

/// A list of pages shared by the components that refer to it.
class WordOfTheDayPages final : public ReactiveVariable<WordOfTheDayList> {
    REFLECTED(WordOfTheDayPages, ReactiveVariable);

public:
    void Clear() { SetValue({}); }
};

/// True once the parser has produced its list.
using WordOfTheDayDataParsedData = BooleanReactiveVariable;

struct WordOfDayConstants {
    /// The pages kept after the start.
    static constexpr int MaxDisplayed = 5;
};

/// What this device remembers of the pages it showed. The two switches serve the developer panel.
namespace WordOfDayPlayerPrefSeen {

inline constexpr std::string_view WordOdDaySeenPrefix = "WordOfDaySeen_";
inline constexpr std::string_view WordOdDayPersistentSeenPrefix = "WordOfDayPersistentSeen_";
inline constexpr std::string_view WordOdDayPersistentSeenCountPrefix = "WordOfDayPersistentSeenCount_";

std::string GetSeenKey(const std::string& id);
std::string GetPersistentSeenKey(const std::string& id);
std::string GetPersistentSeenCountKey(const std::string& id);
std::string GetAlwaysDisplayKey();
std::string GetNeverDisplayKey();

/// Never while AlwaysDisplay is set.
bool IsSeen(const std::string& id);
bool PersistentIsSeen(const std::string& id);
int GetPersistentSeenCount(const std::string& id);
void SetSeen(const std::string& id);
void SetPersistentSeen(const std::string& id);
void IncreasePersistentCountSeen(const std::string& id);
bool GetAlwaysDisplayValue();
void SetAlwaysDisplay(bool value);
bool GetNeverDisplayValue();
void SetNeverDisplay(bool value);

}  // namespace WordOfDayPlayerPrefSeen

/// Which pages a player may see, and in which order.
namespace WordOfTheDayValidExtension {

inline constexpr std::string_view WordOfTheDayType = "WordOfTheDay_PXH";

using SegmentIds = std::vector<std::string>;
using Predicate = Function<bool(WordOfTheDayParsingData&)>;
/// Less than zero when the first comes first.
using Comparison = Function<int(WordOfTheDayParsingData&, WordOfTheDayParsingData&)>;

bool IsJsonVersionSupported(WordOfTheDayParsingData& page);
bool IsTypeSupported(WordOfTheDayParsingData& page);
bool IsStartingDateValid(WordOfTheDayParsingData& page);
bool IsExpirationDateValid(WordOfTheDayParsingData& page);
bool IsLaterOrEqualsThanMinVersion(const std::optional<std::string>& minimum, const Version& version);
bool IsPriorOrEqualsThanMaxVersion(const std::optional<std::string>& maximum, const Version& version);
bool IsVersionValid(const std::optional<std::string>& minimum, const std::optional<std::string>& maximum,
                    const Version& version);
bool IsShopOfferRuleValid(const std::vector<std::string>& required, const std::vector<std::string>& excluded);
bool HasReachedMaxViewCount(std::optional<int> maxViewCount, const std::string& id);
bool IsPlayerLevelAppropriate(WordOfTheDayParsingData& page);

bool IsValid(WordOfTheDayParsingData& page, const Version& version, const SegmentIds& segments);
bool IsValidAndUnseen(WordOfTheDayParsingData& page, const Version& version, const SegmentIds& segments);

int CompareWordOfDayPriority(WordOfTheDayParsingData& a, WordOfTheDayParsingData& b);
inline int SortWordOfDayByPriority(WordOfTheDayParsingData& a, WordOfTheDayParsingData& b) {
    return CompareWordOfDayPriority(a, b);
}
/// Persistent pages not seen yet, then the others, then the persistent pages seen already.
int SortWordOfDayBySeenPriority(WordOfTheDayParsingData& a, WordOfTheDayParsingData& b);

}  // namespace WordOfTheDayValidExtension

}  // namespace paxhaven
