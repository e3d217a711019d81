/*
 * Reads, edits and writes the records of a page kept as JSON. Once a record's fields are read, its
 * OnFieldsRead fills in what the data left out, such as a language code, an item's id or the
 * header, and links children to their parent. The editing methods keep blank ids out of the lists
 * and let an action have a link of one sort at a time. Writing works out the format version from
 * the features in use before it serialises the page.
 */
#include "ui/framework/pages/lumeo_json.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "engine/core/guid.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "engine/locale/parse.h"
#include "engine/locale/translations.h"
#include "ui/framework/pages/lumeo_parser.h"

namespace paxhaven {

void Codec<lumeo::Anchors>::Read(lumeo::Anchors& value, const Json& json, ReadContext&) {
    const auto read = [&](std::string_view key) {
        float number = 0;
        ReadContext context;
        ReadValue(number, json.at(std::string(key)), context);
        return number;
    };
    const auto has = [&](std::string_view key) { return json.contains(std::string(key)); };
    if (!json.is_object()) json::Fail(json, "anchors are an object");
    value = lumeo::Anchors();
    // The four edges count only when all are present, and then win over the short form. With three
    // of them the short form is tried, and without that every edge is 0.
    if (has("xMin") && has("xMax") && has("yMin") && has("yMax")) {
        value.XMin = read("xMin");
        value.XMax = read("xMax");
        value.YMin = read("yMin");
        value.YMax = read("yMax");
    } else if (has("horizontal") && has("vertical")) {
        // The short form describes a point, so both edges get the same value, held between 0 and
        // 1: a horizontal of 1.5 gives 1 for XMin and XMax. The four edges above are taken
        // unclamped.
        value.XMin = value.XMax = Clamp01(read("horizontal"));
        value.YMin = value.YMax = Clamp01(read("vertical"));
    } else {
        value.XMin = value.XMax = value.YMin = value.YMax = 0;
    }
}

void Codec<lumeo::Anchors>::Write(const lumeo::Anchors& value, Json& json, const JsonOptions&) {
    json = Json::object();
    json["xMin"] = value.XMin;
    json["xMax"] = value.XMax;
    json["yMin"] = value.YMin;
    json["yMax"] = value.YMax;
    // Both forms are written, the short one from the lower edges alone: edges 0 and 1 give a
    // horizontal of 0. Reading prefers the four edges, so the stretch survives a round trip.
    json["horizontal"] = value.XMin;
    json["vertical"] = value.YMin;
}

namespace lumeo {

REFLECT(HeaderJsonField, Id, Type, JsonVersion);
REFLECT(PageFieldJsonField, Duration, GroupId, ForceHideGauge);
REFLECT(Period, StartingDate, ExpirationDate);
REFLECT(Segments, Included, Excluded);
REFLECT(ShopOffer, ShopOfferIdsRequired, ShopOfferIdsExcluded);
REFLECT(DisplayRulesJsonField, Persistent, MaxViewCount, Priority, Payload, PlayerLevel, AppVersion, Period, Segments,
        ShopOffer);
REFLECT(Position, X, Y);
REFLECT(Size, Width, Height);
REFLECT(TransformJsonField, LocalPosition, KEY(LocalAnchors, "anchors"), Pivot, KEY(SizeDelta, "size"));
REFLECT(Translation, LanguageCode, Text, Language);
REFLECT(TextJsonField, Translations, Color, HorizontalAlignment, VerticalAlignment);
REFLECT(Border, W, X, Y, Z);
REFLECT(ImageJsonField, Color, Url, PreserveAspect, Type, AspectMode, Border);
REFLECT(ActionJsonField, Type, Url, Deeplink, Close);
REFLECT(UIItemJsonField, Id, Name, Type, Transform, Text, Image, Action, Children);
REFLECT(LumeoJson, Header, DisplayRules, Page, Root, KEY(ToBeDeleted, "text_box"));

namespace {

bool IsBlankText(const std::optional<std::string>& text) {
    return !text || IsBlank(*text);
}

void AddUnlessBlank(std::vector<std::string>& list, const std::string& id) {
    if (!IsBlank(id)) list.push_back(id);
}

// Takes out one occurrence and ignores an unknown id. Adding does not look for duplicates, so an
// id added twice is still there after one removal.
void RemoveFirst(std::vector<std::string>& list, const std::string& id) {
    if (const auto found = std::ranges::find(list, id); found != list.end()) list.erase(found);
}

// Keeps the first of each id in the order given: a, blank, b, a becomes a, b. The ids must not be
// the list itself, which is emptied before they are read.
void ReplaceDistinct(std::vector<std::string>& list, const std::vector<std::string>& ids) {
    list.clear();
    for (const std::string& id : ids)
        if (!IsBlank(id) && std::ranges::find(list, id) == list.end()) list.push_back(id);
}

// Missing, blank and unreadable text all give no date, so a caller cannot tell them apart. A date
// that is returned has the kind Utc.
std::optional<DateTime> ToUtc(const std::optional<std::string>& text) {
    if (IsBlankText(text)) return std::nullopt;
    const std::optional<DateTime> date = ParseDateTime(*text);
    if (!date) return std::nullopt;
    return date->Kind() == DateTimeKind::Utc ? *date : date->WithKind(DateTimeKind::Utc);
}

/// The localisation's code for a language's name; none when it knows no such language, so that an unknown language
/// matches no code.
std::optional<std::string> CodeOfLanguage(std::string_view name) {
    const Language* language = Translations::Table().FindLanguage(name);
    return language ? std::optional(language->code) : std::nullopt;
}

// Gives an empty name for a code that the localisation does not list.
std::string LanguageOfCode(std::string_view code) {
    for (const Language& language : Translations::Table().Languages())
        if (EqualsIgnoreCase(language.code, code)) return language.name;
    return {};
}

}  // namespace

std::optional<std::string> SerializationUtils::NullIfEmpty(const std::optional<std::string>& text) {
    return IsBlankText(text) ? std::nullopt : text;
}

std::optional<DateTime> Period::GetStartingDateTime() const {
    return ToUtc(StartingDate);
}

std::optional<DateTime> Period::GetExpirationDateTime() const {
    return ToUtc(ExpirationDate);
}

void Segments::AddIncluded(const std::string& id) {
    AddUnlessBlank(Included, id);
}

void Segments::AddExcluded(const std::string& id) {
    AddUnlessBlank(Excluded, id);
}

void Segments::RemoveIncluded(const std::string& id) {
    RemoveFirst(Included, id);
}

void Segments::RemoveExcluded(const std::string& id) {
    RemoveFirst(Excluded, id);
}

void ShopOffer::SetRequired(const std::vector<std::string>& ids) {
    ReplaceDistinct(ShopOfferIdsRequired, ids);
}

void ShopOffer::SetExcluded(const std::vector<std::string>& ids) {
    ReplaceDistinct(ShopOfferIdsExcluded, ids);
}

void Position::Edit(int axis, float value) {
    if (axis == 0) X = value;
    if (axis == 1) Y = value;
}

void Size::Edit(int axis, float value) {
    if (axis == 0) Width = value;
    if (axis == 1) Height = value;
}

// The axes follow the order W, X, Y, Z, so 0 is W and not X. Other numbers change nothing.
void Border::Edit(int axis, float value) {
    switch (axis) {
        case 0: W = value; break;
        case 1: X = value; break;
        case 2: Y = value; break;
        case 3: Z = value; break;
        default: break;
    }
}

// Axis 0 is the lower edge and 1 the upper, as in EditVertical; others are ignored.
void Anchors::EditHorizontal(int axis, float value) {
    if (axis == 0) XMin = value;
    if (axis == 1) XMax = value;
}

void Anchors::EditVertical(int axis, float value) {
    if (axis == 0) YMin = value;
    if (axis == 1) YMax = value;
}

void Translation::OnFieldsRead() {
    // A code from the data wins over the name. An unknown name leaves the code unset, and the
    // lookup by code then passes this entry over.
    if (!LanguageCode && Language) LanguageCode = CodeOfLanguage(*Language);
}

// Entries that are null or have no code are skipped, and case does not matter. A created entry has
// its code and name but no text yet, and joins the list at once, so it will be written with the
// page.
Ptr<Translation> TextJsonField::GetTranslationFromLanguageCode(const std::string& code, bool createIfNotExists) {
    for (const Ptr<Translation>& translation : Translations)
        if (translation && translation->LanguageCode && EqualsIgnoreCase(*translation->LanguageCode, code))
            return translation;
    if (!createIfNotExists) return nullptr;
    auto created = Make<Translation>();
    created->LanguageCode = code;
    created->Language = ToLowerAscii(LanguageOfCode(code));
    Translations.push_back(created);
    return created;
}

// Never returns null: a language not found by its name is added to the list, so even a mere lookup
// can change the record.
Ptr<Translation> TextJsonField::GetTranslation(const std::string& language) {
    const std::string name = ToLowerAscii(language);
    for (const Ptr<Translation>& translation : Translations)
        if (translation && translation->Language && EqualsIgnoreCase(*translation->Language, name)) return translation;
    auto created = Make<Translation>();
    created->Language = name;
    created->LanguageCode = CodeOfLanguage(name);
    Translations.push_back(created);
    return created;
}

LocalizedString TextJsonField::ToLocalizedString() const {
    // The lookup is not const because it can add an entry. Passing false below rules that out, so
    // the record stays unchanged.
    auto& self = const_cast<TextJsonField&>(*this);
    // Before a scope operator, Translations is the localisation's class; on its own it is this
    // record's list.
    Ptr<Translation> chosen = self.GetTranslationFromLanguageCode(Translations::CurrentLanguageCode(), false);
    // Blank text counts as no translation. If the current language has none, the first enabled
    // language is tried, then the first entry in the list. These fallbacks are taken even if their
    // own text is blank.
    if (!chosen || IsBlankText(chosen->Text)) {
        chosen = nullptr;
        const std::vector<Language> enabled = Translations::EnabledLanguages();
        if (!enabled.empty()) chosen = self.GetTranslationFromLanguageCode(enabled.front().code, false);
        if (!chosen && !Translations.empty()) chosen = Translations.front();
    }
    // No entry, a null one or one without text gives an empty string.
    return LocalizedString::FromText(chosen && chosen->Text ? *chosen->Text : std::string());
}

// Clears the deeplink even when the new address is blank, which leaves the action with neither.
// EditDeeplink mirrors this.
void ActionJsonField::EditUrl(const std::optional<std::string>& url) {
    Url = SerializationUtils::NullIfEmpty(url);
    Deeplink.reset();
}

void ActionJsonField::EditDeeplink(const std::optional<std::string>& link) {
    Deeplink = SerializationUtils::NullIfEmpty(link);
    Url.reset();
}

void UIItemJsonField::OnFieldsRead() {
    if (IsBlankText(Id)) Id = NewGuid();
    // Null children go first, since the loop below and the collecting of image paths use each
    // child unchecked.
    std::erase(Children, nullptr);
    // Parent is not among the reflected fields, so the link has to be restored after each read.
    for (const Ptr<UIItemJsonField>& child : Children) child->Parent = this;
}

// Lists each path once, where it is first met, with an item before its children: a root showing a,
// with children showing b and a, gives a, b.
std::vector<std::string> UIItemJsonField::GetImagePathsInChildren() const {
    std::vector<std::string> paths;
    std::unordered_set<std::string> seen;
    CollectImagePaths(paths, seen);
    return paths;
}

void UIItemJsonField::CollectImagePaths(std::vector<std::string>& paths, std::unordered_set<std::string>& seen) const {
    // The insertion succeeds only for a path not seen before in the whole tree, as one set is
    // shared by all the calls.
    if (Image && !IsBlankText(Image->Url) && seen.insert(*Image->Url).second) paths.push_back(*Image->Url);
    for (const Ptr<UIItemJsonField>& child : Children) child->CollectImagePaths(paths, seen);
}

void LumeoJson::OnFieldsRead() {
    // SetMinVersion writes into the header, so a page read without one needs it made here.
    if (!Header) Header = Make<HeaderJsonField>();
}

// Takes the highest version among the features in use, and at least 1. With features of versions 2
// and 4 in use and one of 5 unused, the result is 4. It replaces the version that was read, so
// dropping a feature can lower it.
void LumeoJson::SetMinVersion() {
    int version = 1;
    for (const IVersionedFeature* feature : VersionLibrary::Instance().Features())
        if (feature->IsSet(*this) && feature->Version() > version) version = feature->Version();
    Header->SetJsonVersion(version);
}

std::string LumeoJson::Write() {
    // Must precede the serialising, or the text would carry the old version.
    SetMinVersion();
    Json json = Json::parse(ToJson(*this));
    // Reflection puts the header under its field's name, and this copies it to the key that the
    // parser defines.
    json[std::string(LumeoParser::HeaderFieldName)] = json["Header"];
    return json.dump();
}

}  // namespace lumeo
}  // namespace paxhaven
