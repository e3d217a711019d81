// Texts with tags, from translations, the remote configuration and the news.

#include "engine/text/rich_text.h"
#include "fuzz.h"

using namespace paxhaven;

namespace {

std::optional<Color> Named(std::string_view name) {
    return name == "accent" ? std::optional(Color(1, 0.5f, 0, 1)) : std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Bytes(data, size);
    const RichText rich = ParseRichText(text, &Named);
    const RichText plain = ParsePlainText(text);
    // Every byte is at most one character.
    if (rich.characters.size() > size || plain.characters.size() > size) std::abort();
    std::ignore = ParseHtmlColor(text);
    return 0;
}
