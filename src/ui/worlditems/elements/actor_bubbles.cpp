/*
 * Fills and places the bubbles that float over passengers, vehicles and pinned buildings.
 * SetContent binds an element to its subject, and GetTargetWorldPosition then follows that
 * subject. Where there is a RefreshContent, it updates what is drawn and returns false once the
 * bubble should end. The pin has none: a subscription to the view and to its model shows or hides
 * it instead. Initialize drops the binding, so that a pooled element can be bound again.
 */
#include "ui/worlditems/elements/actor_bubbles.h"

#include "airport/camera/scene_object_focuser.h"
#include "airport/passengers/passenger.h"
#include "airport/vehicles/vehicle.h"
#include "engine/core/time.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/reactive/models/model_holder.h"
#include "liveops/event_passengers/event_passenger_manager.h"
#include "progression/pins/pin_model.h"
#include "simulation/passengers/passenger_thought_scheduler.h"
#include "ui/shell/ui_manager.h"
#include "ui/worlditems/ui_element_displayer.h"

namespace paxhaven {

REFLECT(PassengerElement);
REFLECT(UIElementPaxThought, _actionIcon, _stateIcon, METHOD(OnButtonClicked));
REFLECT(UIElementAdAvailable, _bubble, METHOD(OnButtonClicked));
REFLECT(UIElementVehicleBubbleInfo, _gaugeFill, truckLevelInfo, truckLoadInfo);
REFLECT(UIElementPooledPin);

std::optional<Vector3> PassengerElement::GetTargetWorldPosition() const {
    constexpr Vector3 kBubbleOffset(0, 1.5F, 0);
    if (!_associatedPassenger) return std::nullopt;
    return _associatedPassenger->GetTransform().Position() + kBubbleOffset;
}

void UIElementPaxThought::SetContent(const Ref<Passenger>& passenger, const PassengerThoughtViewInfo& info) {
    PassengerElement::SetContent(passenger);
    _actionIcon->SetSprite(info.IconAction);
    // The state icon is optional: without a sprite its object is switched off, and a later thought
    // that has one switches it on again.
    _stateIcon->GetSceneObject().SetActive(static_cast<bool>(info.IconState));
    _stateIcon->SetSprite(info.IconState);
    _stateIcon->SetColor(info.IconStateColor);
}

std::optional<Rect> UIElementPaxThought::TappableOnScreen() const {
    const Ref<Button> button = GetComponentInChildren<Button>();
    const Ref<Graphic>& face = button ? button->TargetGraphic() : nullptr;
    if (!face || !face->RaycastTarget() || !Canvas::Shows(face->GetSceneObject())) return std::nullopt;
    const RectTransform& rect = face->GetRectTransform();
    const Rect local = rect.GetRect(), drawn = rect.WorldRect();
    // The drawn size is divided by this one below, so an empty face has to leave here.
    if (local.width <= 0 || local.height <= 0) return std::nullopt;
    // The face's reach runs past its edges as far as its raycast padding, in the canvas's units.
    const Vector2 scale = drawn.Size() / local.Size();
    const Rect reach = face->RaycastRect();
    // Each edge moves by the padding times the scale. A face 100 units wide and drawn 200 pixels
    // wide has a scale of 2, so a reach that starts 10 units left of it starts 20 pixels further
    // left on the screen.
    return Rect::FromMinMax(drawn.Min() + (reach.Min() - local.Min()) * scale,
                            drawn.Max() + (reach.Max() - local.Max()) * scale);
}

bool UIElementPaxThought::RefreshContent() {
    return !UIManager::Instance()->IsExteriorView().Value();
}

void UIElementPaxThought::OnButtonClicked() {
    // Its passenger may have gone between the press, while it showed, and the release.
    if (_associatedPassenger && _associatedPassenger->GetSceneObject().ActiveInHierarchy() &&
        UIManager::Instance()->CurrentHomepageMode().Value() == HomepageMode::Default)
        SceneObjectFocuser::SetObjectSelected(_associatedPassenger->Selectable());
}

bool UIElementAdAvailable::RefreshContent() {
    // Only the bubble is hidden outside. The element itself stays and shows again on the way back
    // in, whereas a thought ends there.
    _bubble->SetActive(!UIManager::Instance()->IsExteriorView().Value());
    return true;
}

void UIElementAdAvailable::OnButtonClicked() {
    if (_associatedPassenger) EventPassengerManager::Instance().ManageEventPassengerTap(_associatedPassenger);
}

void UIElementVehicleBubbleInfo::SetContent(const Ref<Vehicle>& truck) {
    _associatedVehicle = truck;
    truckLevelInfo->SetText(truck->GetLevelInfo());
    // Initialize clears only the vehicle. A reused element would keep its spent timer and end at
    // its first refresh.
    _currentTimer = 0;
    _filledFrame = Time::FrameCount();
}

std::optional<Vector3> UIElementVehicleBubbleInfo::GetTargetWorldPosition() const {
    if (!_associatedVehicle) return std::nullopt;
    return _associatedVehicle->GetTransform().Position();
}

bool UIElementVehicleBubbleInfo::RefreshContent() {
    // It goes on the first frame that finds its time spent: three frames of a second show it three times.
    if (_currentTimer >= InnerDisplayTimer) return false;
    truckLoadInfo->SetText(_associatedVehicle->GetFormattedCurrentLoadBubbleInfo());
    _gaugeFill->SetFillAmount(_associatedVehicle->GetBubbleInfoGaugeFill());
    if (Time::FrameCount() != _filledFrame) _currentTimer += Time::DeltaTime();
    return true;
}

void UIElementPooledPin::Initialize() {
    // Without this, a change of the view or of the old model could still show an element that has
    // gone back to the pool.
    _viewDisposable.Dispose();
    _model = nullptr;
    if (const auto holder = GetComponent<ModelHolder>()) holder->SetModel(nullptr);
}

void UIElementPooledPin::SetContent(const Ptr<PooledPinModel>& model, bool isExterior) {
    _model = model;
    if (const auto holder = GetComponent<ModelHolder>()) holder->SetModel(Ptr<PinModel>(model));
    // CombineLatest gives nothing until both sides have a value. The starting true lets the view
    // alone decide until the model speaks: an exterior pin is hidden inside and shown outside.
    _viewDisposable = CombineLatest(UIManager::Instance()->IsExteriorView(), model->ShowObservable.StartWith(true))
                          .Subscribe([this, isExterior](bool isExteriorView, bool show) {
                              SetVisible(show && isExteriorView == isExterior);
                          });
}

std::optional<Vector3> UIElementPooledPin::GetTargetWorldPosition() const {
    // Without a model or its transform the pin falls back to the world's origin, not to an empty
    // position as the other bubbles here do.
    return _model && _model->Transform ? _model->Transform->Position() : Vector3(0);
}

std::optional<Rect> UIElementPooledPin::DrawnOnScreen() const {
    const Ref<BouncingIcon> button = GetComponentInChildren<BouncingIcon>();
    return button ? UIElementDisplayer::DrawnRect(button->GetSceneObject()) : std::nullopt;
}

Vector2 UIElementPooledPin::BounceReach() const {
    const Ref<BouncingIcon> button = GetComponentInChildren<BouncingIcon>();
    // The canvas's scale turns units into pixels: a reach of (0, 10) at a scale of 2 gives (0,
    // 20).
    return button && canvas ? button->Reach() * canvas->ScaleFactor() : Vector2(0);
}

}  // namespace paxhaven
