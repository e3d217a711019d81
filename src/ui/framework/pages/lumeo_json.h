#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/layout/fitters.h"
#include "ui/framework/localisation/localized_string.h"

// A page is a small screen described by one JSON document, written by an authoring tool and read here: a header, its
// own settings, the rules of when it may show, and a tree of items. Keys inside a section are read in any case.

namespace paxhaven {

// The page package's records have plain names of their own, which the rest of the game uses for other things.
namespace lumeo {

/// Null for a text that is null, empty or only white space; else the text.
namespace SerializationUtils {
std::optional<std::string> NullIfEmpty(const std::optional<std::string>& text);
}

struct HeaderJsonField {
    REFLECTED(HeaderJsonField);

    std::optional<std::string> Id;
    /// A consumer shows only pages of its own type.
    std::optional<std::string> Type;
    /// The lowest format version that can show the page.
    int JsonVersion = 0;

    void SetType(std::optional<std::string> type) { Type = std::move(type); }
    void SetJsonVersion(int version) { JsonVersion = version; }
};

struct PageFieldJsonField {
    REFLECTED(PageFieldJsonField);

    /// Seconds, when pages are shown one after another under a progress gauge.
    float Duration = 0;
    std::optional<std::string> GroupId;
    bool ForceHideGauge = false;

    void SetDuration(float seconds) { Duration = seconds; }
    void SetForceHideGauge(bool hide) { ForceHideGauge = hide; }
    void SetGroupId(const std::optional<std::string>& id) { GroupId = SerializationUtils::NullIfEmpty(id); }
};

template <class T>
struct MinMax {
    REFLECTED(MinMax) REFLECT_HERE(Min, Max);

    T Min{};
    T Max{};

    void EditMin(T value) { Min = std::move(value); }
    void EditMax(T value) { Max = std::move(value); }
};

/// The window in which a page may show. An unreadable bound counts as open.
struct Period {
    REFLECTED(Period);

    std::optional<std::string> StartingDate, ExpirationDate;

    void EditStart(const std::optional<std::string>& text) { StartingDate = SerializationUtils::NullIfEmpty(text); }
    void EditExpiration(const std::optional<std::string>& text) {
        ExpirationDate = SerializationUtils::NullIfEmpty(text);
    }
    /// In UTC; a text without a zone is UTC already.
    std::optional<DateTime> GetStartingDateTime() const;
    std::optional<DateTime> GetExpirationDateTime() const;
};

struct Segments {
    REFLECTED(Segments);

    std::vector<std::string> Included, Excluded;

    /// A blank id is ignored; an id already there is added again.
    void AddIncluded(const std::string& id);
    void AddExcluded(const std::string& id);
    void RemoveIncluded(const std::string& id);
    void RemoveExcluded(const std::string& id);
};

/// The offers that must, or must not, be on sale for a page to show.
struct ShopOffer {
    REFLECTED(ShopOffer);

    std::vector<std::string> ShopOfferIdsRequired, ShopOfferIdsExcluded;

    /// Replace the list, leaving out blank ids and repeats.
    void SetRequired(const std::vector<std::string>& ids);
    void SetExcluded(const std::vector<std::string>& ids);
};

struct TarmaciaConstants {
    /// The payload key that names the airport a page is meant for.
    static constexpr std::string_view AirportId = "airportId";
};

/// When a page may show and how it ranks among the others. The consumers judge them.
struct DisplayRulesJsonField {
    REFLECTED(DisplayRulesJsonField);

    /// It stays on offer after it has been seen, its views counted, instead of being retired.
    bool Persistent = false;
    std::optional<int> MaxViewCount;
    /// Higher comes first.
    int Priority = 0;
    /// Empty when the document leaves it out; none when it holds null, which some consumers read as "for nobody".
    std::optional<OrderedMap<std::string, std::string>> Payload = OrderedMap<std::string, std::string>();
    Ptr<MinMax<std::optional<int>>> PlayerLevel = Make<MinMax<std::optional<int>>>();
    Ptr<MinMax<std::optional<std::string>>> AppVersion = Make<MinMax<std::optional<std::string>>>();
    Ptr<struct Period> Period = Make<struct Period>();
    Ptr<struct Segments> Segments = Make<struct Segments>();
    Ptr<struct ShopOffer> ShopOffer = Make<struct ShopOffer>();

