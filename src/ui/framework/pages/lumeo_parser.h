#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ptr.h"
#include "foundation/logging/log_builder.h"

namespace paxhaven {

class Object;

namespace lumeo {
struct DisplayRulesJsonField;
struct HeaderJsonField;
struct LumeoJson;
struct PageFieldJsonField;
struct UIItemJsonField;

struct Logs {
    static constexpr LogBuilder Instantiation{"Lumeo.Instantiation"};
    static constexpr LogBuilder Parsing{"Lumeo.Parsing"};
    static constexpr LogBuilder Serialization{"Lumeo.Serialization"};
};
}  // namespace lumeo

/// Off 0, error 1, warning 2, info 3, verbose 4.
enum class LumeoLogLevel { Off, Error, Warning, Info, Verbose };

struct WriteLogs {
    /// The category at that level: errors and warnings have their own, the rest write as it is.
    static LogLine WriteLog(const LogBuilder& logs, LumeoLogLevel level);
    static void Instantiation(std::string_view message, LumeoLogLevel level, const Object* context);
};

/// Reads a page's text, section by section or whole. A section reader gives null for a blank text or a missing section,
/// and throws ContentError for a text that is no JSON object or a section that does not fit its record.
class LumeoParser {
public:
    static constexpr std::string_view HeaderFieldName = "generalInformation";
    static constexpr std::string_view DisplayRulesFieldName = "displayRules";
    static constexpr std::string_view PageFieldName = "page";
    static constexpr std::string_view RootFieldName = "root";

    static Ptr<lumeo::HeaderJsonField> ParseHeader(std::string_view json);
    static Ptr<lumeo::DisplayRulesJsonField> ParseDisplayRules(std::string_view json);
    static Ptr<lumeo::PageFieldJsonField> ParsePage(std::string_view json);
    static Ptr<lumeo::UIItemJsonField> ParseRoot(std::string_view json);

    /// The whole document, whose keys are "Header", "DisplayRules", "Page" and "Root" in any case.
    static Ptr<lumeo::LumeoJson> ParseAll(std::string_view json);
    /// ParseAll, with any error logged and given as null.
    static Ptr<lumeo::LumeoJson> TryParseAll(std::string_view json);
};

/// A feature of the page format, and the version that brought it.
class IVersionedFeature {
public:
    virtual ~IVersionedFeature() = default;
    virtual int Version() const = 0;
    virtual std::string_view Name() const = 0;
    virtual bool IsSet(const lumeo::LumeoJson& document) const = 0;
};

/// What this build can show. A page's header carries the lowest version that can show it.
class VersionLibrary {
public:
    static const VersionLibrary& Instance();

    const std::array<const IVersionedFeature*, 4>& Features() const { return _features; }
    int MaxSupportedVersion() const;
    /// Versions of 0 and below count as supported.
    bool IsVersionSupported(int version) const { return version <= MaxSupportedVersion(); }
    /// The name of the first feature of that version; none for the base one.
    std::optional<std::string_view> GetVersionName(int version) const;

private:
    VersionLibrary();

    std::array<const IVersionedFeature*, 4> _features;
};

}  // namespace paxhaven
