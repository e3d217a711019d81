#pragma once

#include "engine/reactive/subject.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace paxhaven {

/// Covers the root canvas just under a popup, and takes the one tap that misses the popup.
class InputBlocker final : public UiBehaviour, public IPointerClickHandler {
    REFLECTED(InputBlocker, UiBehaviour);

public:
    /// An idle blocker of that object's root canvas, made if there is none.
    static Ref<InputBlocker> Get(SceneNode node);

    void Activate(const Canvas& objectCanvas, Action onClick, Color backgroundColor = Color::Clear());
    void Deactivate() { GetSceneObject().SetActive(false); }
    void OnPointerClick(PointerEvent& event) override;

private:
    Action _hide;
};

struct IInputBlockerAlteration {
    virtual ~IInputBlockerAlteration() = default;
    virtual void AlterInputBlocker(InputBlocker& inputBlocker) = 0;
};

/// Brings the Canvas of its object to the front, with a blocker behind it while it is enabled.
class InputBlockerHandler final : public UiBehaviour {
    REFLECTED(InputBlockerHandler, UiBehaviour);

public:
    static constexpr int SortingOrder = 30000;

    Observable<Unit> ClickOnBlocker() const { return _clickOnBlocker; }
    void SetToHighestSortingOrderValue();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Color _backgroundColor;
    Subject<> _clickOnBlocker;
    /// Only while it blocks for this handler: an idle blocker is anyone's.
    Ref<InputBlocker> _inputBlocker;
};

}  // namespace paxhaven
