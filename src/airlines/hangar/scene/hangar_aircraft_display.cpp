/*
 * Places the selected aircraft on the hangar stand, paints it, and drives the panels and buttons
 * around it. A new aircraft selection replaces the displayed object and publishes its view through
 * the shared `_selectedAircraftModel`. The displayer listens there, takes over the view's visual,
 * and paints on it every livery requested later. The view must therefore be published before any
 * paint is asked for. The screen animations replay whenever their screen becomes visible, and the
 * buttons follow the current selection while they are enabled.
 */
#include "airlines/hangar/scene/hangar_aircraft_display.h"

#include "airlines/hangar/hangar_binders.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/player_livery_manager.h"
#include "airport/aircraft/model/aircraft_animator_manager.h"
#include "airport/aircraft/model/aircraft_model_view.h"
#include "airport/aircraft/model/aircraft_visual.h"
#include "airport/hangar/plane_hangar_camera.h"
#include "airport/hangar/plane_hangar_scene.h"
#include "app/config/aircraft/aircraft_model.h"
#include "engine/animation/ui_tweens.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/logging/logs.h"
#include "simulation/aircraft/aircraft_status.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

// `_standModel` is the one optional reference, so both `OnCreate` and `StandScreenShowsItsOwn`
// allow for its absence.
REFLECT(AircraftInstantiator, _hangarScreen, _selectedAircraftModel, _selectedAircraft, _aircraftPosition,
        _planeHangarCameraController, _aircraftLiveryModelDisplayer, OPTIONAL(_standModel));
REFLECT(AircraftLiveryModelDisplayer, _selectedAircraftModel, _selectedLivery, _hangarCompositeScreen);
REFLECT(HangarScreenAnimation);
REFLECT(AircraftHangarScreenAnimation, _hangarScreenElement, _liveryButtonRect, _aircraftListRect, _aircraftInfoRect,
        _aircraftFilterRect);
REFLECT(AircraftLiveryScreenAnimation, _aircraftLiveryScreenElement, _liveryRect, _airlineRect, _screenshotButtonRect);
REFLECT(PlaneHangarScreenshotButton, _selectedAircraft);
REFLECT(SwitchAircraftToLiveryButton, _liveryScreenElement);
REFLECT(SwitchLiveryToAircraftButton, _hangarScreenElement);

void AircraftInstantiator::OnCreate() {
    _selectedAircraft->GetObservable()
        .Where([](const Ref<AircraftModel>& model) { return static_cast<bool>(model); })
        .Subscribe([this](const Ref<AircraftModel>& model) { RefreshSelectedAircraft(model); })
        .AddTo(this);
    if (!_standModel) return;
    // The aircraft is only hidden while the stand screen has a model, not destroyed, so it comes
    // back with its paint once that value is empty.
    _standModel->Property()
        .Subscribe([this](const Ref<AircraftModel>&) {
            if (_currentDisplayedModel) _currentDisplayedModel->SetActive(!StandScreenShowsItsOwn());
        })
        .AddTo(this);
}

// The old aircraft goes before the new one is made, which keeps a single aircraft on the stand.
// The model must not be empty; the subscription in `OnCreate` filters that case out.
void AircraftInstantiator::RefreshSelectedAircraft(const Ref<AircraftModel>& model) {
    Clear();
    Instantiate(*model);
}

void AircraftInstantiator::Clear() {
    if (!_currentDisplayedModel) return;
    DestroyImmediate(_currentDisplayedModel.Get());
    _currentDisplayedModel = {};
}

void AircraftInstantiator::Instantiate(const AircraftModel& model) {
    _currentDisplayedModel = paxhaven::Instantiate(model.Template().Load(), _aircraftPosition);
    _currentDisplayedModel->GetTransform().SetLocalPosition({0, 0, 0});
    // A replacement made while the stand screen shows its own model must start hidden, because the
    // subscription in `OnCreate` reacts to that model and not to a new aircraft here.
    _currentDisplayedModel->SetActive(!StandScreenShowsItsOwn());
    // Must precede the skin call below: the displayer gets its visual from this selection, and
    // `SetDisplayModelSkin` paints whichever visual it holds.
    _selectedAircraftModel->SetSelection(_currentDisplayedModel->GetComponent<AircraftModelView>());
    _planeHangarCameraController->UpdateCameraParameters(model.GetHaulType());
    // With the aircraft screen not visible, no livery is applied here, and painting is left to the
    // displayer's own livery subscriptions.
    if (_hangarScreen->IsVisible().Value()) _aircraftLiveryModelDisplayer->SetDisplayModelSkin(model.HangarLivery());
}

