/*
 * Turns touches, the mouse's position and its wheel into calls on the handlers of scene objects.
 * Each frame ProcessFrame hands over to the input module enabled last, or straight to
 * DeliverEvents when there is none. DeliverEvents keeps a Pointer per finger or mouse id, moves it
 * to find what it hits, then takes it through press, drag and release, or cancels it. Targets are
 * found by climbing from the hit object to the nearest one with an enabled handler. Handlers may
 * call back into EventSystem, so state is mostly stored before they are called.
 */
#include "engine/ui/events/event_system.h"

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic.h"

namespace paxhaven {
namespace {

// A touch with finger id 0 shares this Pointer and goes before the mouse, which by itself only
// hovers and scrolls: presses come from touches.
constexpr int kMousePointer = 0;
constexpr float kDragThresholdInches = 0.1F;

bool IsEnabledHandler(const Component& component, const ObjectFilter& kind) {
    if (!component.IsAlive() || !kind.accepts(&component)) return false;
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    // A component that is no Behaviour has no enabled state of its own, so its object's activity
    // decides.
    return behaviour ? behaviour->IsActiveAndEnabled() : component.GetSceneObject().ActiveInHierarchy();
}

struct LastClick {
    Ref<SceneObject> target;
    // Stays -1 until the first click.
    std::int64_t frame = -1;
};

Static<LastClick> lastClick;

/// Follows one pointer from frame to frame.
class Pointer {
public:
    PointerEvent event;

    void MoveTo(Vector2 position) {
        // Must come before the position is overwritten: from (10, 10) to (13, 14) it is (3, 4).
        event.delta = position - event.position;
        event.position = position;
        event.currentHit = EventSystem::Raycast(position);
        HoverOver(event.currentHit);
    }

    void Leave() {
        event.currentHit = nullptr;
        HoverOver(nullptr);
    }

    void Press() {
        event.isDown = event.eligibleForClick = event.useDragThreshold = true;
        // MoveTo has just measured the jump from where this pointer was last; left in place,
        // Deliver's call of Drag would take it for movement.
        event.delta = {};
        event.pressPosition = event.position;
        event.pressHit = event.currentHit;
        // A press inside the selected object keeps the selection, since climbing from the hit
        // finds that object again; a press elsewhere clears it.
        if (EventSystem::FindHandler<ISelectHandler>(event.pressHit) != EventSystem::Selected())
            EventSystem::SetSelected(nullptr);

        // All three targets are settled before OnPointerDown runs, as that may rearrange the
        // objects.
        _clickTarget = EventSystem::FindHandler<IPointerClickHandler>(event.pressHit);
        event.pointerDrag = EventSystem::FindHandler<IDragHandler>(event.pressHit);
        event.pointerPress = EventSystem::FindHandler<IPointerDownHandler>(event.pressHit);
        // An object that only takes clicks still counts as pressed, for IsPressed and for
        // OnPointerUp.
        if (!event.pointerPress) event.pointerPress = _clickTarget;
        EventSystem::Send(event.pointerPress, &IPointerDownHandler::OnPointerDown, event);
        EventSystem::Send(event.pointerDrag, &IDragHandler::OnInitializePotentialDrag, event);
    }

    void Drag() {
        if (!event.pointerDrag || event.delta == Vector2()) return;
        if (!event.dragging) {
            // Measured from the press and not from the last frame, so a slow drag adds up until it
            // passes the threshold.
            const float travelled = glm::distance(event.position, event.pressPosition);
            if (event.useDragThreshold && travelled < EventSystem::DragThreshold()) return;
            event.dragging = true;
            EventSystem::Send(event.pointerDrag, &IDragHandler::OnBeginDrag, event);
        }
        // A button in a scrolling list loses its press and its click once the list is dragged. An
        // object that handles both itself keeps its click.
        if (event.pointerPress != event.pointerDrag) {
            event.eligibleForClick = false;
            EndPress();
        }
        EventSystem::Send(event.pointerDrag, &IDragHandler::OnDrag, event);
    }

    void Release() {
        // A tap that kept still is a click on what it pressed, as the player saw it then, also when that moved away
        // from under it since, as a bubble over a walking passenger may in one slow frame; unless the interface now
        // has something else there.
        const bool still = glm::distance(event.position, event.pressPosition) < EventSystem::DragThreshold();
        // Decided before EndPress, whose handlers may disable or move the target.
        const bool onTarget = EventSystem::FindHandler<IPointerClickHandler>(event.currentHit) == _clickTarget ||
                              (still && !event.dragging && !event.currentHit);
        EndPress();
        // A tap where nothing takes clicks gets here too, as null equals null: it records a null
        // target with this frame. The record is made first, so that the click's handlers can
        // already read it.
        if (event.eligibleForClick && onTarget) {
            *lastClick = {_clickTarget, Time::FrameCount()};
            EventSystem::Send(_clickTarget, &IPointerClickHandler::OnPointerClick, event);
        }
        // The drop goes to what lies under the pointer now, and ahead of OnEndDrag, which
        // EndGesture sends.
        if (event.dragging)
            EventSystem::Send(EventSystem::FindHandler<IDropHandler>(event.currentHit), &IDropHandler::OnDrop, event);
        EndGesture();
    }

