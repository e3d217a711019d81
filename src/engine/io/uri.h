#pragma once

#include <string>
#include <string_view>

namespace paxhaven {

/// An absolute URL, of any scheme.
class Uri {
public:
    /// Throws std::invalid_argument for anything else.
    explicit Uri(std::string_view text);

    /// In lower case.
    const std::string& Scheme() const { return _scheme; }
    const std::string& Host() const { return _host; }
    /// Starts with "/". Its percent escapes are kept.
    const std::string& AbsolutePath() const { return _path; }
    /// The canonical form: scheme and host in lower case, no default port, no "." or ".." segment, spaces escaped.
    const std::string& ToString() const { return _text; }

private:
    std::string _scheme;
    std::string _host;
    std::string _path;
    std::string _text;
};

}  // namespace paxhaven
