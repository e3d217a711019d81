#include "ui/widgets/placement_views.h"

#include "engine/scene/behaviour.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "foundation/helpers/input/draggable_scroll_view.h"
#include "foundation/reactive/models/model_holder.h"
#include "ui/widgets/views.h"

namespace paxhaven {

namespace {

void CallModel(const Component& view, IDragAction::Callback IDragAction::* step, PointerEvent& event) {
    // The step may replace the model, so it is held here.
    const auto model = ModelHolder::Above(view.GetSceneObject()).Model().As<IDragAction>();
    if (model && *model.*step) (*model.*step)(event);
}

}  // namespace

/// Follows the models of its holder for its whole life, switched off or not: a card that comes back into view is
/// where its flight is, from its first frame.
template <class Interface>
class LifelongInterfaceView : public InterfaceView<Interface> {
protected:
    void OnCreate() override {
        GetModelObservableNotNull<Interface>(this)
            .Subscribe([this](const auto& model) { this->Show(*model); })
            .AddTo(this);
    }
    void OnEnable() override {}
};

class RectTransformPositionView final : public LifelongInterfaceView<IRectPosition> {
    REFLECTED(RectTransformPositionView, Behaviour);

    void Show(const IRectPosition& model) override {
        if (model.HasPosition) GetTransform().SetLocalPosition(model.Position);
    }
};
REFLECT(RectTransformPositionView);

class RectTransformAxisSizeView final : public LifelongInterfaceView<IRectAxisSize> {
    REFLECTED(RectTransformAxisSizeView, Behaviour);

    void Show(const IRectAxisSize& model) override { RectTransform::Of(this)->SetSize(0, model.Size); }
};
REFLECT(RectTransformAxisSizeView);

/// Hands every drag to the model.
class DragActionView final : public Behaviour, public IDragHandler {
    REFLECTED(DragActionView, Behaviour);

    void OnBeginDrag(PointerEvent& event) override { CallModel(*this, &IDragAction::OnBeginDrag, event); }
    void OnDrag(PointerEvent& event) override { CallModel(*this, &IDragAction::OnDrag, event); }
    void OnEndDrag(PointerEvent& event) override { CallModel(*this, &IDragAction::OnEndDrag, event); }
};
REFLECT(DragActionView);

/// The same in a list, which keeps the vertical swipes.
class DragActionInScrollView final : public DraggableScrollView {
    REFLECTED(DragActionInScrollView, DraggableScrollView);

    void OnBeginDragDraggable(PointerEvent& event) override { CallModel(*this, &IDragAction::OnBeginDrag, event); }
    void OnDragDraggable(PointerEvent& event) override { CallModel(*this, &IDragAction::OnDrag, event); }
    void OnEndDragDraggable(PointerEvent& event) override { CallModel(*this, &IDragAction::OnEndDrag, event); }
};
REFLECT(DragActionInScrollView);

}  // namespace paxhaven
