// Looking at the screen.

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <utility>

#include "engine/core/strings.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "play/command.h"
#include "play/target.h"
#include "ui/widgets/custom_toggle.h"

namespace paxhaven::play {
namespace {

/// A text in a colour that lets everything through, as one that is yet to fade in: nobody reads it.
bool IsSeeThrough(const Text& text) {
    return text.GetColor().a < 0.02F;
}

/// Whether a text on the screen contains the words, within the object after `in` if there is one.
bool IsTextShown(const std::string& words, Arguments& arguments) {
    const Ref<SceneObject> scope = arguments.Accept("in") ? Target(arguments).Object() : nullptr;
    return std::ranges::any_of(ActiveObjects(), [&](const Ref<SceneObject>& object) {
        return (!scope || object->IsChildOf(scope)) && Contains(TextOf(*object).value_or(""), words) &&
               ShownAt(*object) && !IsSeeThrough(*object->GetComponent<Text>());
    });
}

void ExpectText(Player&, Arguments& arguments) {
    const std::string words = arguments.Text();
    if (!IsTextShown(words, arguments)) throw Failure(fmt::format("no text on the screen says \"{}\"", words));
}

void ExpectNoText(Player&, Arguments& arguments) {
    const std::string words = arguments.Text();
    if (IsTextShown(words, arguments)) throw Failure(fmt::format("a text on the screen says \"{}\"", words));
}

/// How much of it the groups that fade it let show, from 0 to 1.
float GroupAlpha(const SceneObject& object) {
    float alpha = 1;
    for (const Ref<CanvasGroup>& group : object.GetComponentsInParent<CanvasGroup>()) {
        if (!group->IsActiveAndEnabled()) continue;
        alpha *= group->Alpha();
        if (group->IgnoreParentGroups()) break;
    }
    return alpha;
}

template <class Control>
Ref<Control> ControlAt(const Target& target) {
    const Ref<Control> control = target.Object()->GetComponentInParent<Control>();
    if (!control) throw Failure(fmt::format("{} is no {}", target.Name(), TypeNameOf(typeid(Control))));
    return control;
}

bool IsInState(const Target& target, const std::string& state) {
    if (state == "shown" || state == "hidden") return target.Shown().empty() == (state == "hidden");
    if (state == "on" || state == "off") {
        // A tab of the game's own is selected as a toggle is on.
        if (const Ref<CustomToggle> tab = target.Object()->GetComponentInParent<CustomToggle>())
            return tab->Selected() == (state == "on");
        return ControlAt<Toggle>(target)->IsOn() == (state == "on");
    }
    if (state == "enabled" || state == "disabled")
        return ControlAt<Selectable>(target)->IsInteractable() == (state == "enabled");
    if (state == "on-screen") {
        // Every part of it lies within the screen's edges, none cut off by one.
        const RectTransform* rect = RectTransform::Of(*target.Object());
        if (!rect) throw Failure(fmt::format("{} is not laid out on the screen", target.Name()));
        const Rect drawn = rect->WorldRect();
        return drawn.x >= -0.5F && drawn.y >= -0.5F && drawn.Max().x <= static_cast<float>(Screen::Width()) + 0.5F &&
               drawn.Max().y <= static_cast<float>(Screen::Height()) + 0.5F;
    }
    // Drawn whole, not faded: a badge halfway through its fade reads as one that is missing.
    if (state == "opaque") return !target.Shown().empty() && GroupAlpha(*target.Object()) > 0.99F;
    if (state == "whole" || state == "one-line") {
        const Ref<Text> text = target.Object()->GetComponent<Text>();
        if (!text) throw Failure(fmt::format("{} is no text", target.Name()));
        // On one line: no word or glyph of it wrapped onto a second, as a tile's name beside its neighbours'.
        return state == "whole" ? IsWhole(*text) : text->Arranged().LineCount() == 1;
    }
    throw Failure(fmt::format(
        "expected shown, hidden, enabled, disabled, on, off, whole, one-line, on-screen or opaque, not '{}'", state));
}

void Expect(Player&, Arguments& arguments) {
    const Target target(arguments);
    const std::string state = arguments.Text();
    if (!IsInState(target, state)) throw Failure(fmt::format("{} is not {}", target.Name(), state));
}

/// Where an object of the interface lies on the screen, as it is laid out.
Rect ScreenRectOf(const Target& target) {
    const RectTransform* rect = RectTransform::Of(*target.Object());
    if (!rect) throw Failure(fmt::format("{} is not laid out on the screen", target.Name()));
    return rect->WorldRect();
}

void ExpectClearOfEdges(Player&, Arguments& arguments) {
    const Target target(arguments);
    const auto least = static_cast<float>(arguments.Integer());
    const Rect drawn = ScreenRectOf(target);
    const float gap = std::min({drawn.x, drawn.y, static_cast<float>(Screen::Width()) - drawn.Max().x,
                                static_cast<float>(Screen::Height()) - drawn.Max().y});
    if (gap < least - 0.5F)
        throw Failure(
            fmt::format("{} lies {:.0f} pixels from an edge of the screen, not {:.0f}", target.Name(), gap, least));
}

void ExpectApart(Player&, Arguments& arguments) {
    const Target first(arguments);
    arguments.Accept("from");
    const Target second(arguments);
    // With `across`, they lie apart along the screen's width: neither stands over or under the other, as a button
    // beside another and not above it.
    const bool across = arguments.Accept("across");
    // With `stacked`, they lie apart along its height: neither stands beside the other, as a bubble over a row of
    // buttons and not in it, where it would read as one more of them.
    const bool stacked = !across && arguments.Accept("stacked");
    // With `by`, that many pixels of air lie between them as well; with `within`, no more than that many.
    const float air = arguments.Accept("by") ? static_cast<float>(arguments.Number()) : 0;
    const std::optional<float> most =
        arguments.Accept("within") ? std::optional(static_cast<float>(arguments.Number())) : std::nullopt;
    const Rect a = ScreenRectOf(first), b = ScreenRectOf(second);
    if (across && a.Min().x - air < b.Max().x && b.Min().x - air < a.Max().x)
        throw Failure(fmt::format("{} stands over or under {}, across {:.0f} pixels of its width with {:.0f} of air",
                                  first.Name(), second.Name(),
                                  std::min(a.Max().x, b.Max().x) - std::max(a.Min().x, b.Min().x), air));
    if (stacked && a.Min().y - air < b.Max().y && b.Min().y - air < a.Max().y)
        throw Failure(fmt::format("{} stands beside {}, across {:.0f} pixels of its height with {:.0f} of air",
                                  first.Name(), second.Name(),
                                  std::min(a.Max().y, b.Max().y) - std::max(a.Min().y, b.Min().y), air));
    const Vector2 low = glm::max(a.Min(), b.Min()) - air, high = glm::min(a.Max(), b.Max());
    if (high.x <= low.x || high.y <= low.y) {
        // The air between them, along the way in which they lie apart.
        const Vector2 gaps = glm::max(a.Min() - b.Max(), b.Min() - a.Max());
        const float gap = std::max(gaps.x, gaps.y);
        if (most && gap > *most)
            throw Failure(fmt::format("{} lies {:.0f} pixels away from {}, more than {:.0f}", first.Name(), gap,
                                      second.Name(), *most));
        return;
    }
    if (air > 0) throw Failure(fmt::format("{} comes within {:.0f} pixels of {}", first.Name(), air, second.Name()));
    throw Failure(fmt::format("{} covers {} over {:.0f}x{:.0f} pixels", first.Name(), second.Name(), high.x - low.x,
                              high.y - low.y));
}

void ExpectInLine(Player&, Arguments& arguments) {
    const Target first(arguments);
    arguments.Accept("with");
    const Target second(arguments);
    const float a = ScreenRectOf(first).Center().y, b = ScreenRectOf(second).Center().y;
    if (std::abs(a - b) > 1)
        throw Failure(fmt::format("{} stands {:.0f} pixels {} {}", first.Name(), std::abs(a - b),
                                  a < b ? "below" : "above", second.Name()));
}

/// The first is read before the second: wholly at its left, or wholly above it.
void ExpectReadBefore(Player&, Arguments& arguments) {
    const Target first(arguments);
    arguments.Accept("then");
    const Target second(arguments);
    const Rect a = ScreenRectOf(first), b = ScreenRectOf(second);
    // On the screen, y grows upwards.
    if (a.Max().x <= b.Min().x || a.Min().y >= b.Max().y) return;
    throw Failure(fmt::format("{} is read after {}: it stands {}", first.Name(), second.Name(),
                              a.Center().x > b.Center().x ? "at its right" : "below it"));
}

/// The size that a text is drawn at, after any shrinking.
float DrawnSizeOf(const Target& target) {
    const Ref<Text> text = target.Object()->GetComponent<Text>();
    if (!text) throw Failure(fmt::format("{} is no text", target.Name()));
    return text->Arranged().FittedSize();
}

/// Measures two texts, "FIRST with SECOND", alike and fails with the words given when they differ by more than the
/// tolerance.
template <typename Measure>
void ExpectMeasuredAlike(Arguments& arguments, Measure measure, float tolerance, const char* failure) {
    const Target first(arguments);
    arguments.Accept("with");
    const Target second(arguments);
    const float a = measure(first), b = measure(second);
    if (std::abs(a - b) > tolerance)
        throw Failure(fmt::format(fmt::runtime(failure), first.Name(), a, second.Name(), b));
}

void ExpectSameSize(Player&, Arguments& arguments) {
    ExpectMeasuredAlike(arguments, DrawnSizeOf, 0.5F, "{} is drawn at {:.0f}, {} at {:.0f}");
}

/// The sizes that texts were drawn at when they were marked, by name.
std::map<std::string, float>& MarkedSizes() {
    static std::map<std::string, float> sizes;
    return sizes;
}

void MarkSize(Player&, Arguments& arguments) {
    const Target target(arguments);
    if (!arguments.Accept("as")) throw Failure("mark-size TARGET as NAME");
    MarkedSizes()[arguments.Text()] = DrawnSizeOf(target);
}

/// As a tab of a bar that pages is drawn at the size of the tabs of another page, which no longer show.
void ExpectSizeAsMarked(Player&, Arguments& arguments) {
    const Target target(arguments);
    if (!arguments.Accept("as")) throw Failure("expect-size-as TARGET as NAME");
    const std::string name = arguments.Text();
    const auto mark = MarkedSizes().find(name);
    if (mark == MarkedSizes().end()) throw Failure(fmt::format("no size was marked as {}", name));
    const float now = DrawnSizeOf(target);
    if (std::abs(now - mark->second) > 0.5F)
        throw Failure(fmt::format("{} is drawn at {:.0f}, {} was at {:.0f}", target.Name(), now, name, mark->second));
}

/// How far right of the left edge of its box a text's first letter is drawn, in screen pixels.
float IndentOf(const Target& target) {
    const Ref<Text> text = target.Object()->GetComponent<Text>();
    if (!text) throw Failure(fmt::format("{} is no text", target.Name()));
    const std::span<const PlacedGlyph> glyphs = text->Arranged().Glyphs();
    if (glyphs.empty()) throw Failure(fmt::format("{} draws no letter", target.Name()));
    float first = glyphs.front().position.x;
    for (const PlacedGlyph& glyph : glyphs) first = std::min(first, glyph.position.x);
    const RectTransform& box = text->GetRectTransform();
    const float left = box.GetRect().x;
    return box.TransformPoint(Vector3(first, 0, 0)).x - box.TransformPoint(Vector3(left, 0, 0)).x;
}

void ExpectIndentedAlike(Player&, Arguments& arguments) {
    ExpectMeasuredAlike(arguments, IndentOf, 1, "{} starts {:.0f} pixels into its box, {} {:.0f}");
}

void ExpectInColumn(Player&, Arguments& arguments) {
    const Target first(arguments);
    arguments.Accept("with");
    const Target second(arguments);
    const Rect a = ScreenRectOf(first), b = ScreenRectOf(second);
    const float left = a.Min().x - b.Min().x, right = a.Max().x - b.Max().x;
    if (std::abs(left) > 1 || std::abs(right) > 1)
        throw Failure(fmt::format("{} runs from {:.0f} to {:.0f} across the screen, {} from {:.0f} to {:.0f}",
                                  first.Name(), a.Min().x, a.Max().x, second.Name(), b.Min().x, b.Max().x));
}

void ExpectInside(Player&, Arguments& arguments) {
    const Target inner(arguments);
    arguments.Accept("within");
    const Target outer(arguments);
    const Rect a = ScreenRectOf(inner), b = ScreenRectOf(outer);
    const Vector2 out = glm::max(glm::max(b.Min() - a.Min(), a.Max() - b.Max()), Vector2(0));
    if (out.x > 0.5F || out.y > 0.5F)
        throw Failure(
            fmt::format("{} sticks out of {} by {:.0f}x{:.0f} pixels", inner.Name(), outer.Name(), out.x, out.y));
}

/// Each row of a list that shows any of itself in the list's view shows all of itself, along the ways the list
/// scrolls: none is cut by the view's edge, as the tabs of a bar paged to a tab's edge.
void ExpectRowsWhole(Player&, Arguments& arguments) {
    const Target target(arguments);
    const Ref<ScrollRect> list = target.Object()->GetComponent<ScrollRect>();
    if (!list || !list->Content()) throw Failure(target.Name() + " is no list");
    const Rect view = list->Viewport()->WorldRect();
    for (const SceneObject* row : list->Content()->GetSceneObject().Children()) {
        const RectTransform* rect = row->ActiveSelf() ? RectTransform::Of(*row) : nullptr;
        if (!rect) continue;
        const Rect drawn = rect->WorldRect();
        const Vector2 low = glm::max(drawn.Min(), view.Min()), high = glm::min(drawn.Max(), view.Max());
        if (high.x - low.x < 0.5F || high.y - low.y < 0.5F) continue;
        const Vector2 out = glm::max(glm::max(view.Min() - drawn.Min(), drawn.Max() - view.Max()), Vector2(0));
        if ((list->Horizontal() && out.x > 0.5F) || (list->Vertical() && out.y > 0.5F))
            throw Failure(fmt::format("{} shows cut by the edge of the view of {}, {:.0f}x{:.0f} pixels of it past it",
                                      row->Path(), target.Name(), out.x, out.y));
    }
}

/// Where a marked object lay: on the screen, or with `within` as a share of another object's rectangle, which it is
/// then measured against again, so that a window that grows into place as it opens moves nothing that it holds.
struct Marked {
    Rect rect;
    Ref<SceneObject> within;
};

/// Where each marked object lay, by the name it was marked with.
std::map<std::string, Marked>& Marks() {
    static std::map<std::string, Marked> marks;
    return marks;
}

/// The name of a mark: the target as written, or the one given after `word`.
std::string MarkName(const Target& target, Arguments& arguments, std::string_view word) {
    return arguments.Accept(word) ? arguments.Text() : target.Name();
}

/// An object of the interface as it is laid out; one in the world, a point where the camera sees its origin.
Rect MarkedRectOf(const Target& target) {
    if (RectTransform::Of(*target.Object())) return ScreenRectOf(target);
    const Vector2 point = target.Point();
    return Rect::FromMinMax(point, point);
}

/// The rectangle as a share of the reference's, or as it stands without one.
Rect RectWithin(const Rect& rect, const SceneObject* reference) {
    if (!reference) return rect;
    const RectTransform* frame = RectTransform::Of(*reference);
    if (!frame) throw Failure(fmt::format("{} is not laid out on the screen", reference->Name()));
    const Rect whole = frame->WorldRect();
    if (whole.width <= 0 || whole.height <= 0) throw Failure(fmt::format("{} has no size", reference->Name()));
    return Rect::FromMinMax((rect.Min() - whole.Min()) / whole.Size(), (rect.Max() - whole.Min()) / whole.Size());
}

void Mark(Player&, Arguments& arguments) {
    const Target target(arguments);
    const Ref<SceneObject> within = arguments.Accept("within") ? Target(arguments).Object() : nullptr;
    Marks()[MarkName(target, arguments, "as")] = {RectWithin(MarkedRectOf(target), within.Get()), within};
}

/// How far it moved, and how much it grew, in pixels, since it was marked under its own name or the one given after
/// `since`; one marked within another object as that object now stands on the screen.
std::pair<Vector2, Vector2> ChangeSince(const Target& target, Arguments& arguments) {
    const std::string name = MarkName(target, arguments, "since");
    const auto mark = Marks().find(name);
    if (mark == Marks().end()) throw Failure(fmt::format("nothing was marked as {}", name));
    const Marked& then = mark->second;
    const Rect now = RectWithin(MarkedRectOf(target), then.within.Get());
    const Vector2 scale = then.within ? RectTransform::Of(*then.within)->WorldRect().Size() : Vector2(1);
    return {(now.Min() - then.rect.Min()) * scale, (now.Size() - then.rect.Size()) * scale};
}

void ExpectUnmoved(Player&, Arguments& arguments) {
    const Target target(arguments);
    const auto [moved, grown] = ChangeSince(target, arguments);
    if (glm::length(moved) > 1 || glm::length(grown) > 1)
        throw Failure(fmt::format("{} moved by {:.0f},{:.0f} pixels and grew by {:.0f}x{:.0f} since it was marked",
                                  target.Name(), moved.x, moved.y, grown.x, grown.y));
}

void ExpectMoved(Player&, Arguments& arguments) {
    const Target target(arguments);
    const auto [moved, grown] = ChangeSince(target, arguments);
    if (glm::length(moved) <= 1 && glm::length(grown) <= 1)
        throw Failure(fmt::format("{} lies where it did when it was marked", target.Name()));
}

void ExpectShare(Player&, Arguments& arguments) {
    const Target part(arguments);
    arguments.Accept("of");
    const Target whole(arguments);
    const double least = arguments.Number(), most = arguments.Number();
    const Rect a = ScreenRectOf(part), b = ScreenRectOf(whole);
    const double share = b.height > 0 ? 100.0 * a.height / b.height : 0;
    if (share < least || share > most)
        throw Failure(fmt::format("{} is {:.0f}% as tall as {}", part.Name(), share, whole.Name()));
}

/// A picture that comes from the bucket shows in its image in the place of the grey box that waits for it.
void ExpectPicture(Player&, Arguments& arguments) {
    const Target target(arguments);
    const Ref<Image> image = target.Object()->GetComponentInChildren<Image>();
    if (!image) throw Failure(target.Name() + " has no image");
    if (!image->Enabled() || !image->ShownSprite() || image->ShownSprite() == image->GetSprite())
        throw Failure(target.Name() + " shows no picture of its own");
}

/// The first letter that a text at or under the object shows where a mask above it cuts it off, as "Let's pla" of a
/// line that a growing card uncovers: the text as far as that letter, and the text's path.
std::optional<std::string> CutWord(const SceneObject& root) {
    for (const Ref<SceneObject>& object : ActiveObjects()) {
        if (object.Get() != &root && !object->IsChildOf(&root)) continue;
        const Ref<Text> text = object->GetComponent<Text>();
        if (!text || !text->Enabled() || IsSeeThrough(*text) || !Canvas::Shows(*object)) continue;
        const RectTransform& rect = text->GetRectTransform();
        std::optional<Rect> clip;
        for (const RectTransform* step = rect.ParentRect(); step; step = step->ParentRect()) {
            if (step->Parts().mask) {
                const Rect mask = step->WorldRect();
                clip = clip ? Rect::FromMinMax(glm::max(clip->Min(), mask.Min()), glm::min(clip->Max(), mask.Max()))
                            : mask;
            }
            if (step->Parts().canvas && step->Parts().canvas->OverrideSorting()) break;
        }
        if (!clip) continue;
        const TextLayout& layout = text->Arranged();
        const std::span<const RichCharacter> characters = layout.Characters();
        for (const PlacedGlyph& glyph : layout.Glyphs()) {
            const char32_t code = characters[glyph.character].code;
            if (glyph.character >= text->MaxVisibleCharacters() || glyph.size <= 0 || code == U' ' || code == U'\n')
                continue;
            const float left = rect.TransformPoint(Vector3(glyph.position, 0)).x;
            const float right = rect.TransformPoint(Vector3(glyph.position.x + glyph.advance, glyph.position.y, 0)).x;
            if (left >= clip->Min().x - 0.5F && right <= clip->Max().x + 0.5F) continue;
            std::string shown;
            for (const RichCharacter& each : characters.first(static_cast<std::size_t>(glyph.character)))
                if (each.code != RichCharacter::kObject) AppendUtf8(shown, each.code == U'\n' ? U' ' : each.code);
            return fmt::format("{} shows \"{}\" cut off at the edge of its mask", object->Path(), shown);
        }
    }
    return std::nullopt;
}

void ExpectUncut(Player& player, Arguments& arguments) {
    const Target target(arguments);
    const TimeSpan span = arguments.Accept("for") ? arguments.Duration() : TimeSpan::Zero();
    std::optional<std::string> cut = CutWord(*target.Object());
    // Frame by frame, as a card that grows around its words.
    if (!cut && span > TimeSpan::Zero()) {
        (void)player.RunUntil(
            [&] {
                cut = CutWord(*target.Object());
                return cut.has_value();
            },
            span);
    }
    if (cut) throw Failure(*cut);
}

void WaitFor(Player& player, Arguments& arguments) {
    const Target target(arguments);
    const bool hidden = arguments.Accept("hidden");
    const TimeSpan limit = arguments.Empty() ? TimeSpan::FromSeconds(30) : arguments.Duration();
    if (!player.RunUntil([&] { return target.Shown().empty() == hidden; }, limit))
        throw Failure(fmt::format("{} did not {}", target.Name(), hidden ? "go" : "show"));
}

/// Whether the interface, as drawn now, hides every camera's picture: the frame is the same without them, and is not
/// wholly black, as one that nothing drew.
bool WorldCovered() {
    const Bitmap frame = Graphics::CaptureFrame();
    std::vector<Ref<Camera>> shut;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (!camera->Enabled()) continue;
        camera->SetEnabled(false);
        shut.push_back(camera);
    }
    const Bitmap overlay = Graphics::CaptureFrame();
    for (const Ref<Camera>& camera : shut) camera->SetEnabled(true);
    const auto black = [](Color32 pixel) { return pixel.r == 0 && pixel.g == 0 && pixel.b == 0; };
    if (std::ranges::all_of(overlay.Pixels(), black)) return false;
    return std::ranges::equal(frame.Pixels(), overlay.Pixels(),
                              [](Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; });
}

/// Plays until a curtain or a loading screen hides the whole world, and then frame by frame until the target is there,
/// or gone, shown or not: the world stays hidden on each of those frames, the last included, as over a journey between
/// the globe and an airport.
void ExpectCoveredUntil(Player& player, Arguments& arguments) {
    const Target target(arguments);
    const bool gone = arguments.Accept("gone");
    const TimeSpan limit = arguments.Empty() ? TimeSpan::FromSeconds(30) : arguments.Duration();
    if (!player.RunUntil(WorldCovered, limit)) throw Failure("nothing came to hide the world");
    for (double left = limit.TotalSeconds();; left -= Player::kFrameSeconds) {
        if (!WorldCovered()) {
            static_cast<void>(player.Screenshot("uncovered"));
            throw Failure(
                fmt::format("the world, or nothing, showed before {} was {}", target.Name(), gone ? "gone" : "there"));
        }
        if (target.Matches().empty() == gone) return;
        if (left <= 0) throw Failure(fmt::format("{} is still {}", target.Name(), gone ? "there" : "missing"));
        player.RunFrame();
    }
}

void Screenshot(Player& player, Arguments& arguments) {
    fmt::print("{}\n", player.Screenshot(arguments.Text()).string());
}

/// The frames that `mark-look` took, by name.
std::map<std::string, Bitmap>& MarkedLooks() {
    static std::map<std::string, Bitmap> looks;
    return looks;
}

void MarkLook(Player&, Arguments& arguments) {
    MarkedLooks().insert_or_assign(arguments.Text(), Graphics::CaptureFrame());
}

/// How much of the screen has changed its look since the frame marked: the share of its pixels, in percent, of which
/// one channel at least moved by more than a tenth, as a floor of another stone, not the lighting's flicker.
void ExpectLookUnlike(Player&, Arguments& arguments) {
    const std::string name = arguments.Text();
    const int least = arguments.Integer();
    const auto marked = MarkedLooks().find(name);
    if (marked == MarkedLooks().end()) throw Failure(fmt::format("No look was marked as '{}'", name));
    const Bitmap now = Graphics::CaptureFrame();
    if (now.Size() != marked->second.Size())
        throw Failure(fmt::format("The screen is not the size it was when '{}' was marked", name));
    const std::span<const Color32> before = marked->second.Pixels(), after = now.Pixels();
    std::size_t changed = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        const int moved = std::max({std::abs(after[i].r - before[i].r), std::abs(after[i].g - before[i].g),
                                    std::abs(after[i].b - before[i].b)});
        if (moved > 25) ++changed;
    }
    const double share = after.empty() ? 0 : 100.0 * static_cast<double>(changed) / static_cast<double>(after.size());
    if (share < least)
        throw Failure(fmt::format("{:.0f}% of the screen looks unlike '{}', not {}%", share, name, least));
}

