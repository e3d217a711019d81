/*
 * A selectable control that receives pointer clicks and hands out its click event by const
 * reference.
 */
#pragma once

#include "engine/ui/controls/selectable.h"

namespace paxhaven {

class Button : public Selectable, public IPointerClickHandler {
    REFLECTED(Button, Selectable);

public:
    const Event<>& OnClick() const { return _onClick; }

    void OnPointerClick(PointerEvent& event) override;

private:
    Event<> _onClick;
};

}  // namespace paxhaven
