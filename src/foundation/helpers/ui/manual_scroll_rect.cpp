/*
 * Moves a list's content while an arrow button is held. OnCreate hooks up the buttons that are
 * set, a press starts a per-frame stream, and each frame of it calls Scroll, which moves the
 * content and keeps it within its limits. A resize reported by the emitter shows or hides the
 * buttons, and hiding a held one ends its scroll, because the stream stops when the trigger is
 * disabled.
 */
#include "foundation/helpers/ui/manual_scroll_rect.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/reactive/timers.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_trigger.h"

namespace paxhaven {

REFLECT(ContentSizeFitterEmitter);
REFLECT(ManualScrollRect, _emitter, _viewport, _content, OPTIONAL(_startButton), OPTIONAL(_endButton), _orientation,
        _scrollDirection, _scrollSpeed);

void ManualScrollRect::OnCreate() {
    if (_startButton) ScrollWhileHeld(_startButton, 1);
    if (!_endButton) return;
    ScrollWhileHeld(_endButton, -1);
    _emitter->OnRefresh().Subscribe([this] { RefreshButtons(); }).AddTo(this);
}

void ManualScrollRect::ScrollWhileHeld(const Ref<Button>& button, float sign) {
    const auto trigger = button->GetSceneObject().GetOrAddComponent<EventTrigger>();
    trigger->PointerPressed()
        .Subscribe([this, sign, trigger] {
            // A button that is hidden under the finger is never told of the release.
            _scrolling = EveryUpdate()
                             .TakeUntil(trigger->PointerReleased())
                             .TakeUntilDisable(trigger)
                             .TakeUntilDestroy(this)
                             .Subscribe([this, sign] { Scroll(sign); });
        })
        .AddTo(this);
}

void ManualScrollRect::RefreshButtons() {
    for (const Ref<Button>& button : {_startButton, _endButton}) {
        if (button) button->GetSceneObject().SetActive(_content->Size().x > _viewport->Size().x);
    }
}

void ManualScrollRect::Scroll(float sign) {
    const int axis = _orientation == Orientation::Horizontal ? 0 : 1;
    // At a speed of 800, a frame of 0.02 seconds gives a step of 16; ScrollDirection::Start turns
    // the sign round.
    const float step = (_scrollDirection == ScrollDirection::End ? sign : -sign) * _scrollSpeed * Time::DeltaTime();
    // A viewport of 300 and a content of 500 let the position run from -200 to 0. Content that
    // fits is pinned to 0; without the min, std::clamp would get a lower bound above its upper
    // one.
    const float farEnd = std::min(_viewport->Size()[axis] - _content->Size()[axis], 0.0F);
    Vector2 position = _content->AnchoredPosition();
    position[axis] = std::clamp(position[axis] + step, farEnd, 0.0F);
    _content->SetAnchoredPosition(position);
}

}  // namespace paxhaven