    void SetPayloadItem(const std::string& key, std::string value) {
        if (!Payload) Payload.emplace();
        (*Payload)[key] = std::move(value);
    }
    void SetPersistent(bool persistent) { Persistent = persistent; }
    void SetMaxViewCount(std::optional<int> count) { MaxViewCount = count; }
    void SetPriority(int priority) { Priority = priority; }
};

ENUM(UIItemTypeJsonField, TextBox, Image, Button, Empty);
ENUM(ActionType, None, Url, DeepLinking, DeepLinkingComplete);
/// How an image covers its rectangle.
ENUM(ImageDrawType, Simple, Sliced, Tiled, Filled);

struct Position {
    REFLECTED(Position);

    float X = 0, Y = 0;

    /// Axis 0 is X and 1 is Y; any other is ignored.
    void Edit(int axis, float value);
    Vector2 ToVector() const { return {X, Y}; }
};

struct Size {
    REFLECTED(Size);

    float Width = 0, Height = 0;

    void Edit(int axis, float value);
    Vector2 ToVector() const { return {Width, Height}; }
};

/// Four edges of an item's anchor rectangle, in fractions of its parent. Its JSON form is its own (see Codec).
struct Anchors {
    static constexpr float kUnset = -std::numeric_limits<float>::infinity();

    /// The single values of the oldest documents; never read back.
    float Horizontal = kUnset, Vertical = kUnset;
    float XMin = kUnset, XMax = kUnset, YMin = kUnset, YMax = kUnset;

    Vector2 HorizontalAnchor() const { return {XMin, XMax}; }
    Vector2 VerticalAnchor() const { return {YMin, YMax}; }
    /// Axis 0 is the minimum and 1 the maximum.
    void EditHorizontal(int axis, float value);
    void EditVertical(int axis, float value);
};

}  // namespace lumeo

/// The four edges when all four are there; else both single values, each clamped to 0..1, for both of its edges;
/// else zeros. Written as the four edges and then the single values, which repeat the minimums.
template <>
struct Codec<lumeo::Anchors> {
    static constexpr ValueKind kKind = ValueKind::Other;
    static void Read(lumeo::Anchors& value, const Json& json, ReadContext& context);
    static void Write(const lumeo::Anchors& value, Json& json, const JsonOptions& options);
};

namespace lumeo {

struct TransformJsonField {
    REFLECTED(TransformJsonField);

    std::optional<Position> LocalPosition;
    std::optional<Anchors> LocalAnchors;
    std::optional<Position> Pivot;
    std::optional<Size> SizeDelta;
};

struct Translation {
    REFLECTED(Translation);

    /// As the localisation spells it; taken from Language when missing.
    std::optional<std::string> LanguageCode;
    std::optional<std::string> Text;
    /// The language's name, the oldest documents' way; kept lower-case.
    std::optional<std::string> Language;

    void EditText(const std::optional<std::string>& text) { Text = SerializationUtils::NullIfEmpty(text); }
    void OnFieldsRead();
};

struct TextJsonField {
    REFLECTED(TextJsonField);

    static constexpr int kCentre = 2, kMiddle = 512;

    std::vector<Ptr<Translation>> Translations;
    /// Carried, not shown.
    std::optional<std::string> Color;
    /// The text component's flags: left 1, centre 2, right 4, justified 8, flush 16, geometry centre 32.
    int HorizontalAlignment = kCentre;
    /// Top 256, middle 512, bottom 1024, baseline 2048, geometry 4096, cap line 8192.
    int VerticalAlignment = kMiddle;

    int SafeHorizontalAlignment() const { return HorizontalAlignment < 1 ? kCentre : HorizontalAlignment; }
    int SafeVerticalAlignment() const { return VerticalAlignment < 1 ? kMiddle : VerticalAlignment; }
    void EditHorizontalAlignment(int value) { HorizontalAlignment = value; }
    void EditVerticalAlignment(int value) { VerticalAlignment = value; }

