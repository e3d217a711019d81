/*
 * Parses JSON text under limits and reports each refusal as a discarded value with an optional
 * reason. Outside text passes a length check and then shares the stored-text path, which limits
 * nesting.
 */
#include "engine/core/outside_json.h"

#include "engine/core/json.h"

namespace paxhaven {

namespace {

constexpr std::size_t kLongestOutsideText = 4 << 20;
constexpr int kDeepestOutsideNesting = 100;

/// Ends the parsing at the first value nested too deeply, before anything deeper is built.
struct TooDeep {};

Json Refuse(std::string* refusal, std::string why) {
    if (refusal) *refusal = std::move(why);
    return Json(Json::value_t::discarded);
}

}  // namespace

Json ParseOutsideJson(std::string_view text, std::string* refusal) {
    // Checked before parsing, so an oversized text costs no parsing work; exactly 4,194,304 bytes
    // still passes.
    if (text.size() > kLongestOutsideText)
        return Refuse(refusal, fmt::format("the text is longer than {} MB", kLongestOutsideText >> 20));
    return ParseStoredJson(text, refusal);
}

Json ParseStoredJson(std::string_view text, std::string* refusal) {
    try {
        Json json = Json::parse(
            text,
            [](int depth, Json::parse_event_t, Json&) {
                // A reported depth of 100 passes and 101 throws.
                if (depth > kDeepestOutsideNesting) throw TooDeep{};
                // Keeps every parsed value.
                return true;
            },
            false);
        return json.is_discarded() ? Refuse(refusal, "the text is not valid JSON") : json;
    } catch (const TooDeep&) {
        return Refuse(refusal, "the text is nested too deeply");
    }
}

}  // namespace paxhaven
