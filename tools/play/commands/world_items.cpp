// What floats over the airport.

#include <functional>
#include <set>
#include <string>

#include "airport/buildables/buildable.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/drawing/shown_graphics.h"
#include "engine/ui/graphics/graphic.h"
#include "play/command.h"
#include "play/target.h"
#include "ui/worlditems/elements/aircraft_elements.h"
#include "ui/worlditems/elements/builder_elements.h"
#include "ui/worlditems/elements/floating_element.h"
#include "ui/worlditems/elements/money_bubbles.h"
#include "ui/worlditems/pools/ui_world_item_pooler.h"
#include "ui/worlditems/ui_element_displayer.h"

namespace paxhaven::play {
namespace {

struct Bubble {
    const SceneObject* element;
    std::string path;
    Rect drawn;
    /// The building that it speaks for, if any.
    Ref<Buildable> building;
};

/// How far apart two rectangles are on the screen, along the axis where they are furthest; 0 when they meet.
float Distance(const Rect& a, const Rect& b) {
    const Vector2 gap = glm::max(glm::max(a.Min() - b.Max(), b.Min() - a.Max()), Vector2(0));
    return std::max(gap.x, gap.y);
}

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
        const Ref<BuildableElement> ofBuilding = element.GetComponent<BuildableElement>();
        if (const std::optional<Rect> drawn = UIElementDisplayer::DrawnRect(element))
            bubbles.push_back(
                {&element, element.Path(), *drawn, ofBuilding ? ofBuilding->AssociatedBuildable() : nullptr});
    }
    return bubbles;
}

/// The first two that cover each other by more than a pixel each way, or that come within `by` pixels of each other,
/// as a message.
std::optional<std::string> Overlap(const std::vector<Bubble>& bubbles, float by = 0) {
    for (auto first = bubbles.begin(); first != bubbles.end(); ++first) {
        for (auto second = std::next(first); second != bubbles.end(); ++second) {
            const Vector2 low = glm::max(first->drawn.Min(), second->drawn.Min()),
                          high = glm::min(first->drawn.Max(), second->drawn.Max());
            if (high.x - low.x > 1 && high.y - low.y > 1)
                return fmt::format("{} covers {} over {:.0f}x{:.0f} pixels", first->path, second->path, high.x - low.x,
                                   high.y - low.y);
            if (const float away = Distance(first->drawn, second->drawn); away < by)
                return fmt::format("{} stands {:.0f} pixels from {}, less than {:.0f}", first->path, away, second->path,
                                   by);
        }
    }
    return std::nullopt;
}

/// A graphic of the interface as it is drawn now: where on the screen, after how many others.
struct Drawn {
    const Graphic* graphic;
    Rect area;
    int order;
    /// 1 where nothing shows through it.
    float alpha;
};

/// What the interface draws now, from the back to the front, leaving out what is wholly clear or clipped away.
std::vector<Drawn> DrawnGraphics() {
    ShownGraphics shown;
    shown.GatherOverlay();
    std::vector<Drawn> drawn;
    for (const ShownGraphic& graphic : shown.List()) {
        const float alpha = graphic.alpha * graphic.graphic->GetColor().a;
        if (alpha <= 0) continue;
        const Rect area = graphic.graphic->GetRectTransform().WorldRect();
        const Vector2 low = glm::max(area.Min(), graphic.clip.Min()), high = glm::min(area.Max(), graphic.clip.Max());
        if (high.x <= low.x || high.y <= low.y) continue;
        drawn.push_back({graphic.graphic, Rect::FromMinMax(low, high), static_cast<int>(drawn.size()), alpha});
    }
    return drawn;
}

/// Whether two parts of the screen share more than a pixel each way.
bool Meet(const Rect& a, const Rect& b) {
    const Vector2 low = glm::max(a.Min(), b.Min()), high = glm::min(a.Max(), b.Max());
    return high.x - low.x > 1 && high.y - low.y > 1;
}