    /// The first one for that code, in any case. Null when there is none and none is to be made.
    Ptr<Translation> GetTranslationFromLanguageCode(const std::string& code, bool createIfNotExists);
    /// By the language's name, made when missing. The code form replaces it.
    Ptr<Translation> GetTranslation(const std::string& language);
    /// The current language's text when it has one; else the first enabled language's, else the first there is.
    LocalizedString ToLocalizedString() const;
};

struct Border {
    REFLECTED(Border);

    float W = 0, X = 0, Y = 0, Z = 0;

    /// Axes 0 to 3 are W to Z; any other is ignored.
    void Edit(int axis, float value);
    Vector4 ToVector() const { return {W, X, Y, Z}; }
};

struct ImageJsonField {
    REFLECTED(ImageJsonField);

    /// An HTML colour; without one the template's stays.
    std::optional<std::string> Color;
    std::optional<std::string> Url;
    bool PreserveAspect = false;
    ImageDrawType Type = ImageDrawType::Simple;
    paxhaven::AspectMode AspectMode = paxhaven::AspectMode::None;
    Ptr<struct Border> Border = Make<struct Border>();

    void EditColor(std::optional<std::string> color) { Color = std::move(color); }
    void EditType(ImageDrawType type) { Type = type; }
    void EditAspectMode(paxhaven::AspectMode mode) { AspectMode = mode; }
    void EditUrl(const std::optional<std::string>& url) { Url = SerializationUtils::NullIfEmpty(url); }
};

struct ActionJsonField {
    REFLECTED(ActionJsonField);

    ActionType Type = ActionType::None;
    std::optional<std::string> Url;
    std::optional<std::string> Deeplink;
    /// Whether the page closes too.
    bool Close = false;

    /// Either a link or an address: setting one clears the other.
    void EditUrl(const std::optional<std::string>& url);
    void EditDeeplink(const std::optional<std::string>& link);
    void EditType(ActionType type) { Type = type; }
    void EditClose(bool close) { Close = close; }
};

/// One node of a page's tree.
struct UIItemJsonField {
    REFLECTED(UIItemJsonField);

    /// A new GUID when it is blank.
    std::optional<std::string> Id;
    /// The name of the object made for it.
    std::optional<std::string> Name;
    UIItemTypeJsonField Type = UIItemTypeJsonField::TextBox;
    /// Without one, the template's placement stays.
    Ptr<TransformJsonField> Transform;
    /// Needed by text boxes and buttons.
    Ptr<TextJsonField> Text;
    Ptr<ImageJsonField> Image;
    Ptr<ActionJsonField> Action;
    std::vector<Ptr<UIItemJsonField>> Children;
    /// Null for the root. Not written.
    UIItemJsonField* Parent = nullptr;

    void EditName(std::optional<std::string> name) { Name = std::move(name); }
    void SetParent(UIItemJsonField* parent) { Parent = parent; }
    /// Every image address of this item and those below it, once each, depth first.
    std::vector<std::string> GetImagePathsInChildren() const;
    void OnFieldsRead();

private:
    void CollectImagePaths(std::vector<std::string>& paths, std::unordered_set<std::string>& seen) const;
};

/// A whole page.
struct LumeoJson {
    REFLECTED(LumeoJson);

    Ptr<HeaderJsonField> Header = Make<HeaderJsonField>();
    Ptr<DisplayRulesJsonField> DisplayRules;
    Ptr<PageFieldJsonField> Page;
    Ptr<UIItemJsonField> Root;
    /// Keeps builds that predate the whole-document form from reading one.
    std::string ToBeDeleted = "This prevents retro compatibility!";

    const Ptr<HeaderJsonField>& GeneralInformation() const { return Header; }
    /// Stamps the lowest version that can show the features the page uses.
    void SetMinVersion();
    /// Stamps the version, then writes the header under both its keys.
    std::string Write();
    void OnFieldsRead();
};

}  // namespace lumeo
}  // namespace paxhaven
