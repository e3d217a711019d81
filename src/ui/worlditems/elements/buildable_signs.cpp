/*
 * Fills small signs that float over buildings: figures, warnings and bouncing buttons. A sign is
 * given its building through SetContent, and FloatingElement then calls RefreshContent when the
 * sign is shown and again in LateUpdate. Returning false there ends the sign, so the answer
 * doubles as its lifetime. The refreshes use the building without a null check, because the base
 * class asks for the anchor first, and there is none without a building.
 */
#include "ui/worlditems/elements/buildable_signs.h"

#include "airport/buildables/services/fuel.h"
#include "airport/buildables/terminal/shop.h"
#include "airport/grid/grid.h"
#include "app/config/equipment/equipment_info.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "ui/feedback/messages/micro_message_opener.h"
#include "ui/worlditems/ui_element_displayer.h"

namespace paxhaven {
namespace {

// Shared by the hygiene figure, the depot's stock and the station's supply, so a change of this
// red shows in all three.
constexpr Color kLacking{1, 0, 0, 1};
constexpr Color kSupplied{0, 1, 0, 1};
constexpr Color kClean{0, 1, 1, 1};

}  // namespace

REFLECT(UIElementGreyModeBubbleInfo, info);
REFLECT(UIElementHygieneBubble, info, _icon, _cleaningIcon, _soilingIcon);
REFLECT(BuildableButtonElement, imageButton);
REFLECT(UIElementInaccessibleEquipment);
REFLECT(UIElementShopTapToCollect);
REFLECT(UIElementOutsideAoeWarning, image);
REFLECT(UIElementBuidableClosed);
REFLECT(UIElementTruckNotAssigned);
REFLECT(UIElementFuelDepotStock, _fuelIcon, _stockText);
REFLECT(UIElementFuelStationSupply, image, suppliersText);

// Blanks alone count as no text.
bool UIElementGreyModeBubbleInfo::HasText(const Buildable& buildable) {
    return !Trim(buildable.GetGreyModeBubbleInfoText()).empty();
}

// The same element may be filled again for another building, so its time starts anew here.
void UIElementGreyModeBubbleInfo::SetContent(const Ref<Buildable>& buildable) {
    BuildableElement::SetContent(buildable);
    _currentTimer = 0;
    _filledFrame = Time::FrameCount();
}

bool UIElementGreyModeBubbleInfo::RefreshContent() {
    info->SetText(AssociatedBuildable()->GetGreyModeBubbleInfoText());
    // It goes on the first frame that finds its time spent; the frame that filled it does not count.
    if (info->GetText().empty() || _currentTimer >= InnerDisplayTimer) return false;
    if (Time::FrameCount() != _filledFrame) _currentTimer += Time::DeltaTime();
    return true;
}

// Zero stands both for a building without an engine twin or info and for one whose value is zero.
int UIElementHygieneBubble::ValueOf(const Buildable& buildable) {
    const Ptr<EngineBuildable> twin = buildable.GetEngineBuildable();
    return twin && twin->HasEngineBuildableInfo() ? twin->GetEngineBuildableInfo()->HygieneValue() : 0;
}

bool UIElementHygieneBubble::RefreshContent() {
    const int value = ValueOf(*AssociatedBuildable());
    // The sign is dropped from the figure and told by colour and glyph instead: -3 reads as a red
    // 3 with the soiling icon. Zero falls on the soiling side.
    info->SetText(std::to_string(std::abs(value)));
    info->SetColor(value > 0 ? kClean : kLacking);
    _icon->SetIcon(value > 0 ? _cleaningIcon : _soilingIcon);
    return true;
}

void BuildableButtonElement::OnCreate() {
    imageButton->OnClick()
        .Subscribe([this] {
            // A tap may come while no building is associated, and the OnTap overrides do not all
            // check for one.
            if (AssociatedBuildable()) OnTap();
        })
        .AddTo(this);
}

bool BuildableButtonElement::RefreshContent() {
    // Without UI feedback only the button is hidden. The element itself lives on until IsNeeded
    // turns false, so the button can come back.
    imageButton->GetSceneObject().SetActive(AssociatedBuildable()->EnableUiFeedback());
    return IsNeeded();
}

// In screen pixels: x is how far the bounce still goes down, y how far up. Zero without a bouncing
// icon or a canvas.
Vector2 BuildableButtonElement::BounceReach() const {
    const Ref<BouncingIcon> bounce = GetComponentInChildren<BouncingIcon>();
    return bounce && canvas ? bounce->Reach() * canvas->ScaleFactor() : Vector2(0);
}

void UIElementInaccessibleEquipment::OnTap() {
    MicroMessageOpener::OpenGenericFeedbackMicroMessage(Translations::Translate("FloatingText/EquipmentInaccessible"),
                                                        Translations::Translate("BaseTranslation/Ok"));
}

bool UIElementInaccessibleEquipment::IsNeeded() const {
    return !AssociatedBuildable()->GetEngineBuildable()->Accessible().Value();
}

void UIElementShopTapToCollect::OnTap() {
    AssociatedBuildable().As<Shop>()->CollectAccumulatedGains();
}

// Asked again at each refresh, so the coin goes once the shop has nothing ready, however that came
// about.
bool UIElementShopTapToCollect::IsNeeded() const {
    return AssociatedBuildable().As<Shop>()->ReadyToCollectGains();
}

void UIElementOutsideAoeWarning::SetContent(const Ref<Buildable>& buildable, Color color) {
    BuildableElement::SetContent(buildable);
    image->SetColor(color);
}

bool UIElementFuelDepotStock::RefreshContent() {
    const Stock& fuel = AssociatedBuildable().As<FuelDepot>()->Twin().CurrentFuel();
    const int stock = RoundToInt(fuel.Value());
    // The rounded stock is compared, so that colour and figure agree: with a capacity of 102 the
    // limit is 20.4, and 20.45 of fuel shows as a red 20.
    const Color color = 0.2F * fuel.Capacity() > static_cast<float>(stock) ? kLacking : Color::White();
    _stockText->SetText(std::to_string(stock));
    _stockText->SetColor(color);
    _fuelIcon->SetColor(color);
    return true;
}

float UIElementFuelStationSupply::Lift(const Rect& onPoint) const {
    // Air kept between it and a model, in its canvas's units; how far around its station the neighbours are looked
    // for, in the grid's cells. The models stand still: the lift is found again as the camera or its place on the
    // screen moves, and every so many frames.
    constexpr float kAir = 8;
    constexpr int kNeighbourhood = 48;
    constexpr std::int64_t kFramesKept = 30;
    const Ref<Buildable>& station = AssociatedBuildable();
    const Ref<Camera> camera = Camera::Main();
    // Nothing is stored on this way out, so the lift is worked out as soon as there is something
    // to measure.
    if (!station || !canvas || !camera || onPoint.width <= 0 || onPoint.height <= 0) return 0;
    const Vector3 eye = camera->GetTransform().Position();
    const Quaternion turn = camera->GetTransform().Rotation();
    // Exact equality is meant: the slightest move of camera or place makes the stored lift stale.
    // A negative frame marks that none was stored yet.
    if (_lifted.frame >= 0 && Time::FrameCount() - _lifted.frame < kFramesKept && _lifted.onPoint == onPoint &&
        _lifted.eye == eye && _lifted.turn == turn)
        return _lifted.lift;
    _lifted = {onPoint, eye, turn, Time::FrameCount(), 0};
    const float air = kAir * canvas->ScaleFactor();
    const float left = onPoint.x - air, right = onPoint.Max().x + air;
    // Above what of its own station lies under it.
    float own = 0;
    for (const Vector2& span : UIElementDisplayer::ScreenSpansOf(*station, left, right))
        own = std::max(own, span.y + air - onPoint.y);
    // Then clear of each span of the neighbours' models that it would meet, rising past one after another.
    const float most = own + onPoint.height;
    // Covers the places the sign could take between its own lift and the highest one allowed, with
    // air around. Models whose box misses it are skipped before their spans are worked out.
    const Rect reach =
        Rect::FromMinMax(Vector2(left, onPoint.y + own - air), Vector2(right, onPoint.Max().y + most + air));
    std::vector<Vector2> spans;
    if (const Ptr<Grid> grid = station->AssociatedGrid())
        for (const Ref<Buildable>& other :
             grid->BuildablesInAoE(station, station->GetTransform().Position(), kNeighbourhood))
            if (other && UIElementDisplayer::ScreenBoxOf(*other).Overlaps(reach))
                std::ranges::copy(UIElementDisplayer::ScreenSpansOf(*other, left, right), std::back_inserter(spans));
    float lift = own;
    // A rise can bring the sign against a span already passed over, so the spans are gone through
    // again until none moves it. A span once cleared no longer meets the test, and passing the
    // limit also ends the loop.
    for (bool rose = true; rose && lift <= most;) {
        rose = false;
        for (const Vector2& span : spans)
            if (span.y > onPoint.y + lift - air && span.x < onPoint.Max().y + lift + air) {
                // With the sign from 100 to 120, air 8 and no lift of its own, a span from 90 to
                // 110 lifts it by 18, within the limit of 20. A second span from 130 to 140, clear
                // of it before, is now met and asks for 48, so the sign falls back to 0.
                lift = span.y + air - onPoint.y;
                rose = true;
            }
    }
    // A model too tall for that, as the tower itself, keeps it where it stood.
    return _lifted.lift = lift <= most ? lift : own;
}

// The count is a snapshot: no refresh here updates it, so a caller must set it again when the
// suppliers change. One supplier is enough for green.
void UIElementFuelStationSupply::SetContent(const Ref<Buildable>& buildable, int amountOfSuppliers) {
    BuildableElement::SetContent(buildable);
    const Color color = amountOfSuppliers < 1 ? kLacking : kSupplied;
    suppliersText->SetText(std::to_string(amountOfSuppliers));
    suppliersText->SetColor(color);
    image->SetColor(color);
}

}  // namespace paxhaven