void Dump(Player&, Arguments& arguments) {
    const Ref<SceneObject> scope = arguments.Empty() ? nullptr : Target(arguments).Object();
    for (const Ref<SceneObject>& object : ActiveObjects()) {
        const std::string text = TextOf(*object).value_or("");
        if ((scope && !object->IsChildOf(scope)) || (text.empty() && !IsControl(*object))) continue;
        const std::optional<Vector2> point = ShownAt(*object);
        if (!point) continue;

        std::string line = fmt::format("{:4.0f},{:<4.0f} {}", point->x, Screen::Height() - point->y, object->Path());
        if (!text.empty()) line += fmt::format("  \"{}\"", text);
        if (const Ref<Toggle> toggle = object->GetComponent<Toggle>()) line += toggle->IsOn() ? "  [on]" : "  [off]";
        if (IsControl(*object)) {
            const std::string obstacle = Obstacle(*object, *point);
            line += fmt::format("  [{}]", obstacle.empty() ? "tappable" : obstacle);
        }
        fmt::print("{}\n", line);
    }
}

const Command commands[] = {
    {"expect-text", "TEXT [in TARGET]", "A text on the screen contains this", ExpectText},
    {"expect-no-text", "TEXT [in TARGET]", "None does", ExpectNoText},
    {"expect", "TARGET STATE", "It is shown, hidden, enabled, disabled, on, off, whole, one-line, on-screen or opaque",
     Expect},
    {"expect-uncut", "TARGET [for DURATION]",
     "No letter that a text of it shows lies past the edge of a mask that clips it, now or, with for, in any frame for "
     "that long",
     ExpectUncut},
    {"expect-apart", "TARGET from TARGET [across|stacked] [by PIXELS] [within PIXELS]",
     "Neither covers any part of the other on the screen, nor comes within 'by' pixels of it, nor lies further than "
     "'within' pixels from it; with across, neither stands over or under the other, with stacked, neither beside it",
     ExpectApart},
    {"expect-clear-of-edges", "TARGET PIXELS",
     "It lies at least that many pixels inside each edge of the screen, as the first of a row of cards",
     ExpectClearOfEdges},
    {"expect-in-line", "TARGET with TARGET", "Both have their middles at the same height on the screen", ExpectInLine},
    {"expect-read-before", "TARGET then TARGET", "The first stands wholly at the left of the second or above it",
     ExpectReadBefore},
    {"expect-same-size", "TARGET with TARGET",
     "Both texts are drawn at the same size, after shrinking, as the tabs of a row", ExpectSameSize},
    {"mark-size", "TARGET as NAME", "Notes the size that a text is drawn at, after shrinking", MarkSize},
    {"expect-size-as", "TARGET as NAME", "The text is drawn at the size marked under that name, within half a pixel",
     ExpectSizeAsMarked},
    {"expect-indented-alike", "TARGET with TARGET",
     "Both texts start as far into their boxes, within a pixel, as the names of a row of tabs beside their icons",
     ExpectIndentedAlike},
    {"expect-in-column", "TARGET with TARGET",
     "Both have the same left and right edges on the screen, within a pixel, as the rows of a table", ExpectInColumn},
    {"expect-inside", "TARGET within TARGET", "The first lies wholly inside the second on the screen", ExpectInside},
    {"expect-rows-whole", "LIST",
     "Each row of the list that shows in its view shows whole, none cut by the view's edge along the way it scrolls",
     ExpectRowsWhole},
    {"mark", "TARGET [within TARGET] [as NAME]",
     "Notes where it lies on the screen, or within the other, for expect-unmoved", Mark},
    {"expect-unmoved", "TARGET [since NAME]", "It lies where it did when it was marked, within a pixel, as large",
     ExpectUnmoved},
    {"expect-moved", "TARGET [since NAME]", "It no longer lies where it did when it was marked, or is not as large",
     ExpectMoved},
    {"expect-share", "TARGET of TARGET LEAST MOST",
     "The first is that many percent as tall as the second on the screen", ExpectShare},
    {"expect-picture", "TARGET", "Its image shows a picture of its own, not the box that waits for one", ExpectPicture},
    {"wait-for", "TARGET [hidden] [DURATION]", "Plays until it shows or goes, by default for at most 30s", WaitFor},
    {"expect-covered-until", "TARGET [gone] [DURATION]",
     "Once the world is hidden, it stays hidden on each frame until the target is there, or gone, shown or not",
     ExpectCoveredUntil},
    {"screenshot", "NAME", "Writes NAME.png", Screenshot},
    {"mark-look", "NAME", "Notes the screen's picture as it stands, under that name", MarkLook},
    {"expect-look-unlike", "NAME PERCENT",
     "At least that share of the screen's pixels has a colour unlike the one it had when the look was marked",
     ExpectLookUnlike},
    {"dump", "[TARGET]", "Lists the texts and controls on the screen", Dump},
};

}  // namespace
}  // namespace paxhaven::play
