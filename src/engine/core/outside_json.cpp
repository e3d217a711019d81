#include "engine/core/outside_json.h"

#include "engine/core/json.h"

namespace paxhaven {

namespace {

constexpr std::size_t kLongestOutsideText = 4 << 20;
constexpr int kDeepestOutsideNesting = 100;

/// Ends the parsing at the first value nested too deeply, before anything deeper is built.
struct TooDeep {};

}  // namespace

Json ParseOutsideJson(std::string_view text, std::string* refusal) {
    const auto refuse = [&](std::string why) {
        if (refusal) *refusal = std::move(why);
        return Json(Json::value_t::discarded);
    };
    if (text.size() > kLongestOutsideText)
        return refuse(fmt::format("the text is longer than {} MB", kLongestOutsideText >> 20));
    try {
        Json json = Json::parse(
            text,
            [](int depth, Json::parse_event_t, Json&) {
                if (depth > kDeepestOutsideNesting) throw TooDeep{};
                return true;
            },
            false);
        return json.is_discarded() ? refuse("the text is not valid JSON") : json;
    } catch (const TooDeep&) {
        return refuse("the text is nested too deeply");
    }
}

}  // namespace paxhaven