void AircraftLiveryModelDisplayer::OnCreate() {
    _selectedAircraftModel->GetObservable()
        .Where([](const Ref<AircraftModelView>& view) { return static_cast<bool>(view); })
        .Subscribe([this](const Ref<AircraftModelView>& view) { SetDisplayModel(view); })
        .AddTo(this);
    // The delay to the end of a later frame lets an aircraft chosen together with the livery reach
    // the stand first, so the paint lands on the new visual.
    _selectedLivery->GetObservable()
        .Where([](const Ref<Livery>& livery) { return static_cast<bool>(livery); })
        .DelayFrame(1, FramePhase::EndOfFrame)
        .Subscribe([this](const Ref<Livery>& livery) { SetDisplayModelSkin(livery); })
        .AddTo(this);
    PlayerLiveryManager& liveries = PlayerLiveryManager::Instance();
    liveries.OnSetLivery.AsObservable()
        .Where([](const Ref<Livery>& livery) { return static_cast<bool>(livery); })
        .Subscribe([this](const Ref<Livery>& livery) { SetDisplayModelSkin(livery); })
        .AddTo(this);
    _hangarCompositeScreen->IsInStack()
        .AsObservable()
        .WhereFalse()
        .Subscribe([this] { ReleaseAllTextures(); })
        .AddTo(this);
    liveries.OnAssign.AsObservable().Subscribe([this] { RevealAnimation(); }).AddTo(this);
}

// Sets the same sun colour and emissive values that `SetLiveryTexture` restores after each paint.
// A view may lack an animator, but it needs a visual.
void AircraftLiveryModelDisplayer::SetDisplayModel(const Ref<AircraftModelView>& view) {
    _aircraftVisual = view->GetAircraftVisual();
    _animator = view->AnimatorManager();
    if (_animator) _animator->SetNewConfigurationAnimation(AircraftStatus::None);
    _aircraftVisual->SetSunColor(1);
    _aircraftVisual->SetEmissive(0);
}

Ref<Livery> AircraftLiveryModelDisplayer::WornLivery() const {
    return _aircraftVisual ? _aircraftVisual->AssociatedLivery() : Ref<Livery>();
}

// Paints the standard livery first and loads at most one close-up at a time. Suppose A is loading
// when B is asked for: B gets its standard paint and no load is queued. When A arrives it is
// cached but not shown. Asking for A again then paints it from the cache, and asking for B again
// starts B's load.
void AircraftLiveryModelDisplayer::SetDisplayModelSkin(const Ref<Livery>& livery) {
    if (!livery || !_aircraftVisual) return;
    // Asked again for the livery whose close-up is on its way: that load paints it.
    if (_applyingHdTexture && _wantedLivery == livery) return;
    // Recorded before the cache lookup, so that even a livery painted from the cache stops an
    // older load from painting over it.
    _wantedLivery = livery;
    if (const auto cached = _liveryHDTextureDictionary.find(livery->Id()); cached != _liveryHDTextureDictionary.end())
        return SetLiveryTexture(livery, cached->second->Paint());
    SetLiveryTexture(livery, livery->Paint());
    const AssetReference<LiveryHDTexture>& reference = livery->HdAssetReferenceTexture();
    // Either way the standard paint set above stays on the aircraft; the branches differ only in
    // what they log.
    if (!reference.IsSet() || _applyingHdTexture) {
        if (_applyingHdTexture) {
            Logs::Livery.Error().Write(
                "The previous HD texture load operation wasn't concluded before applying a new one, the default SD "
                "texture was used instead.");
        } else {
            Logs::Livery.Error().Write("There is no HD texture for {0}. Please, set one!", livery->Id());
        }
        return;
    }
    _applyingHdTexture = true;
    // The load starts a frame later, so the lambdas capture copies of the reference and the livery
    // rather than this call's locals. Keeping the subscription lets `ReleaseAllTextures` cancel
    // it.
    _hdLoad =
        NextFrame()
            .Select([reference] { return reference.Load(); })
            .Subscribe([this, livery](const Ref<LiveryHDTexture>& texture) { OnHDTextureLoaded(livery, texture); },
                       [this, reference](const Error&) {
                           // Lowering the flag on failure matters as much as on success: left
                           // raised, it would block every later close-up load until the hangar
                           // closes.
                           Logs::Livery.Error().Write("Failed to load HD material: {0}", reference.Address());
                           _applyingHdTexture = false;
                       });
}

void AircraftLiveryModelDisplayer::OnHDTextureLoaded(const Ref<Livery>& livery, const Ref<LiveryHDTexture>& texture) {
    _applyingHdTexture = false;
    _liveryHDTextureDictionary[livery->Id()] = texture;
    // The player may have chosen another livery meanwhile: the close-up is kept, and shown only if still wanted.
    if (_wantedLivery == livery) SetLiveryTexture(livery, texture->Paint());
}

// Expects a visual to be present and does not check for one.
void AircraftLiveryModelDisplayer::SetLiveryTexture(const Ref<Livery>& livery, const ModelParameters& paint) {
    _aircraftVisual->SetLiveryHD(livery, paint);
    _aircraftVisual->SetSunColor(1);
    _aircraftVisual->SetEmissive(0);
}