/// The first graphic of the first object that is drawn over one of the second where they meet, as a message; `met`
/// tells whether any of them meet at all.
std::optional<std::string> DrawnOver(const std::vector<Drawn>& drawn, const SceneObject& back,
                                     const std::function<bool(const SceneObject&)>& isFront, bool& met) {
    for (const Drawn& behind : drawn) {
        if (!behind.graphic->GetSceneObject().IsChildOf(back)) continue;
        for (const Drawn& front : drawn) {
            if (!isFront(front.graphic->GetSceneObject()) || !Meet(behind.area, front.area)) continue;
            met = true;
            if (front.order < behind.order)
                return fmt::format("{} is drawn over {}", behind.graphic->GetSceneObject().Path(),
                                   front.graphic->GetSceneObject().Path());
        }
    }
    return std::nullopt;
}

/// The first bubble over the airport drawn over a part of the interface, as a message.
std::optional<std::string> BubbleOverInterface(bool& met) {
    const Ref<UIElementDisplayer>& displayer = UIElementDisplayer::Instance();
    if (!displayer) return std::nullopt;
    const SceneObject& airport = displayer->GetSceneObject();
    const auto isInterface = [&](const SceneObject& object) { return !object.IsChildOf(airport); };
    const std::vector<Drawn> drawn = DrawnGraphics();
    for (const Bubble& bubble : ShownBubbles())
        if (std::optional<std::string> over = DrawnOver(drawn, *bubble.element, isInterface, met)) return over;
    return std::nullopt;
}

void ExpectBubblesUnder(Player& player, Arguments& arguments) {
    const TimeSpan span = arguments.Accept("for") ? arguments.Duration() : TimeSpan::Zero();
    bool met = false;
    std::optional<std::string> over = BubbleOverInterface(met);
    if (!over && span > TimeSpan::Zero()) {
        (void)player.RunUntil(
            [&] {
                over = BubbleOverInterface(met);
                return over.has_value();
            },
            span);
    }
    if (over) throw Failure(*over);
    if (!met) throw Failure("no bubble over the airport met the interface");
}

/// The first bubble over the airport that a graphic of the interface, drawn over it, covers in part, as a message: it
/// peeks out half hidden, as a works' timer from under a window's tabs. A veil over all of it leaves it whole in sight,
/// and a window's panel over all of it hides it whole. With `within`, only the interface under that object counts.
std::optional<std::string> BubbleHalfHidden(const SceneObject* within = nullptr) {
    const Ref<UIElementDisplayer>& displayer = UIElementDisplayer::Instance();
    if (!displayer) return std::nullopt;
    const SceneObject& airport = displayer->GetSceneObject();
    const std::vector<Drawn> drawn = DrawnGraphics();
    for (const Bubble& bubble : ShownBubbles()) {
        int first = -1;  // The first graphic of it that is drawn.
        for (const Drawn& behind : drawn) {
            if (behind.graphic->GetSceneObject().IsChildOf(*bubble.element)) {
                first = behind.order;
                break;
            }
        }
        if (first < 0) continue;
        const Drawn* part = nullptr;
        bool whole = false;
        for (const Drawn& front : drawn) {
            if (front.order < first || front.graphic->GetSceneObject().IsChildOf(airport) ||
                (within && !front.graphic->GetSceneObject().IsChildOf(*within)) || !Meet(bubble.drawn, front.area))
                continue;
            const bool over = front.area.x <= bubble.drawn.x && front.area.y <= bubble.drawn.y &&
                              front.area.Max().x >= bubble.drawn.Max().x && front.area.Max().y >= bubble.drawn.Max().y;
            // A veil over all of it leaves it in sight, a panel hides it whole.
            if (over) {
                whole |= front.alpha >= 1;
            } else if (!part) {
                part = &front;
            }
        }
        if (part && !whole)
            return fmt::format("{}, at {:.0f},{:.0f}, shows half hidden under {}", bubble.path, bubble.drawn.Center().x,
                               Screen::Size().y - bubble.drawn.Center().y, part->graphic->GetSceneObject().Path());
    }
    return std::nullopt;
}

