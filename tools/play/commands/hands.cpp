// Touches, the wheel and the keyboard.

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "play/command.h"
#include "play/gestures.h"
#include "play/target.h"

namespace paxhaven::play {
namespace {

/// Some lists have no end.
constexpr int kMostDrags = 300;

/// Nobody taps faster than a window opens.
void Settle(Player& player) {
    player.RunFor(TimeSpan::FromSeconds(0.4));
}

Vector2 PointOrMiddle(Arguments& arguments) {
    return arguments.Accept("at") ? Target(arguments).Point() : Vector2(Screen::Size()) / 2.0F;
}

void TapTarget(Player& player, Arguments& arguments) {
    const bool anyway = arguments.Accept("anyway");
    const bool mouse = arguments.Accept("mouse");
    const Target target(arguments);
    Vector2 point = anyway ? target.Point() : target.TouchPoint();
    // Beside it, as a mouse that is off by a little: the target's own point was where it showed.
    if (arguments.Accept("offset")) {
        const double right = arguments.Number(), down = arguments.Number();
        point += Vector2(right, -down);
    }
    // Each frame of the tap as long as a loaded machine's.
    Stroke stroke{.from = point,
                  .to = point,
                  .before = TimeSpan::FromMilliseconds(50),
                  .moving = {},
                  .after = {},
                  .mouse = mouse};
    if (arguments.Accept("frames-of")) stroke.frameSeconds = arguments.Duration().TotalSeconds();
    // A picture that lags: the tap comes down where the target was drawn that long before.
    if (arguments.Accept("late")) player.RunFor(arguments.Duration(), stroke.frameSeconds);
    Drag(player, stroke);
    // The screen as it stands that many frames after the finger lifts, for what must follow a tap at once.
    if (arguments.Accept("frames")) return player.RunFrames(static_cast<int>(arguments.Number()));
    Settle(player);
}

void Hold(Player& player, Arguments& arguments) {
    const Vector2 point = Target(arguments).TouchPoint();
    Tap(player, point, arguments.Empty() ? TimeSpan::FromSeconds(1) : arguments.Duration());
    Settle(player);
}

void DragTarget(Player& player, Arguments& arguments) {
    const bool mouse = arguments.Accept("mouse");
    Stroke stroke{.from = Target(arguments).TouchPoint(), .mouse = mouse};
    if (arguments.Accept("by")) {
        const double right = arguments.Number(), down = arguments.Number();
        stroke.to = stroke.from + Vector2(right, -down);
    } else {
        arguments.Accept("to");
        stroke.to = Target(arguments).Point();
        // Where the finger ends beside the target: a dragged card that floats above the finger sits on it then.
        if (arguments.Accept("offset")) {
            const double right = arguments.Number(), down = arguments.Number();
            stroke.to += Vector2(right, -down);
        }
    }
    if (arguments.Accept("hold")) stroke.before = arguments.Duration();
    if (arguments.Accept("over")) stroke.moving = arguments.Duration();
    if (arguments.Accept("flick")) stroke.after = TimeSpan::Zero();
    if (arguments.Accept("lift")) stroke.liftWithLastMove = true;
    if (arguments.Accept("frames-of")) stroke.frameSeconds = arguments.Duration().TotalSeconds();
    if (arguments.Accept("rest")) stroke.after = arguments.Duration();
    if (arguments.Accept("screenshot")) stroke.screenshot = arguments.Text();
    // Texts that must show while the finger is down; 'whole' ones also in full, none shortened to fit.
    std::vector<std::pair<std::string, bool>> shown;
    for (bool whole = false; (whole = arguments.Accept("whole")) || arguments.Accept("showing");)
        shown.emplace_back(arguments.Text(), whole);
    // Texts that must not show then, as words for what the drag does not bring.
    std::vector<std::string> missing;
    while (arguments.Accept("missing")) missing.push_back(arguments.Text());
    // Things that must show while the finger is down, with no text of theirs on the screen, as the runway's pins.
    std::vector<Target> wordless;
    while (arguments.Accept("wordless")) wordless.emplace_back(arguments);
    // Pairs of things that must not meet on the screen then, as a line that widens during a drag and the words it
    // would cross.
    std::vector<std::pair<Target, Target>> apart;
    while (arguments.Accept("apart")) {
        Target first(arguments);
        arguments.Accept("from");
        apart.emplace_back(std::move(first), Target(arguments));
    }
    // The screen as it stands that many frames after the release, for what must follow a drop at once.
    const std::optional<int> frames =
        arguments.Accept("frames") ? std::optional(static_cast<int>(arguments.Number())) : std::nullopt;
    if (!shown.empty() || !missing.empty() || !wordless.empty() || !apart.empty())
        stroke.beforeRelease = [shown, missing, wordless, apart] {
            for (const auto& [first, second] : apart) {
                const auto rectOf = [](const Target& target) {
                    const RectTransform* rect = RectTransform::Of(*target.Object());
                    if (!rect) throw Failure(fmt::format("{} is not laid out on the screen", target.Name()));
                    return rect->WorldRect();
                };
                const Rect a = rectOf(first), b = rectOf(second);
                const Vector2 low = glm::max(a.Min(), b.Min()), high = glm::min(a.Max(), b.Max());
                if (high.x > low.x && high.y > low.y)
                    throw Failure(fmt::format("while held, {} covers {} over {:.0f}x{:.0f} pixels", first.Name(),
                                              second.Name(), high.x - low.x, high.y - low.y));
            }
            for (const std::string& words : missing) {
                for (const Ref<SceneObject>& object : ActiveObjects())
                    if (Contains(TextOf(*object).value_or(""), words) && ShownAt(*object))
                        throw Failure(fmt::format("while held, {} says \"{}\"", object->Path(), words));
            }
            for (const Target& target : wordless) {
                const std::vector<Ref<SceneObject>> things = target.Matches();
                bool drawn = false;
                for (const Ref<SceneObject>& object : ActiveObjects()) {
                    const bool within = std::ranges::any_of(
                        things, [&](const Ref<SceneObject>& thing) { return object->IsChildOf(thing); });
                    if (!within || !ShownAt(*object)) continue;
                    drawn = true;
                    if (const std::optional<std::string> text = TextOf(*object); text && !text->empty())
                        throw Failure(fmt::format("while held, {} says \"{}\"", target.Name(), *text));
                }
                if (!drawn) throw Failure(fmt::format("while held, nothing of {} shows", target.Name()));
            }
            for (const auto& [words, whole] : shown) {
                const auto says = [&](const Ref<SceneObject>& object) {
                    return Contains(TextOf(*object).value_or(""), words) && ShownAt(*object);
                };
                const auto inFull = [](const Ref<SceneObject>& object) {
                    return IsWhole(*object->GetComponent<Text>());
                };
                const std::vector<Ref<SceneObject>> objects = ActiveObjects();
                if (!std::ranges::any_of(objects, says))
                    throw Failure(fmt::format("while held, no text on the screen says \"{}\"", words));
                if (whole &&
                    !std::ranges::any_of(objects, [&](const auto& object) { return says(object) && inFull(object); }))
                    throw Failure(fmt::format("while held, \"{}\" shows only in part", words));
            }
        };
    Drag(player, stroke);
    if (frames) return player.RunFrames(*frames);
    Settle(player);
}

void PinchScreen(Player& player, Arguments& arguments) {
    const auto factor = static_cast<float>(arguments.Number());
    if (factor <= 0) throw Failure("the factor must be above 0");
    Pinch(player, PointOrMiddle(arguments), factor);
    Settle(player);
}

void Wheel(Player& player, Arguments& arguments) {
    const auto notches = static_cast<float>(arguments.Number());
    TurnWheel(player, PointOrMiddle(arguments), notches);
    Settle(player);
}

void Hover(Player& player, Arguments& arguments) {
    Input::Push(MouseMoved{Target(arguments).Point()});
    player.RunFrame();
    // Only that many frames more, for what must be caught on its way, as controls that slide in.
    if (arguments.Accept("frames")) return player.RunFrames(static_cast<int>(arguments.Number()));
    Settle(player);
}

/// A hand that jiggles the mouse: a few pixels off and back within one frame, so that it ends where it was.
void Nudge(Player& player, Arguments& arguments) {
    const Vector2 point = Target(arguments).Point();
    Input::Push(MouseMoved{point + Vector2(6, 0)});
    Input::Push(MouseMoved{point});
    player.RunFrame();
    Settle(player);
}

void ScrollTo(Player& player, Arguments& arguments) {
    const Target target(arguments);
    const Ref<SceneObject> list = arguments.Accept("within") ? Target(arguments).Object()
                                  : target.Matches().empty() ? target.Object()
                                                             : target.Matches().front();
    const Ref<ScrollRect> scroll = list->GetComponentInParent<ScrollRect>();
    if (!scroll) throw Failure(list->Path() + " is in no scroll view");

    // Onward first, then back, a third of the view at a time. A recycling list makes its rows on the way.
    const Rect view = scroll->Viewport()->WorldRect();
    const Vector2 step = (scroll->Vertical() ? Vector2(0, view.height) : Vector2(-view.width, 0)) / 3.0F;
    for (const float way : {1.0F, -1.0F}) {
        for (int drags = 0; drags < kMostDrags && target.Shown().empty(); ++drags) {
            const Vector2 before = scroll->NormalizedPosition();
            Drag(player, {view.Center(), view.Center() + step * way});
            player.RunFor(TimeSpan::FromSeconds(1));
            if (glm::distance(before, scroll->NormalizedPosition()) < 1e-4F) break;
        }
    }
    target.Object();
}

void Type(Player& player, Arguments& arguments) {
    if (!InputField::Focused()) throw Failure("no text field has the keyboard: tap one first");
    Input::Push(TextEntered{arguments.Text()});
    player.RunFrames(2);
}

void PressKeys(Player& player, Arguments& arguments) {
    std::vector<Key> keys;
    for (const std::string& name : Split(arguments.Text(), '+')) {
        const std::optional<Key> key = KeyNamed(name);
        if (!key) throw Failure(fmt::format("there is no key '{}'", name));
        keys.push_back(*key);
    }
    for (const Key key : keys) Input::Push(KeyChanged{key, true});
    player.RunFor(arguments.Empty() ? TimeSpan::FromMilliseconds(50) : arguments.Duration());
    for (const Key key : keys) Input::Push(KeyChanged{key, false});
    Settle(player);
}

void Back(Player& player, Arguments&) {
    PressKey(player, Key::Escape);
    Settle(player);
}

const Command commands[] = {
    {"tap", "[anyway] [mouse] TARGET [offset X Y] [frames-of DURATION] [late DURATION] [frames N]",
     "Taps it; 'anyway' even if it is covered or disabled; 'mouse' with the mouse's left button; 'offset' that many "
     "pixels right of and below it; "
     "'frames-of' with frames that long; 'late' where it was drawn that long before; 'frames' plays only that many "
     "frames after it",
     TapTarget},
    {"hold", "TARGET [DURATION]", "Presses it, by default for a second", Hold},
    {"drag", "[mouse] TARGET (to TARGET [offset X Y] | by X Y)",
     "With a finger, or the mouse's left button; then optionally: hold DURATION, over DURATION, flick, lift (on the "
     "frame of the last move), frames-of DURATION (each frame's length), rest "
     "DURATION, screenshot NAME, and showing TEXT (as often as needed) for a text that must show before the release, "
     "or whole TEXT for one that must show in full; then missing TEXT, as often, for one that must not show then; "
     "then wordless TARGET, as often, for what must show then with no text of its own; then apart TARGET from TARGET, "
     "as often, for two things that must not meet on the screen then; then frames N, to play only that many frames "
     "after the release",
     DragTarget},
    {"pinch", "FACTOR [at TARGET]", "Spreads two fingers; below 1 it closes them", PinchScreen},
    {"wheel", "NOTCHES [at TARGET]", "Turns the mouse wheel; negative is towards the player", Wheel},
    {"hover", "TARGET [frames N]", "Moves the mouse over it, no button pressed", Hover},
    {"nudge", "TARGET", "Moves the mouse a few pixels off it and back within one frame", Nudge},
    {"scroll-to", "TARGET [within LIST]", "Drags a list until the target shows", ScrollTo},
    {"type", "TEXT", "Types into the field that has the keyboard", Type},
    {"key", "NAME[+NAME] [DURATION]", "Presses keys, such as Enter or Control+A", PressKeys},
    {"back", "", "Presses the back key", Back},
};

}  // namespace
}  // namespace paxhaven::play