void AircraftLiveryModelDisplayer::ReleaseAllTextures() {
    // A close-up still on its way would come after the release, and stay held while the hangar is closed.
    _hdLoad.Dispose();
    // A disposed load runs neither of its callbacks, so the flag has to be lowered here, or no
    // close-up would load after the hangar reopens.
    _applyingHdTexture = false;
    while (!_liveryHDTextureDictionary.empty())
        _liveryHDTextureDictionary.erase(std::prev(_liveryHDTextureDictionary.end()));
}

void AircraftLiveryModelDisplayer::RevealAnimation() const {
    if (_aircraftVisual) _aircraftVisual->RevealAnimation();
}

void HangarScreenAnimation::OnCreate() {
    // Positions are stored by index, so `Slides()` must return the same panels in the same order
    // on every call.
    for (const Slide& slide : Slides()) _openPositions.push_back(slide.rect->AnchoredPosition());
}

void HangarScreenAnimation::OnStart() {
    Screen()->IsVisible().AsObservable().WhereTrue().Subscribe([this] { PlayAnimation(); }).AddTo(this);
}

// Slides each panel to its recorded open position, not its current one, so a replay that
// interrupts a slide still ends in the right place.
void HangarScreenAnimation::PlayAnimation() {
    const std::vector<Slide> slides = Slides();
    for (std::size_t i = 0; i < slides.size(); ++i) {
        const Vector2 open = _openPositions[i];
        // NaN compares unequal even to itself, hence `isnan`. With a start of {NaN, -210} and an
        // open position of {40, 30}, the panel starts at {40, -210} and moves only vertically.
        const Vector2 from = {std::isnan(slides[i].from.x) ? open.x : slides[i].from.x,
                              std::isnan(slides[i].from.y) ? open.y : slides[i].from.y};
        slides[i].rect->SetAnchoredPosition(from);
        TweenAnchoredPosition(slides[i].rect, open, Duration);
    }
}

void PlaneHangarScreenshotButton::OnCreate() {
    _screenshotButton = GetComponent<Button>();
}

void PlaneHangarScreenshotButton::OnEnable() {
    // Bound to the disable, as each enable subscribes anew and subscriptions would otherwise pile
    // up. An empty selection leaves the button as it was.
    _selectedAircraft->GetObservable()
        .Where([](const Ref<AircraftModel>& model) { return static_cast<bool>(model); })
        .Subscribe([this](const Ref<AircraftModel>& model) {
            SetButtonInteractable(AircraftModelExtensions::IsUnlocked(*model));
        })
        .AddToOnDisable(this);
}

void PlaneHangarScreenshotButton::SetButtonInteractable(bool interactable) const {
    _screenshotButton->SetInteractable(interactable);
}

void SwitchAircraftToLiveryButton::OnEnable() {
    AirlineHangarBinder::Instance()
        ->SelectedAirlineListModelData()
        .AsObservable()
        .Where([](const Ptr<SelectedAirlineListModelData>& lists) { return static_cast<bool>(lists); })
        .Subscribe([this](const Ptr<SelectedAirlineListModelData>& lists) {
            // One entry in either list is enough; the button is disabled only when both are empty.
            SetButtonInteractable(!lists->AirlineModelList.empty() || !lists->AirlineRewardModelList.empty());
        })
        .AddToOnDisable(this);
}

void SwitchAircraftToLiveryButton::SetButtonInteractable(bool interactable) const {
    GetButton()->SetInteractable(interactable);
}

void SwitchAircraftToLiveryButton::OnClick() {
    SwitchAircraftToLivery();
}

void SwitchAircraftToLiveryButton::SwitchAircraftToLivery() const {
    PlaneHangarScene::OpenHangarScreen(_liveryScreenElement);
}

void SwitchLiveryToAircraftButton::OnClick() {
    SwitchLiveryToAircraft();
}

void SwitchLiveryToAircraftButton::SwitchLiveryToAircraft() {
    // Read before opening, since opening the aircraft screen can itself put it in the stack and
    // hide whether it was there already.
    const bool aircraftBeneath = _hangarScreenElement->IsInStack().Value();
    PlaneHangarScene::OpenHangarScreen(_hangarScreenElement);
    // The second test keeps this livery screen open when the aircraft screen did not get into the
    // stack, as closing it then would leave nothing in its place.
    if (aircraftBeneath || !_hangarScreenElement->IsInStack().Value()) return;
    // A livery screen opened straight from elsewhere has no aircraft screen beneath it: the aircraft screen takes its
    // place, so that its own back leads out of the hangar instead of into this screen again.
    if (const Ref<UIScreen> screen = GetComponentInParent<UIScreen>())
        screen->Element()->CloseOnlyThisScreenAndNotOtherScreensFromStack();
}

}  // namespace paxhaven