void ExpectBubblesWhole(Player& player, Arguments& arguments) {
    std::optional<Target> under;
    if (arguments.Accept("under")) under.emplace(arguments);
    const TimeSpan span = arguments.Accept("for") ? arguments.Duration() : TimeSpan::Zero();
    const Ref<SceneObject> within = under ? under->Object() : Ref<SceneObject>();
    std::optional<std::string> hidden = BubbleHalfHidden(within.Get());
    if (!hidden && span > TimeSpan::Zero()) {
        (void)player.RunUntil(
            [&] {
                hidden = BubbleHalfHidden(within.Get());
                return hidden.has_value();
            },
            span);
    }
    if (hidden) throw Failure(*hidden);
}

void ExpectDrawnUnder(Player&, Arguments& arguments) {
    const Target back(arguments);
    arguments.Accept("by");
    const Target front(arguments);
    const Ref<SceneObject> backObject = back.Object(), frontObject = front.Object();
    bool met = false;
    const auto isFront = [&](const SceneObject& object) { return object.IsChildOf(frontObject); };
    if (const std::optional<std::string> over = DrawnOver(DrawnGraphics(), *backObject, isFront, met))
        throw Failure(*over);
    if (!met) throw Failure(fmt::format("{} and {} do not meet on the screen", back.Name(), front.Name()));
}

void ExpectBubblesApart(Player& player, Arguments& arguments) {
    const float by = arguments.Accept("by") ? static_cast<float>(arguments.Number()) : 0;
    const TimeSpan span = arguments.Accept("for") ? arguments.Duration() : TimeSpan::Zero();
    std::optional<std::string> overlap = Overlap(ShownBubbles(), by);
    // Frame by frame, as a bubble that rises or a passenger who walks may cover another only for a moment.
    if (!overlap && span > TimeSpan::Zero()) {
        (void)player.RunUntil(
            [&] {
                overlap = Overlap(ShownBubbles(), by);
                return overlap.has_value();
            },
            span);
    }
    if (overlap) throw Failure(*overlap);
}

void ExpectBubblesByTheirBuildings(Player&, Arguments& arguments) {
    // A tick or a timer rests a little above its building, or on it where it makes way for another's; one that steps
    // clear of a placement's buttons may be given a little more.
    const float kNear = arguments.Empty() ? 48 : static_cast<float>(arguments.Number());
    const std::vector<Bubble> bubbles = ShownBubbles();
    for (const Bubble& bubble : bubbles) {
        if (!bubble.building) continue;
        const Rect own = UIElementDisplayer::ScreenBoxOf(*bubble.building);
        if (const float away = Distance(bubble.drawn, own); away > kNear)
            throw Failure(fmt::format("{} stands {:.0f} pixels from its {}", bubble.path, away,
                                      bubble.building->GetSceneObject().Name()));
        // Its middle over another building, and not over its own, it is read as that one's.
        const Vector2 middle = bubble.drawn.Center();
        if (own.Contains(middle)) continue;
        for (const Bubble& other : bubbles) {
            if (!other.building || other.building == bubble.building) continue;
            const Rect box = UIElementDisplayer::ScreenBoxOf(*other.building);
            if (box.Contains(middle))
                throw Failure(
                    fmt::format("{} of a {}, its middle at {:.0f},{:.0f}, stands over a {} at {:.0f},{:.0f} "
                                "to {:.0f},{:.0f}, whose bubble is {}; its own is at {:.0f},{:.0f} to "
                                "{:.0f},{:.0f}",
                                bubble.path, bubble.building->GetSceneObject().Name(), middle.x,
                                Screen::Size().y - middle.y, other.building->GetSceneObject().Name(), box.x,
                                Screen::Size().y - box.Max().y, box.Max().x, Screen::Size().y - box.y, other.path,
                                own.x, Screen::Size().y - own.Max().y, own.Max().x, Screen::Size().y - own.y));
        }
    }
}

/// A bubble of a building as it stood when marked: how far from its building's point on the screen, in pixels.
struct MarkedBubble {
    Ref<Buildable> building;
    std::string path;
    Vector2 fromPoint;
};

std::vector<MarkedBubble>& MarkedBubbles() {
    static std::vector<MarkedBubble> marked;
    return marked;
}

