// What floats over the airport.

#include "play/command.h"
#include "play/target.h"
#include "ui/worlditems/elements/money_bubbles.h"
#include "ui/worlditems/pools/ui_world_item_pooler.h"
#include "ui/worlditems/ui_element_displayer.h"

namespace paxhaven::play {
namespace {

struct Bubble {
    std::string path;
    Rect drawn;
};

/// The pooled elements over the airport that show now, each where its drawn parts lie on the screen. The coins that
/// jump out of a shop for each customer pass behind the rest and are left out.
std::vector<Bubble> ShownBubbles() {
    std::vector<Bubble> bubbles;
    const Ref<UIElementDisplayer>& displayer = UIElementDisplayer::Instance();
    if (!displayer) return bubbles;
    for (const Ref<UIWorldItem>& item : displayer->GetComponentsInChildren<UIWorldItem>()) {
        const SceneObject& element = item->GetSceneObject();
        if (element.GetComponent<UIElementMoneyEarningFeedback>()) continue;
        const auto shows = [](const SceneObject* part) { return part->ActiveSelf() && ShownAt(*part); };
        if (!element.ActiveInHierarchy() || std::ranges::none_of(element.Children(), shows)) continue;
        if (const std::optional<Rect> drawn = UIElementDisplayer::DrawnRect(element))
            bubbles.push_back({element.Path(), *drawn});
    }
    return bubbles;
}

/// The first two that cover each other by more than a pixel each way, as a message.
std::optional<std::string> Overlap(const std::vector<Bubble>& bubbles) {
    for (auto first = bubbles.begin(); first != bubbles.end(); ++first) {
        for (auto second = std::next(first); second != bubbles.end(); ++second) {
            const Vector2 low = glm::max(first->drawn.Min(), second->drawn.Min()),
                          high = glm::min(first->drawn.Max(), second->drawn.Max());
            if (high.x - low.x <= 1 || high.y - low.y <= 1) continue;
            return fmt::format("{} covers {} over {:.0f}x{:.0f} pixels", first->path, second->path, high.x - low.x,
                               high.y - low.y);
        }
    }
    return std::nullopt;
}

void ExpectBubblesApart(Player& player, Arguments& arguments) {
    const TimeSpan span = arguments.Accept("for") ? arguments.Duration() : TimeSpan::Zero();
    std::optional<std::string> overlap = Overlap(ShownBubbles());
    // Frame by frame, as a bubble that rises or a passenger who walks may cover another only for a moment.
    if (!overlap && span > TimeSpan::Zero()) {
        (void)player.RunUntil(
            [&] {
                overlap = Overlap(ShownBubbles());
                return overlap.has_value();
            },
            span);
    }
    if (overlap) throw Failure(*overlap);
}

const Command commands[] = {
    {"expect-bubbles-apart", "[for DURATION]",
     "No two bubbles over the airport cover each other, now or, with for, in any frame for that long",
     ExpectBubblesApart},
};

}  // namespace
}  // namespace paxhaven::play