    // Ends a press with OnPointerUp and, if dragging, OnEndDrag, but without click or drop. It
    // does nothing for an idle pointer, so DeliverEvents can call it each frame.
    void Cancel() {
        if (!event.isDown) return;
        event.isDown = event.eligibleForClick = false;
        EndPress();
        EndGesture();
    }

    void Scroll(Vector2 notches) {
        event.scrollDelta = notches;
        EventSystem::Send(EventSystem::FindHandler<IScrollHandler>(event.currentHit), &IScrollHandler::OnScroll, event);
        event.scrollDelta = {};
    }

private:
    void EndPress() {
        // Cleared before the handler runs, so that one which cancels the pointer causes no second
        // OnPointerUp.
        EventSystem::Send(std::exchange(event.pointerPress, nullptr), &IPointerUpHandler::OnPointerUp, event);
    }

    void EndGesture() {
        event.isDown = event.eligibleForClick = false;
        // The flags are down before OnEndDrag for the same reason; pointerDrag is cleared only
        // afterwards, being the target.
        if (std::exchange(event.dragging, false)) EventSystem::Send(event.pointerDrag, &IDragHandler::OnEndDrag, event);
        event.pointerDrag = nullptr;
    }

    // Tells only the objects whose state differs, exits first. Moving from a button to a label in
    // the same panel, the button gets an exit and the label an enter, while the panel gets
    // neither.
    void HoverOver(const Ref<SceneObject>& hit) {
        if (_hovered.empty() ? !hit : _hovered.front() == hit) return;
        std::vector<Ref<SceneObject>> now;
        for (SceneObject* object = hit.Get(); object; object = object->Parent()) now.emplace_back(object);
        // Both loops run over local copies, so a handler that moves the pointer again cannot
        // disturb them.
        const std::vector<Ref<SceneObject>> before = std::exchange(_hovered, now);
        for (const auto& object : before)
            if (std::ranges::count(now, object) == 0)
                EventSystem::Send(object, &IPointerExitHandler::OnPointerExit, event);
        for (const auto& object : now)
            if (std::ranges::count(before, object) == 0)
                EventSystem::Send(object, &IPointerEnterHandler::OnPointerEnter, event);
    }

    Ref<SceneObject> _clickTarget;
    /// The object under the pointer, then its ancestors.
    std::vector<Ref<SceneObject>> _hovered;
};

struct Events {
    // A map, because its entries stay where they are when others are added: handlers may add one
    // through PointerOf while a Pointer is in use.
    std::map<int, Pointer> pointers;
    Ref<SceneObject> selected;
    std::vector<Ref<InputModule>> modules;

    Pointer& PointerOf(int id) {
        Pointer& pointer = pointers[id];
        pointer.event.pointerId = id;
        return pointer;
    }
};

Static<Events> events;

const Touch* FindTouch(int fingerId) {
    const std::span<const Touch> touches = Input::Touches();
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

void Deliver(const Touch& touch) {
    Pointer& pointer = events->PointerOf(touch.fingerId);
    // A finger id that begins again while still down first ends its old press, at the old
    // position.
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Canceled) pointer.Cancel();
    pointer.MoveTo(touch.position);
    // After MoveTo, as Press copies the position and the hit from it.
    if (touch.phase == TouchPhase::Began) pointer.Press();
    if (pointer.event.isDown) pointer.Drag();
    // Asks isDown again, since a handler called by Drag may have cancelled the pointer.
    if (pointer.event.isDown && touch.phase == TouchPhase::Ended) pointer.Release();
}

void DeliverEvents() {
    for (const Touch& touch : Input::Touches()) Deliver(touch);

    const std::optional<Vector2> mouse = Input::MousePosition();
    // Creates the entry if need be, so that the loop below moves the mouse even before any touch.
    Pointer& mousePointer = events->PointerOf(kMousePointer);
    for (auto& [id, pointer] : events->pointers) {
        // A finger that has ended is still listed in that frame; it leaves what it hovers over in
        // the first frame without it.
        if (FindTouch(id)) continue;
        pointer.Cancel();
        if (mouse && id == kMousePointer) {
            pointer.MoveTo(*mouse);
        } else {
            pointer.Leave();
        }
    }
    // Last, so that the wheel reaches what is under the mouse in this frame.
    if (Input::Wheel() != Vector2()) mousePointer.Scroll(Input::Wheel());
}

void ProcessFrame() {
    if (events->modules.empty()) return DeliverEvents();
    events->modules.back()->Process();
}

// After the devices have been read.
const FrameHook processHook(FramePhase::Input, &ProcessFrame, 100);

}  // namespace

std::vector<Ref<SceneObject>> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<Ref<SceneObject>> hits;
    for (const Ref<Graphic>& graphic : Canvas::Raycast(screenPoint)) hits.emplace_back(&graphic->GetSceneObject());
    return hits;
}

