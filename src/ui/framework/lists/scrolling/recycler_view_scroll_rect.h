#pragma once

#include "engine/ui/controls/scroll_rect.h"

namespace paxhaven {

/// The scroll rect of a recycler view. It rests while the screen around it opens or closes.
class RecyclerViewScrollRect final : public ScrollRect {
    REFLECTED(RecyclerViewScrollRect, ScrollRect);

public:
    /// It shuts out the wheel too.
    void SetUserDragDisabled(bool disabled) { _userDragDisabled = disabled; }
    /// Moves on by a frame. The list calls this, so that its rows never lag behind the content.
    void Step();

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

private:
    void OnCreate() override;
    void LateUpdate() override {}

    bool _userDragDisabled = false;
};

}  // namespace paxhaven