/// Each bubble of a building that shows, with where it stands from its building's point; its bounce is left out.
std::vector<MarkedBubble> BubblesFromTheirPoints() {
    std::vector<MarkedBubble> found;
    for (const Bubble& bubble : ShownBubbles()) {
        const Ref<FloatingElement> element = bubble.element->GetComponent<FloatingElement>();
        const std::optional<Vector2> point = element ? element->Anchor() : std::nullopt;
        if (bubble.building && point)
            found.push_back(
                {bubble.building, bubble.path, Vector2(bubble.element->GetTransform().Position()) - *point});
    }
    return found;
}

void MarkBubbles(Player&, Arguments&) {
    MarkedBubbles() = BubblesFromTheirPoints();
    if (MarkedBubbles().empty()) throw Failure("no bubble of a building shows");
}

/// The first marked bubble that stands elsewhere from its building now, as a message; one that has gone is not looked
/// for, as a shop's button once its takings are collected, but one of them at least must show.
std::optional<std::string> BubbleMoved() {
    const std::vector<MarkedBubble> now = BubblesFromTheirPoints();
    bool found = false;
    for (const MarkedBubble& then : MarkedBubbles()) {
        const auto same = std::ranges::find_if(now, [&](const MarkedBubble& bubble) {
            return bubble.building == then.building && bubble.path == then.path;
        });
        if (same == now.end()) continue;
        found = true;
        if (const Vector2 moved = same->fromPoint - then.fromPoint; glm::length(moved) > 1)
            return fmt::format("{} of a {} moved by {:.0f},{:.0f} pixels, right and down, from where it stood",
                               then.path, then.building->GetSceneObject().Name(), moved.x, -moved.y);
    }
    if (!found) return "none of the marked bubbles shows";
    return std::nullopt;
}

void ExpectBubblesUnmoved(Player& player, Arguments& arguments) {
    const TimeSpan span = arguments.Accept("for") ? arguments.Duration() : TimeSpan::Zero();
    std::optional<std::string> moved = BubbleMoved();
    if (!moved && span > TimeSpan::Zero()) {
        (void)player.RunUntil(
            [&] {
                moved = BubbleMoved();
                return moved.has_value();
            },
            span);
    }
    if (moved) throw Failure(*moved);
}

void ExpectClearOfBuildings(Player&, Arguments& arguments) {
    const Target target(arguments);
    // With `of`, only the buildings of those kinds count, as the very ones that a panel speaks of.
    std::set<std::string, std::less<>> kinds;
    if (arguments.Accept("of")) do
            kinds.insert(arguments.Text());
        while (!arguments.Empty());
    const Ref<SceneObject> object = target.Object();
    const std::optional<Rect> drawn = UIElementDisplayer::DrawnRect(*object);
    if (!drawn) throw Failure(fmt::format("nothing of {} is drawn", target.Name()));
    // The building that it speaks for lies under it by right.
    Ref<Buildable> own;
    for (const SceneObject* at = object.Get(); at && !own; at = at->Parent())
        if (const Ref<BuildableElement> element = at->GetComponent<BuildableElement>())
            own = element->AssociatedBuildable();
    for (const Ref<Buildable>& building : FindObjectsOfType<Buildable>()) {
        if (building == own || (!kinds.empty() && !kinds.contains(building->BuildableId()))) continue;
        for (const Vector2& span : UIElementDisplayer::ScreenSpansOf(*building, drawn->x, drawn->Max().x)) {
            const float over = std::min(span.y, drawn->Max().y) - std::max(span.x, drawn->y);
            if (over > 1)
                throw Failure(
                    fmt::format("{} lies {:.0f} pixels down over the model of {}, from {:.0f} to {:.0f} "
                                "from the top",
                                target.Name(), over, building->GetSceneObject().Name(),
                                Screen::Size().y - drawn->Max().y, Screen::Size().y - drawn->y));
        }
    }
}

/// What is being placed and its buttons, as drawn on the screen.
struct Placement {
    Ref<Buildable> placed;
    Ref<UIElementBuildableInteractiveMenu> menu;
    Rect buttons;
    Rect box;
};

