#include "engine/io/uri.h"

#include <arpa/inet.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "engine/core/strings.h"

// The URL is read as the transfer library reads the addresses that it is given, so that its canonical form is the
// one that the library would fetch: the storage keys of downloaded images are made from it, and stay those of the
// files already kept. The library itself is loaded only for a first transfer (see web_request.cpp).

namespace paxhaven {

namespace {

constexpr std::size_t kLongestScheme = 40;
constexpr std::size_t kLongestUrl = 8'000'000;
constexpr std::size_t kLongestZone = 15;
constexpr unsigned long kLargestPort = 0xFFFF;

struct KnownScheme {
    std::string_view name;
    int port;
    /// Its login may carry options after a ";".
    bool loginOptions = false;
};

/// The schemes that the transfer library speaks, with their default ports, left out of a canonical URL.
constexpr std::array kKnownSchemes{
    KnownScheme{"dict", 2628},      KnownScheme{"ftp", 21},          KnownScheme{"ftps", 990},
    KnownScheme{"gopher", 70},      KnownScheme{"gophers", 70},      KnownScheme{"http", 80},
    KnownScheme{"https", 443},      KnownScheme{"imap", 143, true},  KnownScheme{"imaps", 993, true},
    KnownScheme{"ldap", 389},       KnownScheme{"ldaps", 636},       KnownScheme{"mqtt", 1883},
    KnownScheme{"pop3", 110, true}, KnownScheme{"pop3s", 995, true}, KnownScheme{"rtmp", 1935},
    KnownScheme{"rtmpe", 1935},     KnownScheme{"rtmps", 443},       KnownScheme{"rtmpt", 80},
    KnownScheme{"rtmpte", 80},      KnownScheme{"rtmpts", 443},      KnownScheme{"rtsp", 554},
    KnownScheme{"scp", 22},         KnownScheme{"sftp", 22},         KnownScheme{"smb", 445},
    KnownScheme{"smbs", 445},       KnownScheme{"smtp", 25, true},   KnownScheme{"smtps", 465, true},
    KnownScheme{"telnet", 23},      KnownScheme{"tftp", 69},
};

const KnownScheme* FindScheme(std::string_view scheme) {
    for (const KnownScheme& known : kKnownSchemes) {
        if (known.name == scheme) return &known;
    }
    return nullptr;
}

[[noreturn]] void Refuse(std::string_view text) {
    throw std::invalid_argument(fmt::format("\"{}\" is not an absolute URL.", text));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsAlphaNumeric(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// "c:", "c|" or "c:/" at the start of a path, a drive of another system.
bool StartsWithDrive(std::string_view text) {
    if (text.size() < 2 || !((text[0] >= 'a' && text[0] <= 'z') || (text[0] >= 'A' && text[0] <= 'Z'))) return false;
    if (text[1] != ':' && text[1] != '|') return false;
    return text.size() == 2 || text[2] == '/' || text[2] == '\\';
}

/// Removes the "." and ".." segments as the library does, which keeps a ".." that would climb above the root out.
std::string RemoveDotSegments(std::string_view input) {
    if (input.size() < 2 || input.find('.') == input.npos) return std::string(input);
    std::string output;
    const auto dropLastSegment = [&] {
        const std::size_t slash = output.rfind('/');
        output.resize(slash == output.npos ? 0 : slash);
    };
    while (!input.empty()) {
        if (input.starts_with("./")) {
            input.remove_prefix(2);
        } else if (input.starts_with("../")) {
            input.remove_prefix(3);
        } else if (input == "." || input == "..") {
            break;
        } else if (input.starts_with("/./")) {
            input.remove_prefix(2);
        } else if (input == "/.") {
            output += '/';
            break;
        } else if (input.starts_with("/../")) {
            input.remove_prefix(3);
            dropLastSegment();
        } else if (input == "/..") {
            dropLastSegment();
            output += '/';
            break;
        } else {
            std::size_t end = input.find('/', 1);
            if (end == input.npos) end = input.size();
            output += input.substr(0, end);
            input.remove_prefix(end);
        }
    }
    return output;
}

/// A host of one to four numbers in decimal, octal or hexadecimal ("127.1", "0x7f000001"), written as four decimal
/// bytes; nothing for a host that is not such an address.
std::optional<std::string> NormalIpv4(const std::string& host) {
    std::array<unsigned long, 4> parts{};
    int count = 0;
    const char* at = host.c_str();
    while (true) {
        if (!IsDigit(*at) || count == 4) return std::nullopt;
        char* end = nullptr;
        errno = 0;
        const unsigned long part = std::strtoul(at, &end, 0);
        if ((part == ULONG_MAX && errno == ERANGE) || part > UINT_MAX) return std::nullopt;
        parts[count++] = part;
        at = end;
        if (*at == '\0') break;
        if (*at != '.') return std::nullopt;
        ++at;
    }
    // The last number fills the bytes that the others leave.
    const unsigned long last = parts[count - 1];
    const unsigned long lastLimit = count == 1 ? UINT_MAX : count == 2 ? 0xFFFFFF : count == 3 ? 0xFFFF : 0xFF;
    if (last > lastLimit) return std::nullopt;
    for (int i = 0; i + 1 < count; ++i) {
        if (parts[i] > 0xFF) return std::nullopt;
    }
    std::array<unsigned long, 4> bytes{};
    for (int i = 0; i + 1 < count; ++i) bytes[i] = parts[i];
    for (int i = 3; i >= count - 1; --i) bytes[i] = (last >> (8 * (3 - i))) & 0xFF;
    return fmt::format("{}.{}.{}.{}", bytes[0], bytes[1], bytes[2], bytes[3]);
}

/// "[...]" with an IPv6 address, in its shorter form where there is one; a zone after "%" or "%25" is checked and
/// left out, as the canonical form has none.
std::optional<std::string> NormalIpv6(std::string_view host) {
    if (host.size() < 4) return std::nullopt;
    const std::string_view inner = host.substr(1, host.size() - 2);
    std::size_t length = inner.find_first_not_of("0123456789abcdefABCDEF:.");
    if (length == inner.npos) {
        length = inner.size();
    } else {
        if (inner[length] != '%') return std::nullopt;
        std::string_view zone = inner.substr(length + 1);
        if (zone.starts_with("25") && zone.size() > 2) zone.remove_prefix(2);
        if (zone.empty() || zone.size() > kLongestZone) return std::nullopt;
    }
    const std::string address(inner.substr(0, length));
    std::array<unsigned char, 16> binary{};
    if (inet_pton(AF_INET6, address.c_str(), binary.data()) != 1) return std::nullopt;
    std::array<char, INET6_ADDRSTRLEN> shorter{};
    if (inet_ntop(AF_INET6, binary.data(), shorter.data(), shorter.size()) &&
        std::string_view(shorter.data()).size() < address.size()) {
        return fmt::format("[{}]", shorter.data());
    }
    return fmt::format("[{}]", address);
}

/// Decodes the escapes of a host name, which must then hold none of the characters that cannot be in one. A "%" may
/// stay, and is escaped again in the canonical form.
std::optional<std::string> DecodeHostName(std::string_view host) {
    std::string name;
    for (std::size_t i = 0; i < host.size(); ++i) {
        if (host[i] == '%' && i + 2 < host.size() && HexValue(host[i + 1]) >= 0 && HexValue(host[i + 2]) >= 0) {
            const auto byte = static_cast<char>(HexValue(host[i + 1]) * 16 + HexValue(host[i + 2]));
            if (static_cast<unsigned char>(byte) < 0x20) return std::nullopt;
            name += byte;
            i += 2;
        } else {
            name += host[i];
        }
    }
    if (name.empty() || name.find_first_of(" \r\n\t/:#?!@{}[]\\$'\"^`*<>=;,+&()") != name.npos) return std::nullopt;
    return name;
}

}  // namespace

Uri::Uri(std::string_view text) {
    const std::string escaped = ReplaceAll(Trim(text), " ", "%20");
    const std::string_view url = escaped;
    if (url.size() > kLongestUrl || url.find('\0') != url.npos) Refuse(text);

    std::size_t schemeLength = 0;
    while (schemeLength < kLongestScheme && schemeLength < url.size() &&
           (IsAlphaNumeric(url[schemeLength]) || url[schemeLength] == '+' || url[schemeLength] == '-' ||
            url[schemeLength] == '.')) {
        ++schemeLength;
    }
    if (schemeLength == 0 || schemeLength == url.size() || url[schemeLength] != ':') Refuse(text);
    _scheme = ToLowerAscii(url.substr(0, schemeLength));
    std::string_view rest = url.substr(schemeLength + 1);

    std::string login;
    std::string port;
    if (_scheme == "file") {
        if (url.size() <= 6) Refuse(text);
        // Only this computer's files: no host, "localhost" or "127.0.0.1".
        if (rest.starts_with("//")) {
            rest.remove_prefix(2);
            if (!rest.starts_with('/') && !StartsWithDrive(rest)) {
                if (!StartsWithIgnoreCase(rest, "localhost/") && !rest.starts_with("127.0.0.1/")) Refuse(text);
                rest.remove_prefix(9);
            }
        }
        if ((rest.starts_with('/') && StartsWithDrive(rest.substr(1))) || StartsWithDrive(rest)) Refuse(text);
    } else {
        std::size_t slashes = 0;
        while (slashes < 4 && slashes < rest.size() && rest[slashes] == '/') ++slashes;
        if (slashes < 1 || slashes > 3) Refuse(text);
        rest.remove_prefix(slashes);
        const std::size_t authorityLength = std::min(rest.find_first_of("/?#"), rest.size());
        if (authorityLength == 0) Refuse(text);
        std::string_view authority = rest.substr(0, authorityLength);
        rest.remove_prefix(authorityLength);

        if (const std::size_t at = authority.find('@'); at != authority.npos) {
            std::string_view user = authority.substr(0, at);
            const KnownScheme* known = FindScheme(_scheme);
            if (!(known && known->loginOptions)) {
                login = user;
            } else {
                // The options go after the password in the canonical form, wherever they were.
                const std::size_t colon = user.find(':');
                const std::size_t semicolon = user.find(';');
                const std::size_t userEnd = std::min(colon, semicolon);
                login = user.substr(0, std::min(userEnd, user.size()));
                if (colon != user.npos) {
                    const std::size_t end = semicolon != user.npos && semicolon > colon ? semicolon : user.size();
                    login += fmt::format(":{}", user.substr(colon + 1, end - colon - 1));
                }
                if (semicolon != user.npos) {
                    const std::size_t end = colon != user.npos && colon > semicolon ? colon : user.size();
                    if (end - semicolon > 1)
                        login += fmt::format(";{}", user.substr(semicolon + 1, end - semicolon - 1));
                }
            }
            login += '@';
            authority.remove_prefix(at + 1);
        }

        std::size_t colon = authority.npos;
        if (authority.starts_with('[')) {
            const std::size_t bracket = authority.find(']');
            if (bracket == authority.npos) Refuse(text);
            if (bracket + 1 < authority.size()) {
                if (authority[bracket + 1] != ':') Refuse(text);
                colon = bracket + 1;
            }
        } else {
            colon = authority.find(':');
        }
        if (colon != authority.npos) {
            const std::string digits(authority.substr(colon + 1));
            authority = authority.substr(0, colon);
            // A colon with no port after it is left out, as browsers do.
            if (!digits.empty()) {
                if (!IsDigit(digits[0])) Refuse(text);
                char* end = nullptr;
                const long number = std::strtol(digits.c_str(), &end, 10);
                if (number < 0 || static_cast<unsigned long>(number) > kLargestPort || *end != '\0') Refuse(text);
                const KnownScheme* known = FindScheme(_scheme);
                if (!known || known->port != number) port = fmt::format(":{}", number);
            }
        }
        if (authority.empty()) Refuse(text);

        const std::string host(authority);
        std::optional<std::string> normal;
        if (host.starts_with('[')) {
            normal = NormalIpv6(host);
        } else {
            normal = NormalIpv4(host);
            if (!normal) normal = DecodeHostName(host);
        }
        if (!normal) Refuse(text);
        _host = ToLowerAscii(*normal);
    }

    std::string_view fragment;
    if (const std::size_t hash = rest.find('#'); hash != rest.npos) {
        fragment = rest.substr(hash);
        rest = rest.substr(0, hash);
        if (fragment.size() == 1) fragment = {};
    }
    std::string_view query;
    if (const std::size_t question = rest.find('?'); question != rest.npos) {
        query = rest.substr(question);
        rest = rest.substr(0, question);
        if (query.size() == 1) query = {};
    }
    // A control character is refused wherever it is, but in a path of one character, which the canonical form
    // replaces by "/".
    const std::size_t pathStart = rest.data() - url.data();
    const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
    if (std::ranges::any_of(url.substr(0, pathStart), control) || std::ranges::any_of(query, control) ||
        std::ranges::any_of(fragment, control) || (rest.size() > 1 && std::ranges::any_of(rest, control))) {
        Refuse(text);
    }
    _path = rest.size() <= 1 ? "/" : RemoveDotSegments(rest);
    if (_scheme == "file") {
        _text = fmt::format("file://{}{}", _path, fragment);
    } else {
        _text = fmt::format("{}://{}{}{}{}{}{}", _scheme, login, ReplaceAll(_host, "%", "%25"), port, _path, query,
                            fragment);
    }
}

}  // namespace paxhaven