Ref<SceneObject> EventSystem::Raycast(Vector2 screenPoint) {
    const std::vector<Ref<SceneObject>> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

// These two ask IsSet: a click that destroys its own window was still on the interface.
bool EventSystem::IsPointerOverUi(int pointerId) {
    // FindTouch comes first so that asking about an unknown finger adds no Pointer.
    return FindTouch(pointerId) && events->PointerOf(pointerId).event.currentHit.IsSet();
}

bool EventSystem::IsMouseOverUi() {
    return Input::MousePosition() && events->PointerOf(kMousePointer).event.currentHit.IsSet();
}

Ref<SceneObject> EventSystem::Selected() {
    return events->selected ? events->selected : nullptr;
}

void EventSystem::SetSelected(const Ref<SceneObject>& object) {
    if (object == events->selected) return;
    Send(std::exchange(events->selected, object), &ISelectHandler::OnDeselect);
    // OnDeselect may itself select something else; the object overtaken that way gets no OnSelect.
    if (object == events->selected) Send(object, &ISelectHandler::OnSelect);
}

bool EventSystem::IsPressed(SceneNode object) {
    if (!object.Get()) return false;
    return std::ranges::any_of(events->pointers, [&](const auto& entry) {
        const PointerEvent& event = entry.second.event;
        if (!event.isDown) return false;
        // Climbs from the pressed object, so a panel counts as pressed while a button in it is.
        for (const SceneObject* pressed = event.pointerPress.Get(); pressed; pressed = pressed->Parent())
            if (pressed == object.Get()) return true;
        return false;
    });
}

Ref<SceneObject> EventSystem::LastClicked() {
    return lastClick->target ? lastClick->target : nullptr;
}

std::int64_t EventSystem::LastClickFrame() {
    return lastClick->frame;
}

void EventSystem::PassClick(PointerEvent& event, SceneNode except) {
    const Ref<SceneObject> target = FindHandler<IPointerClickHandler>(Raycast(event.position));
    // Without `except`, a handler passing on a click that hits its own object would be called
    // again without end.
    if (!target || target.Get() == except.Get()) return;
    *lastClick = {target, Time::FrameCount()};
    Send(target, &IPointerClickHandler::OnPointerClick, event);
}

// The event is given only while the pointer is down; an unknown id yields null.
PointerEvent* EventSystem::FindPointer(int pointerId) {
    PointerEvent& event = events->PointerOf(pointerId).event;
    return event.isDown ? &event : nullptr;
}

void EventSystem::CancelPointer(int pointerId) {
    events->PointerOf(pointerId).Cancel();
}

float EventSystem::DragThreshold() {
    // At 160 dots per inch this is 16 pixels.
    return kDragThresholdInches * Screen::Dpi();
}

// Starts with `start` itself. An object whose handler is disabled is passed over, so one further
// up may answer.
Ref<SceneObject> EventSystem::FindHandler(SceneNode start, const ObjectFilter& kind) {
    for (SceneObject* object = start.Get(); object; object = object->Parent())
        for (const Component* component : object->Components())
            if (IsEnabledHandler(*component, kind)) return object;
    return nullptr;
}

void EventSystem::ForEachHandler(SceneNode target, const ObjectFilter& kind, const Function<void(Component&)>& call) {
    if (!target.Get()) return;
    // Chosen first: a handler that closes its window must not keep the click from the others.
    std::vector<Component*> handlers = target.Get()->Components();
    std::erase_if(handlers, [&](const Component* component) { return !IsEnabledHandler(*component, kind); });
    // Asks IsAlive again, as an earlier handler may have destroyed this one. The path is taken
    // before the call, while the handler still exists.
    for (Component* handler : handlers)
        if (handler->IsAlive()) RunGuarded([&] { call(*handler); }, handler->Path());
}

REFLECT(InputModule);

void InputModule::Process() {
    DeliverEvents();
}

void InputModule::OnEnable() {
    // Joins at the back and so takes over from the module before it, which is in charge again once
    // this one is disabled.
    events->modules.emplace_back(this);
}

void InputModule::OnDisable() {
    std::erase(events->modules, Ref(this));
}

}  // namespace paxhaven