/// Fails when nothing is placed or its buttons do not show.
Placement ShownPlacement() {
    const Ref<UIElementDisplayer>& displayer = UIElementDisplayer::Instance();
    Ref<Buildable> placed = displayer ? displayer->PlacedBuildable() : nullptr;
    if (!placed) throw Failure("nothing is being placed");
    auto menu = displayer->GetComponentInChildren<UIElementBuildableInteractiveMenu>();
    const std::optional<Rect> buttons = menu ? UIElementDisplayer::DrawnRect(menu->GetSceneObject()) : std::nullopt;
    if (!buttons) throw Failure("the placement's buttons do not show");
    const Rect box = UIElementDisplayer::ScreenBoxOf(*placed);
    return {std::move(placed), std::move(menu), *buttons, box};
}

void ExpectPlacementControlsNear(Player&, Arguments& arguments) {
    const float most = arguments.Empty() ? 32 : static_cast<float>(arguments.Number());
    const auto [placed, menu, buttons, box] = ShownPlacement();
    // Upwards on the screen, from the middle of the top of what is placed to the lowest of its buttons; or, where they
    // stand under it, downwards from the bottom of what is placed to the highest of them.
    const bool under = buttons.Max().y <= box.y;
    // Under it, they are taken for those of the building in front: only the HUD's top bar over the room above it
    // may send them there.
    const float top = UIElementDisplayer::ScreenTopOf(*placed).y;
    if (under && top + buttons.height + most <= UIElementDisplayer::Instance()->ScreenLeftByHud().Max().y)
        throw Failure(fmt::format("the buttons stand under what is placed, though there is room for them over it"));
    float away = under ? box.y - buttons.Max().y : buttons.y - top;
    if (!under) {
        // Over it, each button stands clear of what of the model is drawn under it, as the far edge of a deep roof.
        std::optional<float> nearest;
        for (const SceneObject* button : menu->GetSceneObject().Children()) {
            const Ref<RectTransform> rect = button->GetComponent<RectTransform>();
            if (!button->ActiveSelf() || !rect) continue;
            const Rect drawn = rect->WorldRect();
            const std::optional<float> model = UIElementDisplayer::ScreenTopBetween(*placed, drawn.x, drawn.Max().x);
            if (!model) continue;
            if (*model > drawn.y)
                throw Failure(
                    fmt::format("{} comes {:.0f} pixels down over what is placed", button->Name(), *model - drawn.y));
            nearest = std::min(nearest.value_or(drawn.y - *model), drawn.y - *model);
        }
        if (nearest) away = *nearest;
    }
    if (away < 0) throw Failure(fmt::format("the buttons come {:.0f} pixels down over what is placed", -away));
    if (away > most)
        throw Failure(fmt::format("the buttons stand {:.0f} pixels {} what is placed, more than {:.0f}", away,
                                  under ? "under" : "above", most));
    // Against them, a bubble crowds them and is read as a part of them: each keeps a clear gap from them.
    constexpr float kClear = 32;
    for (const Bubble& bubble : ShownBubbles()) {
        if (bubble.drawn.Overlaps(buttons) || bubble.drawn.Overlaps(box))
            throw Failure(fmt::format("{} shows over what is placed or its buttons", bubble.path));
        if (const float gap = Distance(bubble.drawn, buttons); gap < kClear)
            throw Failure(
                fmt::format("{} stands {:.0f} pixels from the buttons, less than {:.0f}", bubble.path, gap, kClear));
    }
}

