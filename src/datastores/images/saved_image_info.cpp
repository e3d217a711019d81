/*
 * Turns URLs into the keys of the image cache, and stored stamps into times. A key names both a
 * row and a file, so ToStorageKey must keep giving the same result, or existing entries are no
 * longer found.
 */
#include "datastores/images/saved_image_info.h"

#include "datastores/sql/formatting.h"
#include "engine/core/strings.h"
#include "engine/io/encoding.h"
#include "engine/io/uri.h"

namespace paxhaven {

namespace {

constexpr int kTailLength = 16;

/// The length is counted in UTF-16 units, as in the file names of existing caches.
std::string TailOf(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    std::u32string tail;
    int room = kTailLength;
    for (auto character = characters.rbegin(); character != characters.rend() && room > 0; ++character) {
        // An emoji before 15 letters finds one unit left, takes room to -1 and becomes the
        // replacement character, as only half of its pair would fit.
        room -= *character > 0xFFFF ? 2 : 1;
        tail.insert(tail.begin(), room < 0 ? kReplacementCharacter : *character);
    }
    return EncodeUtf8(tail);
}

std::optional<DateTime> UniversalTimeOf(std::string_view stored) {
    const auto date = sql::ToDateTimeFromSql(stored);
    return date ? std::optional(date->ToUniversalTime()) : std::nullopt;
}

}  // namespace

LastLoadingInfo::LastLoadingInfo(std::string key, DateTime lastLoading)
    : LastLoadingInfo(std::move(key), sql::ToSqlString(lastLoading)) {}

std::optional<DateTime> LastLoadingInfo::LastLoading() const {
    return UniversalTimeOf(Stored);
}

LastUpdateInfo::LastUpdateInfo(std::string key, DateTime lastUpdate)
    : LastUpdateInfo(std::move(key), sql::ToSqlString(lastUpdate)) {}

std::optional<DateTime> LastUpdateInfo::LastUpdate() const {
    return UniversalTimeOf(_stored);
}

std::string SavedImageInfo::Name() const {
    const std::string path = Uri(Url).AbsolutePath();
    // The search starts before the last character, so a closing slash is kept: "/a/b.png" gives
    // "b.png" and "/a/b/" gives "b/".
    return path.size() < 2 ? path : path.substr(path.rfind('/', path.size() - 2) + 1);
}

std::string ToStorageKey(std::string_view url) {
    const Uri uri(url);
    std::string path = UnescapeUrl(uri.AbsolutePath());
    // Done after unescaping, so that an escaped slash is replaced too. "/img/cat.png" ends as the
    // hash followed by "_img_cat.png".
    std::ranges::replace_if(path, [](char character) { return character == '/' || character == '\0'; }, '_');
    return fmt::format("{}_{}", StableHash(uri.ToString()), TailOf(TrimStart(path, "_")));
}

std::optional<std::filesystem::path> ImageFileOf(const std::filesystem::path& folder, std::string_view key) {
    if (key.empty() || key.find('\0') != std::string_view::npos) return std::nullopt;
    const std::filesystem::path name(key);
    // A key with a directory part differs from its filename and is refused, but "." and ".." equal
    // theirs and need their own test.
    if (name != name.filename() || name == "." || name == "..") return std::nullopt;
    return folder / name;
}

}  // namespace paxhaven
