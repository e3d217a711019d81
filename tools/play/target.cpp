/*
 * Finds objects of the loaded scenes from the words of a script and works out where a touch would
 * reach them. A Target narrows in stages: Matches picks active objects by text or path, Shown
 * keeps those with a point on the screen and applies `nth`, and Object, Point and TouchPoint
 * settle on one or throw a Failure. ShownAt supplies the points, and Obstacle asks the event
 * system what a touch there would hit. Objects are searched anew on each call, so a result holds
 * only for the moment it was made. `highlighted` goes another way, from the hole in the tutorial's
 * overlay to the control beneath it.
 */
#include "play/target.h"

#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/graphics/text.h"
#include "progression/tutorial/ftue_controller.h"

namespace paxhaven::play {
namespace {

constexpr float kFaintestAlpha = 0.02F;

// Reads pixels or a share of the side: on a side of 1600, `50%` gives 800 and `50` gives 50.
// `percent` doubles as the count of characters to cut off the end.
std::optional<float> ParseCoordinate(std::string_view text, int screenSide) {
    const bool percent = text.ends_with('%');
    const auto number = ParseNumber(text.substr(0, text.size() - percent));
    return number ? std::optional<float>(percent ? *number * screenSide / 100 : *number) : std::nullopt;
}

/// Scripts count from the top left, as a screenshot does.
std::optional<Vector2> ParsePosition(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() != 2) return std::nullopt;
    const auto x = ParseCoordinate(parts[0], Screen::Width()), y = ParseCoordinate(parts[1], Screen::Height());
    // Screen points count from the bottom, so y is flipped: `100,50` on a screen 900 high becomes
    // (100, 850).
    return x && y ? std::optional(Vector2(*x, Screen::Height() - *y)) : std::nullopt;
}

void AddActive(const std::vector<SceneObject*>& objects, std::vector<Ref<SceneObject>>& list) {
    for (SceneObject* object : objects) {
        // Skipping an inactive object skips everything below it as well. An active one is listed
        // before its children, which gives the hierarchy order that `nth` counts in.
        if (!object->ActiveSelf()) continue;
        list.emplace_back(object);
        AddActive(object->Children(), list);
    }
}

bool HoldsText(const SceneObject& object, const std::string& text) {
    // The object itself is compared without a look at its active state; only the children are
    // filtered by it.
    if (TextOf(object) == text) return true;
    return std::ranges::any_of(object.Children(), [&text](const SceneObject* child) {
        return child->ActiveSelf() && HoldsText(*child, text);
    });
}

/// How many steps up from the object its first parent that holds the text is, if any holds it.
std::optional<int> StepsUpTo(const SceneObject& object, const std::string& text) {
    // The search below each parent includes the branch it came from, so an object that holds the
    // text itself gets 1. A button in a row beside the title "Wood" also gets 1, and a button one
    // panel deeper in that row gets 2.
    int steps = 1;
    for (const SceneObject* step = object.Parent(); step; step = step->Parent(), ++steps)
        if (HoldsText(*step, text)) return steps;
    return std::nullopt;
}

bool IsFadedOut(const RectTransform& rect) {
    float alpha = 1;
    for (const RectTransform* step = &rect; step; step = step->ParentRect()) {
        const CanvasGroup* group = step->Parts().group;
        // Alphas multiply on the way up: two nested groups at 0.1 give 0.01, which counts as faded
        // out. A group that ignores its parents still adds its own alpha before the walk ends.
        if (group) alpha *= group->Alpha();
        if (group && group->IgnoreParentGroups()) break;
    }
    return alpha < kFaintestAlpha;
}

// Rectangles that do not overlap give a side that is not positive, which MiddleOfUnclippedPart
// takes as nothing shown.
Rect Intersection(const Rect& a, const Rect& b) {
    return Rect::FromMinMax(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

Rect ScreenRect() {
    return Rect::FromMinMax({}, Screen::Size());
}

std::optional<Vector2> MiddleOfUnclippedPart(const RectTransform& rect) {
    Rect shown = Intersection(rect.WorldRect(), ScreenRect());
    // The object's own mask clips too. A canvas with its own sorting ends the walk after its own
    // mask is applied, so masks further up do not cut it.
    for (const RectTransform* step = &rect; step; step = step->ParentRect()) {
        if (step->Parts().mask) shown = Intersection(shown, step->WorldRect());
        if (step->Parts().canvas && step->Parts().canvas->OverrideSorting()) break;
    }
    return shown.width > 0 && shown.height > 0 ? std::optional(shown.Center()) : std::nullopt;
}

std::optional<Vector2> Project(Vector3 position) {
    if (!Camera::Main()) return std::nullopt;
    const Vector3 point = Camera::Main()->WorldToScreenPoint(position);
    // A point behind the camera can also land within the screen's rectangle, so the depth has to
    // be positive.
    return point.z > 0 && ScreenRect().Contains(point) ? std::optional(Vector2(point)) : std::nullopt;
}

/// The nearest control at or above an object.
const SceneObject* ControlOf(const SceneObject* object) {
    while (object && !IsControl(*object)) object = object->Parent();
    return object;
}

/// The middle of the hole that the n-th open highlight of the tutorial leaves, as its veil is drawn.
std::optional<Vector2> HighlightMiddle(int nth) {
    const Ref<FTUEController>& overlay = FTUEController::Instance();
    if (!overlay) return std::nullopt;
    int seen = 0;
    // `seen` grows only for a highlight that has a hole, as the test for the hole comes first.
    // With holes in the first and third highlights, `nth 2` means the third.
    for (const Ref<FTUEHighlight>& highlight : overlay->Highlights())
        if (const std::optional<Rect> hole = highlight ? highlight->ScreenRect() : std::nullopt; hole && ++seen == nth)
            return hole->Center();
    return std::nullopt;
}

}  // namespace

// The options are tried in one fixed order: `in`, `beside`, `nth`. One written out of order is not
// taken here and stays in `arguments` for the caller.
Target::Target(Arguments& arguments) : _word(arguments.Next("a \"text\", a path or a position")) {
    _source = _word.quoted ? fmt::format("\"{}\"", _word.text) : _word.text;
    _highlighted = !_word.quoted && _word.text == "highlighted";
    // A word that is not two coordinates with a comma between them leaves `_position` empty and is
    // used as a path. Percentages are resolved now, against the screen size at construction.
    if (!_word.quoted && !_highlighted) _position = ParsePosition(_word.text);
    if (arguments.Accept("in")) _scope = arguments.Text();
    if (arguments.Accept("beside")) _beside = arguments.Text();
    if (arguments.Accept("nth")) _nth = arguments.Integer();
}

std::optional<Vector2> Target::Highlighted() const {
    return HighlightMiddle(_nth.value_or(1));
}

Ref<SceneObject> Target::HighlightedControl() const {
    const std::optional<Vector2> middle = Highlighted();
    if (!middle) return nullptr;
    // What a finger would reach through the hole, whatever the funnel meant.
    const Ref<SceneObject> hit = EventSystem::Raycast(*middle);
    if (!hit) return nullptr;
    const SceneObject* control = ControlOf(hit.Get());
    // When nothing at or above the hit object is a control, the hit object itself is returned.
    return control ? Ref<SceneObject>(const_cast<SceneObject*>(control)) : hit;
}

bool Target::Names(const SceneObject& object) const {
    // A text has to match as a whole. TextOf trims its result, so a quoted text with blanks at its
    // ends matches nothing.
    if (_word.quoted ? TextOf(object) != _word.text : !HasPath(object, _word.text)) return false;
    if (_scope.empty()) return true;
    // The walk starts at the object itself, so the scope may be the object's own path as well as
    // that of an ancestor.
    for (const SceneObject* step = &object; step; step = step->Parent())
        if (HasPath(*step, _scope)) return true;
    return false;
}

std::vector<Ref<SceneObject>> Target::Matches() const {
    if (_highlighted) {
        const Ref<SceneObject> control = HighlightedControl();
        return control ? std::vector{control} : std::vector<Ref<SceneObject>>{};
    }
    std::vector<Ref<SceneObject>> objects = ActiveObjects();
    std::erase_if(objects, [this](const Ref<SceneObject>& object) { return !Names(*object); });
    if (!_beside) return objects;
    std::optional<int> nearest;
    // Two passes: find the fewest steps, then drop the objects that need more. With a "Buy" button
    // in each row of a list, `beside "Wood"` gives 1 in the Wood row and 2 in the others, so one
    // button is left. Objects that tie all stay.
    for (const Ref<SceneObject>& object : objects)
        if (const auto steps = StepsUpTo(*object, *_beside); steps && (!nearest || *steps < *nearest)) nearest = steps;
    if (!nearest) return {};
    std::erase_if(objects, [&](const Ref<SceneObject>& object) { return StepsUpTo(*object, *_beside) != nearest; });
    return objects;
}

std::vector<Ref<SceneObject>> Target::Shown() const {
    // For a highlight `nth` has already chosen the hole, so it must not be applied again to the
    // single control.
    if (_highlighted) return Matches();
    std::vector<Ref<SceneObject>> objects = Matches();
    // Hidden objects go before `nth` counts: if the first of three matches is hidden, `nth 2` is
    // the third.
    std::erase_if(objects, [](const Ref<SceneObject>& object) { return !ShownAt(*object); });
    if (!_nth) return objects;
    if (*_nth < 1 || *_nth > std::ssize(objects)) return {};
    return {objects[*_nth - 1]};
}

Ref<SceneObject> Target::Object() const {
    const std::vector<Ref<SceneObject>> shown = Shown();
    if (!shown.empty()) return shown.front();
    if (_highlighted && !Highlighted()) throw Failure("no control is highlighted");
    if (_highlighted) throw Failure("the highlight's hole shows nothing that takes touches");
    // Matches is asked again only to tell an object that does not exist from one that has no point
    // on the screen.
    throw Failure(_source + (Matches().empty() ? " is not there" : " is not on the screen"));
}

Vector2 Target::Point() const {
    if (_highlighted) {
        // Called for its Failure: once it returns, a hole is known to exist and Highlighted can be
        // dereferenced.
        Object();
        return *Highlighted();
    }
    // Object returns only what passed the ShownAt test in Shown, so the second ShownAt has a
    // value.
    return _position ? *_position : *ShownAt(*Object());
}

Vector2 Target::TouchPoint() const {
    if (_position) return *_position;
    if (_highlighted) {
        const Ref<SceneObject> control = Object();
        const Vector2 middle = *Highlighted();
        if (const std::string obstacle = Obstacle(*control, middle); !obstacle.empty())
            throw Failure(fmt::format("the highlighted {} is {}", control->Path(), obstacle));
        return middle;
    }
    // A title may say the same as a button: controls go first.
    std::vector<Ref<SceneObject>> shown = Shown();
    // The partition is stable, so the hierarchy order holds among the controls and among the rest.
    // `nth` was applied in Shown, before this reordering.
    std::ranges::stable_partition(shown, [](const Ref<SceneObject>& object) {
        return static_cast<bool>(EventSystem::FindHandler<IPointerDownHandler>(object));
    });
    // A covered or disabled candidate does not end the search; the first one that a touch reaches
    // wins.
    for (const Ref<SceneObject>& object : shown) {
        const Vector2 point = *ShownAt(*object);
        if (Obstacle(*object, point).empty()) return point;
    }
    // With nothing shown, Object throws the fitting Failure. Otherwise the message gives the
    // obstacle of the first candidate, which after the partition is a control if there is one.
    const Ref<SceneObject> first = shown.empty() ? Object() : shown.front();
    throw Failure(fmt::format("{} is {}", _source, Obstacle(*first, *ShownAt(*first))));
}

std::vector<Ref<SceneObject>> ActiveObjects() {
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<Scene>& scene : SceneManager::LoadedScenes()) AddActive(scene->Roots(), objects);
    return objects;
}

bool HasPath(const SceneObject& object, std::string_view path) {
    std::vector<std::string> names = Split(path, '/', SplitOptions::RemoveEmpty);
    // The last name must be the object's own, or every descendant of a match would match too.
    if (names.empty() || names.back() != object.Name()) return false;
    // Ancestors whose names are not in the path are passed over: `Shop/Buy` fits an object at
    // `Shop/List/Row/Buy`.
    for (const SceneObject* step = &object; step && !names.empty(); step = step->Parent())
        if (step->Name() == names.back()) names.pop_back();
    return names.empty();
}

std::optional<std::string> TextOf(const SceneObject& object) {
    const Ref<Text> text = object.GetComponent<Text>();
    if (!text || !text->Enabled()) return std::nullopt;
    std::string plain;
    for (const RichCharacter& character : text->Arranged().Characters()) {
        // Line breaks and the two kinds of no-break space become plain spaces, so a script can
        // write the text with ordinary ones.
        const bool blank = character.code == U'\n' || character.code == U'\u00A0' || character.code == U'\u202F';
        if (character.code != RichCharacter::kObject) AppendUtf8(plain, blank ? U' ' : character.code);
    }
    return std::string(Trim(plain));
}

bool IsWhole(const Text& text) {
    // Up to half a unit of excess height is tolerated: a text 40.4 high fits a box of 40, one of
    // 40.6 does not.
    return text.PreferredHeight() <= text.GetRectTransform().Size().y + 0.5F && !text.Arranged().Overflows();
}

std::optional<Vector2> ShownAt(const SceneObject& object) {
    const RectTransform* rect = RectTransform::Of(object);
    // Without a RectTransform it is an object of the world, and its position alone decides, not
    // its extent.
    if (!rect) return Project(object.GetTransform().Position());
    if (!Canvas::Shows(object) || IsFadedOut(*rect)) return std::nullopt;
    // On an overlay canvas world units are compared directly with screen pixels, and masks count.
    // In the other modes the centre is projected through the main camera, and masks are not looked
    // at.
    if (Canvas::Of(object)->GetRenderMode() == RenderMode::Overlay) return MiddleOfUnclippedPart(*rect);
    return Project(rect->TransformPoint(Vector3(rect->GetRect().Center(), 0)));
}

std::string Obstacle(const SceneObject& object, Vector2 point) {
    const Ref<SceneObject> hit = EventSystem::Raycast(point);
    // For an object of the world no hit is the good case: whatever the raycast finds lies over it.
    if (!RectTransform::Of(object)) return hit ? "covered by " + hit->Path() : "";
    if (!hit) return "not taking touches";

    const SceneObject* control = ControlOf(hit.Get());
    // A hit counts as reaching the object if it is inside it, as a label in a button, if it
    // contains it, as the button around a label, or if both belong to the same control.
    const bool reached = hit->IsChildOf(object) || object.IsChildOf(hit) || (control && control == ControlOf(&object));
    if (!reached) return "covered by " + hit->Path();
    // Being reached is not enough for a control: if the touch lands on the panel around a button,
    // the panel or something above it would react, not the button.
    if (ControlOf(&object) && !(control && control->IsChildOf(ControlOf(&object)))) return "not taking touches";
    const Ref<Selectable> selectable = hit->GetComponentInParent<Selectable>();
    return selectable && !selectable->IsInteractable() ? "disabled" : "";
}

bool IsControl(const SceneObject& object) {
    // A label inside a button can have the button as its handler; comparing with the object itself
    // keeps the label from counting as a control.
    return EventSystem::FindHandler<IPointerDownHandler>(object) == &object ||
           EventSystem::FindHandler<IPointerClickHandler>(object) == &object ||
           EventSystem::FindHandler<IDragHandler>(object) == &object;
}

std::optional<Vector2> FirstReachable(const Function<bool(const SceneObject&)>& picks) {
    for (const Ref<SceneObject>& object : ActiveObjects()) {
        if (!picks(*object)) continue;
        const std::optional<Vector2> point = ShownAt(*object);
        if (point && Obstacle(*object, *point).empty()) return point;
    }
    return std::nullopt;
}

std::optional<Vector2> ScrolledToReach(const Function<bool(const SceneObject&)>& picks) {
    for (const Ref<SceneObject>& object : ActiveObjects()) {
        if (!picks(*object)) continue;
        const Ref<ScrollRect> scroll = object->GetComponentInParent<ScrollRect>();
        if (!scroll || !scroll->Vertical()) continue;
        const float was = scroll->VerticalNormalizedPosition();
        constexpr int kStops = 20;
        // Tries 21 positions from 1 down to 0 in steps of 0.05. FirstReachable looks at all picked
        // objects, so the point may belong to another one than the object whose list is being
        // scrolled.
        for (int stop = kStops; stop >= 0; --stop) {
            scroll->SetVerticalNormalizedPosition(static_cast<float>(stop) / kStops);
            if (std::optional<Vector2> point = FirstReachable(picks)) return point;
        }
        // Restored before the next candidate is tried, so only the list that led to success stays
        // moved.
        scroll->SetVerticalNormalizedPosition(was);
    }
    return std::nullopt;
}

}  // namespace paxhaven::play
