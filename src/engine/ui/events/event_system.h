#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/events/pointer_event.h"

namespace paxhaven {

/// Turns touches and the mouse into the events of pointer_event.h, at the start of every frame. It is always there.
class EventSystem {
public:
    /// The objects whose graphics take a touch at that point of the screen, foremost first.
    /// `Canvas::SetRaycasts` takes a whole canvas out.
    static std::vector<Ref<SceneObject>> RaycastAll(Vector2 screenPoint);
    /// The foremost of them, if any.
    static Ref<SceneObject> Raycast(Vector2 screenPoint);

    /// Whether that touch is on the interface, up to and including the frame of its release. A mouse that only rests
    /// there does not count.
    static bool IsPointerOverUi(int pointerId = 0);
    /// Whether the mouse is over the interface, held or not.
    static bool IsMouseOverUi();

    /// The control that was pressed last. A press anywhere else clears it.
    static Ref<SceneObject> Selected();
    static void SetSelected(const Ref<SceneObject>& object);
    /// Whether a pointer that is down pressed that object or something inside it.
    static bool IsPressed(SceneNode object);
    /// The object that got the last click, and the frame it came in; -1 before any.
    static Ref<SceneObject> LastClicked();
    static std::int64_t LastClickFrame();
    /// Clicks the control that is now foremost at the event's point, unless it is `except`: a catcher that closed what
    /// it covered lets the tap go on to what the player aimed at beneath it.
    static void PassClick(PointerEvent& event, SceneNode except = {});

    /// The live record of a pointer that is down; otherwise null.
    static PointerEvent* FindPointer(int pointerId = 0);
    /// Ends its gesture with a pointer-up and an end-drag but no click, and ignores it until it goes down again.
    static void CancelPointer(int pointerId);
    /// The pixels that a pointer must travel before a drag begins.
    static float DragThreshold();

    /// The nearest object, from `start` upwards, that has an enabled handler of that kind.
    template <class Handler>
    static Ref<SceneObject> FindHandler(SceneNode start) {
        return FindHandler(start, ObjectFilter::Of<Handler>());
    }
    /// Calls every enabled handler of that object: `Send(list, &IDragHandler::OnBeginDrag, event)`.
    /// What a handler throws is logged.
    template <class Handler, class... Args>
    static void Send(SceneNode target, void (Handler::*method)(Args&...), Args&... args) {
        ForEachHandler(target, ObjectFilter::Of<Handler>(),
                       [&](Component& handler) { (dynamic_cast<Handler&>(handler).*method)(args...); });
    }

private:
    static Ref<SceneObject> FindHandler(SceneNode start, const ObjectFilter& kind);
    static void ForEachHandler(SceneNode target, const ObjectFilter& kind, const Function<void(Component&)>& call);
};

/// Stands between the input and the interface: while any is enabled, the one enabled last decides in each frame
/// whether the events are delivered. With none, they always are.
class InputModule : public Behaviour {
    REFLECTED(InputModule, Behaviour);

public:
    /// Delivers this frame's events. If an override holds back a release, that gesture ends later without a click.
    virtual void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace paxhaven
