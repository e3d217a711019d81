#pragma once

#include "engine/core/function.h"
#include "engine/scene/scene_object.h"
#include "play/script.h"

namespace paxhaven {
class Text;
}

namespace paxhaven::play {

/// What a command is about: a quoted text on the screen, the path of an object, a position, or `highlighted`: the
/// control under the middle of the tutorial's highlight, as the overlay draws it. The first two may be followed by
/// `in PATH` and by `nth N`; `highlighted nth 2` takes the second highlight.
class Target {
public:
    explicit Target(Arguments& arguments);

    /// As it was written, for messages.
    const std::string& Name() const { return _source; }
    /// The active objects that it names, seen or not, in the order of the hierarchy.
    std::vector<Ref<SceneObject>> Matches() const;
    /// Those of them that are on the screen.
    std::vector<Ref<SceneObject>> Shown() const;
    /// The first of those. Throws a Failure when there is none.
    Ref<SceneObject> Object() const;

    /// Where it is on the screen, covered or not.
    Vector2 Point() const;
    /// Where a finger reaches it. Throws a Failure when it is hidden, covered or disabled.
    Vector2 TouchPoint() const;

private:
    bool Names(const SceneObject& object) const;
    std::optional<Vector2> Highlighted() const;
    Ref<SceneObject> HighlightedControl() const;

    std::string _source;
    Word _word;
    std::optional<Vector2> _position;
    std::string _scope;
    /// A text on the screen: of the objects named, those that share the closest parent with it.
    std::optional<std::string> _beside;
    std::optional<int> _nth;
    bool _highlighted = false;
};

/// Every active object of the loaded scenes, in the order of the hierarchy.
std::vector<Ref<SceneObject>> ActiveObjects();
/// Whether the path's last name is the object's, and its other names are those of ancestors, in that order.
bool HasPath(const SceneObject& object, std::string_view path);
/// The object's text without its tags, on one line; nothing when it has no enabled Text.
std::optional<std::string> TextOf(const SceneObject& object);
/// Whether every line of its text fits the box that its layout gave it, none cut off below or shortened at its end.
bool IsWhole(const Text& text);
/// The middle of the part of it that is on the screen; nothing while it is hidden, faded out or clipped away.
std::optional<Vector2> ShownAt(const SceneObject& object);
/// Why a touch there would not work the object; empty when it would.
std::string Obstacle(const SceneObject& object, Vector2 point);
/// Whether the object itself reacts to a press or a drag.
bool IsControl(const SceneObject& object);
/// Where a finger reaches the first object on the screen that the test picks, nothing covering it.
std::optional<Vector2> FirstReachable(const Function<bool(const SceneObject&)>& picks);
/// Brings a list at once, as by a player's aimed flick, from its top down to where an object that the test picks can
/// be reached, and says where; the list stays where it was when none can.
std::optional<Vector2> ScrolledToReach(const Function<bool(const SceneObject&)>& picks);

}  // namespace paxhaven::play