void ExpectDelayLabels(Player&, Arguments& arguments) {
    const int shown = arguments.Integer();
    const int unseen = arguments.Accept("hidden") ? arguments.Integer() : 0;
    const Ref<UIElementDisplayer>& displayer = UIElementDisplayer::Instance();
    if (!displayer) throw Failure("there is no airport");
    const Rect view = displayer->ScreenLeftByHud();
    const auto where = [](Vector2 point) { return fmt::format("{:.0f},{:.0f}", point.x, Screen::Size().y - point.y); };
    int drawnCount = 0, unseenCount = 0;
    for (const Ref<UIScreenAircraftDelay>& label : displayer->GetComponentsInChildren<UIScreenAircraftDelay>()) {
        const SceneObject& element = label->GetSceneObject();
        const std::optional<Vector2> aircraft = label->Anchor();
        if (!element.ActiveInHierarchy() || !label->IsVisible() || !aircraft) continue;
        const auto shows = [](const SceneObject* part) { return part->ActiveSelf() && ShownAt(*part); };
        const std::optional<Rect> drawn = UIElementDisplayer::DrawnRect(element);
        const bool inView = view.Contains(*aircraft);
        if (!drawn || std::ranges::none_of(element.Children(), shows)) {
            if (inView)
                throw Failure(
                    fmt::format("{} is not drawn, its aircraft in view at {}", element.Path(), where(*aircraft)));
            ++unseenCount;
            continue;
        }
        if (!inView)
            throw Failure(fmt::format("{} shows at {} while its aircraft, at {}, is under the HUD or off the screen",
                                      element.Path(), where(drawn->Center()), where(*aircraft)));
        // A sign stands a little above its aircraft's point, as a bubble over its building.
        constexpr float kNear = 48;
        if (const float away = Distance(*drawn, Rect::FromMinMax(*aircraft, *aircraft)); away > kNear)
            throw Failure(
                fmt::format("{} stands {:.0f} pixels from its aircraft at {}", element.Path(), away, where(*aircraft)));
        ++drawnCount;
    }
    if (drawnCount != shown || unseenCount != unseen)
        throw Failure(fmt::format("{} delays show and {} are hidden", drawnCount, unseenCount));
}

const Command commands[] = {
    {"expect-delay-labels", "SHOWN [hidden N]",
     "That many aircraft's delays show, each over its aircraft, which lies in the view that the HUD leaves; with "
     "hidden, that many more are not drawn while their aircraft is under the HUD or off the screen",
     ExpectDelayLabels},
    {"expect-clear-of-buildings", "TARGET [of ID...]",
     "No model of a building, or with of of one of those kinds, is drawn under it, but that of the building it "
     "speaks for",
     ExpectClearOfBuildings},
    {"expect-bubbles-by-their-buildings", "[PIXELS]",
     "Each bubble of a building stands near it, within that many pixels (48), its middle over no other building "
     "that has a bubble",
     ExpectBubblesByTheirBuildings},
    {"mark-bubbles", "", "Notes where each bubble of a building stands from its building's point on the screen",
     MarkBubbles},
    {"expect-bubbles-unmoved", "[for DURATION]",
     "Each marked bubble of a building that still shows stands where it did from its building's point, within a "
     "pixel and leaving out its bounce, now or, with for, in any frame for that long; one of them at least shows",
     ExpectBubblesUnmoved},
    {"expect-placement-controls-near", "[PIXELS]",
     "The buttons of a placement stand above what is placed, each clear of what of its model is drawn under it and "
     "the nearest at most that far above it (32), or as far under it where the HUD's top bar leaves them no room over "
     "it; no bubble shows over either, nor within 32 pixels of the buttons",
     ExpectPlacementControlsNear},
    {"expect-bubbles-apart", "[by PIXELS] [for DURATION]",
     "No two bubbles over the airport cover each other, nor come within that many pixels of each other, now or, with "
     "for, in any frame for that long",
     ExpectBubblesApart},
    {"expect-bubbles-whole", "[under TARGET] [for DURATION]",
     "No bubble over the airport shows with a part of the interface drawn over some of it, as under a window's tabs, "
     "or, with under, a part of that target, as the open time skip's list; now or, with for, in any frame for that "
     "long",
     ExpectBubblesWhole},
    {"expect-bubbles-under", "[for DURATION]",
     "Every bubble over the airport is drawn behind the interface where they meet, now or, with for, in any frame for "
     "that long; one at least meets it",
     ExpectBubblesUnder},
    {"expect-drawn-under", "TARGET by TARGET",
     "Wherever they meet on the screen, the second is drawn over the first, as a popup's dimming over the HUD",
     ExpectDrawnUnder},
};

}  // namespace
}  // namespace paxhaven::play
