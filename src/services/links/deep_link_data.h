#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace paxhaven {

struct InvalidLinkError final : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

/// "scheme://root?name=value". A link may carry a secret: log only its ToString.
struct ApplicationDeepLinkData {
    std::string DeepLink, UrlScheme, Root;
    /// Still percent-encoded. One without a value is left out.
    std::map<std::string, std::string> Parameters;

    /// Nothing for a blank text. Throws InvalidLinkError for one that is no absolute URI, and std::invalid_argument
    /// when a name is given twice.
    static std::optional<ApplicationDeepLinkData> ParseFromDeepLinkUrl(const std::string& link);

    /// Without the parameters' values.
    std::string ToString() const;

    /// The same link, scheme, root and parameters.
    bool operator==(const ApplicationDeepLinkData&) const = default;
};

}  // namespace paxhaven
