/*
 * Reads a page's JSON text into records, and lists the format's features by the version that
 * brought them. The section readers share one template and differ only by key and record type,
 * while the whole-document readers fill the complete tree. The features hold no state: each looks
 * at a read document and tells whether it uses that feature. One library, built on first use,
 * keeps them in a fixed order and answers questions about versions.
 */
#include "ui/framework/pages/lumeo_parser.h"

#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "ui/framework/pages/lumeo_json.h"

namespace paxhaven {

using namespace lumeo;

namespace {

/// The record under `key`, spelled exactly, of the text's top object.
template <class Record>
Ptr<Record> ParseSection(std::string_view text, std::string_view key) {
    if (IsBlank(text)) return nullptr;
    Ptr<Record> section;
    // The record is filled inside the callback and carried out through `section`, so no Json node
    // is used once Parse has returned.
    json::Parse(text, [&](const Json& json) {
        if (!json::IsMap(json)) json::Fail(json, "a page is a JSON object");
        const Json* found = json::Find(json, key);
        if (!found) return;
        ReadContext context;
        ReadValue(section, *found, context);
    });
    return section;
}

// Walks the tree depth first, an item before its children, and stops at the first match. A null
// item counts as no match, which covers a document without a root.
bool AnyItem(const UIItemJsonField* item, bool (*test)(const UIItemJsonField&)) {
    if (!item) return false;
    if (test(*item)) return true;
    return std::ranges::any_of(item->Children,
                               [&](const Ptr<UIItemJsonField>& child) { return AnyItem(child.get(), test); });
}

// Either bound is enough. The bounds are optionals tested for presence, not value, so a Min of 0
// counts as set.
class PlayerLevelFeature final : public IVersionedFeature {
public:
    int Version() const override { return 2; }
    std::string_view Name() const override { return "Player Level"; }
    bool IsSet(const LumeoJson& document) const override {
        const auto& rules = document.DisplayRules;
        return rules && rules->PlayerLevel && (rules->PlayerLevel->Min || rules->PlayerLevel->Max);
    }
};

class ShopOfferFilterFeature final : public IVersionedFeature {
public:
    int Version() const override { return 3; }
    std::string_view Name() const override { return "Shop offer filter"; }
    bool IsSet(const LumeoJson& document) const override {
        const auto& rules = document.DisplayRules;
        return rules && rules->ShopOffer &&
               (!rules->ShopOffer->ShopOfferIdsExcluded.empty() || !rules->ShopOffer->ShopOfferIdsRequired.empty());
    }
};

class DeepLinkCompleteFeature final : public IVersionedFeature {
public:
    int Version() const override { return 3; }
    std::string_view Name() const override { return "DeepLink Complete"; }
    bool IsSet(const LumeoJson& document) const override {
        return AnyItem(document.Root.get(), [](const UIItemJsonField& item) {
            return item.Action && item.Action->Type == ActionType::DeepLinkingComplete;
        });
    }
};

// Values below 1 are read as the defaults, so they do not count as use: horizontal 0 with vertical
// 512 leaves the feature unset, while horizontal 1 or vertical 256 sets it.
class TextAlignmentFeature final : public IVersionedFeature {
public:
    int Version() const override { return 4; }
    std::string_view Name() const override { return "Text Alignment"; }
    bool IsSet(const LumeoJson& document) const override {
        return AnyItem(document.Root.get(), [](const UIItemJsonField& item) {
            if (!item.Text) return false;
            const int vertical = item.Text->VerticalAlignment, horizontal = item.Text->HorizontalAlignment;
            return (vertical > 0 && vertical != TextJsonField::kMiddle) ||
                   (horizontal > 0 && horizontal != TextJsonField::kCentre);
        });
    }
};

}  // namespace

LogLine WriteLogs::WriteLog(const LogBuilder& logs, LumeoLogLevel level) {
    switch (level) {
        case LumeoLogLevel::Error: return logs.Error();
        case LumeoLogLevel::Warning: return logs.Warning();
        default: return logs.Line();
    }
}

void WriteLogs::Instantiation(std::string_view message, LumeoLogLevel level, const Object* context) {
    WriteLog(lumeo::Logs::Instantiation, level).Context(context).Write(message);
}

Ptr<HeaderJsonField> LumeoParser::ParseHeader(std::string_view json) {
    return ParseSection<HeaderJsonField>(json, HeaderFieldName);
}

Ptr<DisplayRulesJsonField> LumeoParser::ParseDisplayRules(std::string_view json) {
    return ParseSection<DisplayRulesJsonField>(json, DisplayRulesFieldName);
}

Ptr<PageFieldJsonField> LumeoParser::ParsePage(std::string_view json) {
    return ParseSection<PageFieldJsonField>(json, PageFieldName);
}

Ptr<UIItemJsonField> LumeoParser::ParseRoot(std::string_view json) {
    return ParseSection<UIItemJsonField>(json, RootFieldName);
}

Ptr<LumeoJson> LumeoParser::ParseAll(std::string_view json) {
    if (IsBlank(json)) return nullptr;
    Ptr<LumeoJson> document;
    paxhaven::json::Parse(json, [&](const Json& value) {
        if (!paxhaven::json::IsMap(value)) paxhaven::json::Fail(value, "a page is a JSON object");
        ReadContext context;
        ReadValue(document, value, context);
    });
    return document;
}

// Null has two meanings here: a blank text gives it without a log line, a failed read gives it
// after one.
Ptr<LumeoJson> LumeoParser::TryParseAll(std::string_view json) {
    try {
        return ParseAll(json);
    } catch (const std::exception&) {
        WriteLogs::Instantiation("Invalid Json", LumeoLogLevel::Error, nullptr);
        return nullptr;
    }
}

// The features are static locals, so the pointers kept in the array stay valid after the
// constructor ends. Their order counts: GetVersionName takes the first match, so version 3 gives
// "Shop offer filter". A further feature also needs a larger array in the header.
VersionLibrary::VersionLibrary() {
    static const PlayerLevelFeature playerLevel;
    static const ShopOfferFilterFeature shopOffer;
    static const DeepLinkCompleteFeature deepLink;
    static const TextAlignmentFeature alignment;
    _features = {&playerLevel, &shopOffer, &deepLink, &alignment};
}

const VersionLibrary& VersionLibrary::Instance() {
    static const VersionLibrary library;
    return library;
}

// Derived from the list, so it rises by itself when a newer feature is added. Versions 2, 3, 3 and
// 4 give 4.
int VersionLibrary::MaxSupportedVersion() const {
    int highest = 0;
    for (const IVersionedFeature* feature : _features) highest = std::max(highest, feature->Version());
    return highest;
}

std::optional<std::string_view> VersionLibrary::GetVersionName(int version) const {
    for (const IVersionedFeature* feature : _features)
        if (feature->Version() == version) return feature->Name();
    return std::nullopt;
}

}  // namespace paxhaven
