#include "progression/tutorial/ftue_controller.h"

#include "airport/builder/buildable_placer.h"
#include "engine/animation/transform_tweens.h"
#include "engine/animation/ui_tweens.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/reflect/reflect.h"
#include "engine/render/screen.h"
#include "engine/render/shader_values.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/ui_layout.h"
#include "foundation/helpers/rects.h"
#include "progression/tutorial/dialog_panel.h"
#include "progression/tutorial/funnel_manager.h"
#include "progression/tutorial/lesson_free.h"
#include "ui/framework/navigation/screen_displayer.h"
#include "ui/framework/navigation/ui_particle_system.h"
#include "ui/shell/ui_manager.h"
#include "ui/shell/ui_screen.h"
#include "ui/shell/window_header.h"
#include "ui/widgets/header_button.h"
#include "ui/worlditems/ui_element_displayer.h"

namespace paxhaven {
namespace {

/// Around the skip button above a header, in the interface's units; and how small it may be made to fit there.
constexpr float kSkipMargin = 8, kSmallestSkipScale = 0.6F;
/// The air the skip button leaves beside a header's close or back button that it would stand over.
constexpr float kSkipButtonGap = 24;
/// How many frames a highlighted row is brought into its list's view for, and the room it keeps from the list's edge
/// for its ring.
constexpr int kRevealFrames = 30;
constexpr float kRevealMargin = 16;
/// How long after a highlight opens the window around its control may still be sliding into place, in seconds.
constexpr float kSettleSeconds = 1;

const ShaderProperty Width("_Width"), Height("_Height"), RectWidth("_RectWidth"), RectHeight("_RectHeight"),
    RectPosX("_RectPosX"), RectPosY("_RectPosY"), MaskAnimation("_MaskAnimation");

void SetGroup(CanvasGroup& group, bool on) {
    group.SetAlpha(on ? 1 : 0);
    group.SetInteractable(on);
    group.SetBlocksRaycasts(on);
}

/// The order that a canvas is drawn in: that of the nearest canvas at or above it that sorts by itself.
int DrawingOrder(const Canvas* canvas) {
    while (canvas && !canvas->IsRoot() && !canvas->OverrideSorting())
        canvas = Canvas::Of(canvas->GetSceneObject().Parent());
    return canvas ? canvas->SortingOrder() : 0;
}

/// Covers its parent exactly, and follows it, outside the parent's layout.
void Stretch(RectTransform& rect) {
    rect.SetIgnoreLayout(true);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsets({0, 0}, {0, 0});
}

/// Whether another screen than the control's own, such as a popup that opened over it, takes a touch at the middle of
/// its hole. The overlay's own pieces do not count.
bool CoveredByAnotherScreen(const RectTransform& target, const Rect& hole, const SceneObject& overlay) {
    const Ref<SceneObject> hit = EventSystem::Raycast(hole.Center());
    const SceneObject& control = target.GetSceneObject();
    if (!hit || hit.Get() == &control || hit->IsChildOf(control) || hit->IsChildOf(overlay)) return false;
    return hit->GetComponentInParent<ScreenDisplayer>() != control.GetComponentInParent<ScreenDisplayer>() ||
           DrawingOrder(Canvas::Of(*hit)) > DrawingOrder(Canvas::Of(control));
}

/// Whether a piece of another screen than the control's own, or one drawn above it, lies over the middle of a control
/// that a lesson leaves free, as a window over the HUD's gear: the control itself and the tutorial's pieces left out,
/// so that the answer is the same whether it is raised in front of the veil or not.
bool CoveredInItsPlace(const SceneObject& control, const SceneObject& overlay) {
    const RectTransform* rect = RectTransform::Of(&control);
    if (!rect) return true;
    const int order = DrawingOrder(Canvas::Of(control.Parent()));
    const Ref<ScreenDisplayer> screen = control.GetComponentInParent<ScreenDisplayer>();
    const Rect seen = FTUEHighlight::RectTransformToScreenSpace(*rect);
    for (const Ref<SceneObject>& hit : EventSystem::RaycastAll(seen.Center())) {
        if (hit.Get() == &overlay || hit->IsChildOf(overlay) || hit.Get() == &control || hit->IsChildOf(control))
            continue;
        return hit->GetComponentInParent<ScreenDisplayer>() != screen || DrawingOrder(Canvas::Of(*hit)) > order;
    }
    return false;
}

/// Whether a control that shows in its place lies under a screen drawn over the tutorial's layer too, as a popup's
/// dimming: a stand-in of the layer's own would lie under it as well. So it does under a popup drawn below the layer,
/// as a licence won while Marta speaks: the HUD stays where it stands under the popup, which has its own way out, and
/// a stand-in would only stand over the popup's dimming and the HUD's clock.
bool DimmedFromAbove(const SceneObject& control, const SceneObject& overlay) {
    const RectTransform* rect = RectTransform::Of(&control);
    if (!rect || !Canvas::Shows(&control)) return false;
    const int order = DrawingOrder(Canvas::Of(overlay));
    const Rect seen = FTUEHighlight::RectTransformToScreenSpace(*rect);
    for (const Ref<SceneObject>& hit : EventSystem::RaycastAll(seen.Center())) {
        if (hit.Get() == &overlay || hit->IsChildOf(overlay) || hit.Get() == &control || hit->IsChildOf(control))
            continue;
        return DrawingOrder(Canvas::Of(*hit)) > order || hit->GetComponentInParent<UIPopup>();
    }
    return false;
}

/// Whether the control shows at that point of the screen: nothing but the tutorial's own pieces, or the control's own
/// list item (the cards on a row), lies over it there.
bool ShowsAt(const SceneObject& control, Vector2 point, const SceneObject& overlay) {
    const SceneObject* item = control.Parent();
    for (const Ref<SceneObject>& hit : EventSystem::RaycastAll(point)) {
        if (hit.Get() == &overlay || hit->IsChildOf(overlay)) continue;
        return hit.Get() == &control || hit->IsChildOf(control) ||
               (item && (hit.Get() == item || hit->IsChildOf(*item)));
    }
    return true;
}

/// The part of a control's screen rectangle, by its centre and size, that shows across its width: a panel slid over
/// a list's row hides its end, around which no ring should go.
Rect ShownAcross(const SceneObject& control, Rect rect, const SceneObject* overlay) {
    if (!overlay) return rect;
    constexpr float kStep = 8;
    float left = rect.x - rect.width / 2, right = rect.x + rect.width / 2;
    while (right - left > kStep && !ShowsAt(control, {right - 1, rect.y}, *overlay)) right -= kStep;
    while (right - left > kStep && !ShowsAt(control, {left + 1, rect.y}, *overlay)) left += kStep;
    return {(left + right) / 2, rect.y, right - left, rect.height};
}

/// How much taller than a highlighted control the row it stands in may be, in the interface's units.
constexpr float kRowRoom = 160;
/// A part of a list at least this share of its width wide stands across it, as a row does.
constexpr float kAcross = 0.8F;

/// The row that a highlighted control stands in, in screen pixels, as a mission's row around its Collect button: the
/// outermost of the control's containers no taller than its hole and a row's room; or the hole.
Rect RowOf(const RectTransform& target, const Rect& hole, float unit) {
    Rect row = hole;
    for (const SceneObject* at = target.GetSceneObject().Parent(); at; at = at->Parent()) {
        const RectTransform* box = RectTransform::Of(at);
        if (!box) break;
        const Rect area = box->WorldRect();
        if (area.width <= 0 || area.height <= 0) continue;
        if (area.height > hole.height + kRowRoom * unit) break;
        row = Rect::FromMinMax(glm::min(row.Min(), area.Min()), glm::max(row.Max(), area.Max()));
    }
    return row;
}

/// What a window shows below its header, in screen pixels, as far as the masks above it let it show: its lists' rows,
/// whole; the landmarks, each button and tab and the headings of its lists' sections, which are told apart too; and
/// the rest of its content, each text and picture.
struct WindowMarks {
    std::vector<Rect> rows, landmarks, content, headings;
};

/// Where a text's letters are drawn, from the lowest descender to the highest ascender, in screen pixels; none for a
/// text that draws none.
std::optional<Rect> InkOf(const Text& text) {
    const RectTransform& rect = text.GetRectTransform();
    const TextLayout& layout = text.Arranged();
    const std::span<const RichCharacter> characters = layout.Characters();
    std::optional<Rect> ink;
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        if (glyph.character >= text.MaxVisibleCharacters() || glyph.size <= 0) continue;
        const char32_t code = characters[glyph.character].code;
        if (code == U' ' || code == U'\n' || code == U'\t') continue;
        const Vector3 low = rect.TransformPoint(Vector3(glyph.position.x, glyph.position.y - 0.25F * glyph.size, 0));
        const Vector3 high =
            rect.TransformPoint(Vector3(glyph.position.x + glyph.advance, glyph.position.y + 0.8F * glyph.size, 0));
        const Rect box = Rect::FromMinMax(glm::min(Vector2(low), Vector2(high)), glm::max(Vector2(low), Vector2(high)));
        ink = ink ? Rect::FromMinMax(glm::min(ink->Min(), box.Min()), glm::max(ink->Max(), box.Max())) : box;
    }
    return ink;
}

/// Whether an image shows a picture or a glyph of its own, as a licence's emblem or a row's icon, where a plain one is
/// a panel, a card or a line behind or between them.
bool IsPicture(const Image& image) {
    return image.Enabled() && image.GetColor().a > 0 && (image.ShownSprite() || !image.Icon().empty());
}

/// The parts of a list's content that stand one above another across it, as its rows or its sections.
std::vector<const RectTransform*> Stacked(const SceneObject& content) {
    std::vector<const RectTransform*> stacked;
    const RectTransform* box = RectTransform::Of(&content);
    if (!box) return stacked;
    const float width = box->WorldRect().width;
    for (const SceneObject* child : content.Children()) {
        const RectTransform* part = RectTransform::Of(child);
        if (!child->ActiveSelf() || !part || child->GetComponent<Text>()) continue;
        if (const Rect area = part->WorldRect(); area.height > 0 && area.width >= kAcross * width)
            stacked.push_back(part);
    }
    return stacked;
}

/// The rows of a list's content, as far as its view shows them, in screen pixels: the parts that stand across it,
/// or across one of its sections, the innermost of them, whose own parts stand side by side, as a mission's icon,
/// texts, rewards and button.
void FindRows(const SceneObject& content, const Rect& view, std::vector<Rect>& rows) {
    for (const RectTransform* part : Stacked(content)) {
        if (!Stacked(part->GetSceneObject()).empty()) {
            FindRows(part->GetSceneObject(), view, rows);
            continue;
        }
        const Rect whole = part->WorldRect();
        const Vector2 low = glm::max(whole.Min(), view.Min()), high = glm::max(glm::min(whole.Max(), view.Max()), low);
        if (high.x > low.x && high.y > low.y) rows.push_back(Rect::FromMinMax(low, high));
    }
}

void FindLandmarks(const SceneObject& at, const SceneObject& header, std::optional<Rect> clip, bool inList,
                   WindowMarks& found) {
    if (!at.ActiveSelf() || &at == &header) return;
    if (const Ref<Canvas> canvas = at.GetComponent<Canvas>(); canvas && !canvas->Enabled()) return;
    if (const Ref<CanvasGroup> group = at.GetComponent<CanvasGroup>(); group && group->Alpha() <= 0) return;
    const RectTransform* box = RectTransform::Of(&at);
    if (!box) return;
    const Rect area = box->WorldRect();
    const auto shown = [&clip](const Rect& rect) {
        if (!clip) return rect;
        const Vector2 low = glm::max(rect.Min(), clip->Min()), high = glm::max(glm::min(rect.Max(), clip->Max()), low);
        return Rect::FromMinMax(low, high);
    };
    const auto add = [&shown](std::vector<Rect>& into, const Rect& rect) {
        if (const Rect part = shown(rect); part.width > 0 && part.height > 0) into.push_back(part);
    };
    // A button is kept clear of whole, with what it holds.
    if (at.GetComponent<Button>() || at.GetComponent<Toggle>()) return add(found.landmarks, area);
    if (const Ref<Text> text = at.GetComponent<Text>(); text && text->Enabled() && text->GetColor().a > 0) {
        // A section's heading is a title in the list, outside its rows, which are buttons or hold them.
        if (inList && text->StyleName() == "title") {
            add(found.landmarks, area);
            add(found.headings, area);
        } else if (const std::optional<Rect> ink = InkOf(*text))
            add(found.content, *ink);
    }
    if (const Ref<Image> image = at.GetComponent<Image>(); image && IsPicture(*image)) add(found.content, area);
    if (at.GetComponent<Mask>()) clip = shown(area);
    if (clip && (clip->width <= 0 || clip->height <= 0)) return;
    // Each row of a list, whole: one stood on between its texts and its rewards is hidden all the same, and the player
    // reads and taps each of them.
    if (const Ref<ScrollRect> list = at.GetComponent<ScrollRect>(); list && list->Content()) {
        const Ref<RectTransform> viewport = list->Viewport();
        FindRows(list->Content()->GetSceneObject(), viewport ? viewport->WorldRect() : area, found.rows);
    }
    inList = inList || at.GetComponent<ScrollRect>();
    for (const SceneObject* child : at.Children()) FindLandmarks(*child, header, clip, inList, found);
}

/// What the window of the frontmost window's header shows, as found.
WindowMarks WindowLandmarks(const RectTransform* header) {
    WindowMarks found;
    // The header lies two levels below the screen that holds it, its window or the windows that share it.
    const SceneObject* bar = header ? &header->GetSceneObject() : nullptr;
    const SceneObject* window = bar && bar->Parent() ? bar->Parent()->Parent() : nullptr;
    if (window) FindLandmarks(*window, *bar, std::nullopt, false, found);
    return found;
}

/// What the bar of the frontmost window's header shows, in screen pixels: its icon, its title's letters, its tabs and
/// its close or back button; and the balances that the screen shows over the bar's top, as the contracts' dollars and
/// gems in a window that fills the screen.
std::vector<Rect> BarMarks(const RectTransform* header) {
    if (!header) return {};
    WindowMarks found;
    const SceneObject& bar = header->GetSceneObject();
    for (const SceneObject* child : bar.Children()) FindLandmarks(*child, bar, std::nullopt, false, found);
    for (const Canvas* canvas : Canvas::All()) {
        if (!canvas->IsRoot() || !canvas->Enabled() || !Canvas::Shows(&canvas->GetSceneObject())) continue;
        const Ref<SceneObject> balances = canvas->GetSceneObject().Find("ScreenCurrencies");
        if (!balances || !Canvas::Shows(balances.Get()) || IsFadedOut(*balances)) continue;
        // Each balance whole, its pill with its picture and its figure.
        for (const SceneObject* balance : balances->Children())
            if (const RectTransform* box = RectTransform::Of(balance); box && balance->ActiveSelf())
                if (const Rect area = box->WorldRect(); area.width > 0 && area.height > 0)
                    found.landmarks.push_back(area);
    }
    std::vector<Rect> marks = std::move(found.landmarks);
    marks.insert(marks.end(), found.content.begin(), found.content.end());
    return marks;
}

/// What shows along the screen's top over a window, in screen pixels: the balances that the window's screen shows
/// there, and those of the HUD's top row that stay in sight behind it, its level badge, balances, gauges, clock and
/// time skip.
std::vector<Rect> TopRowMarks() {
    std::vector<Rect> found;
    const auto add = [&found](const SceneObject* part) {
        if (const RectTransform* box = RectTransform::Of(part); box && part->ActiveSelf() && Canvas::Shows(part))
            if (const Rect area = box->WorldRect(); area.width > 0 && area.height > 0) found.push_back(area);
    };
    for (const Canvas* canvas : Canvas::All()) {
        if (!canvas->Enabled() || !Canvas::Shows(&canvas->GetSceneObject())) continue;
        const SceneObject& root = canvas->GetSceneObject();
        for (const char* row :
             {"ScreenCurrencies", "SafeArea/topButtons/row/Currencies", "SafeArea/topButtons/rightBar/Gauges"})
            if (const Ref<SceneObject> parts = root.Find(row);
                parts && Canvas::Shows(parts.Get()) && !IsFadedOut(*parts))
                for (const SceneObject* part : parts->Children()) add(part);
        for (const char* pill : {"SafeArea/topButtons/rightBar/Clock", "SafeArea/topButtons/SkipTime"})
            if (const Ref<SceneObject> part = root.Find(pill)) add(part.Get());
    }
    for (const LessonLandmark* landmark : LessonLandmark::All())
        if (!landmark->Named()) add(&landmark->GetSceneObject());
    return found;
}

/// The buttons of a header that are not its tabs, as its close or back button, in screen pixels.
std::vector<Rect> HeaderButtons(const RectTransform& header) {
    std::vector<Rect> found;
    const SceneObject& bar = header.GetSceneObject();
    for (const Ref<Button>& button : bar.GetComponentsInChildren<Button>()) {
        bool tab = false;
        for (const SceneObject* at = &button->GetSceneObject(); at && at != &bar && !tab; at = at->Parent())
            tab = static_cast<bool>(at->GetComponent<HeaderButton>());
        if (tab) continue;
        if (const RectTransform* box = RectTransform::Of(&button->GetSceneObject()))
            if (const Rect rect = box->WorldRect(); rect.width > 0 && rect.height > 0) found.push_back(rect);
    }
    return found;
}

Vector3 UiScale() {
    const Ref<UIManager>& manager = UIManager::Instance();
    return manager ? manager->GlobalScale() : Vector3(1);
}

}  // namespace

REFLECT(FTUEHighlight, ContourScaleAnimation, IdleScaleFactor, canvas, canvasGroup, backgroundImage, highlightContour,
        highlightContourImage);
REFLECT(FTUEArrow);
REFLECT(FTUEArrowFrame, rectTransform, target, topArrow, leftArrow, rightArrow, bottomArrow, topLeftArrow,
        topRightArrow, bottomLeftArrow, bottomRightArrow);
REFLECT(FunnelKillSwitch, METHOD(TripleClickAction));
REFLECT(FTUEController, canvasGroup, highlightTemplate, highlightContainer, dialog, arrowFrameTemplate,
        radarWavesTemplate, OPTIONAL(killSwitch), skipFunnelButton, OPTIONAL(settingsButton), OPTIONAL(debugButton),
        veil);

// The highlight.

void FTUEHighlight::Initialize() {
    maskMaterial = backgroundImage->GetMaterial();
    screenWidth = Screen::Width();
    screenHeight = Screen::Height();
    highlightContourColor = highlightContourImage->GetColor();
    fadeColor = backgroundImage->GetColor();
    HideHighlight();
}

void FTUEHighlight::HideHighlight() {
    SetGroup(*canvasGroup, false);
    backgroundImage->Values().SetFloat(MaskAnimation, 0);
    highlightContourImage->SetAlpha(0);
    backgroundImage->SetAlpha(0);
    ResetMaterialProperties();
    ResetHighlightContour();
    _hole.reset();
    _covered.reset();
}

void FTUEHighlight::ResetMaterialProperties() {
    ShaderValues& values = backgroundImage->Values();
    values.SetFloat(Width, static_cast<float>(screenWidth));
    values.SetFloat(Height, static_cast<float>(screenHeight));
    for (const ShaderProperty& property : {RectWidth, RectHeight, RectPosX, RectPosY}) values.SetFloat(property, 0);
}

void FTUEHighlight::ResetHighlightContour() {
    highlightContour->SetLocalScale(Vector3(1));
    _contourTween.Kill();
    _pulse.Kill();
    _fadeTween.Kill();
}

void FTUEHighlight::InitializeHighlight() {
    highlightContourImage->SetColor(highlightContourColor);
    backgroundImage->SetColor(fadeColor);
    ResetHighlightContour();
}

void FTUEHighlight::OpenHighlight(const Ref<RectTransform>& newTarget, bool animate, bool focus) {
    if (!maskMaterial)
        return Log::Error("No material found for the FTUE Highlight, will not launch the mask + animation");
    if (screenWidth < 1 || screenHeight < 1)
        return Log::Error("Screen size for the FTUE Highlight can't be 0 or negative");
    target = newTarget;
    _revealFrames = kRevealFrames;
    _settledAt = Time::RealtimeSinceStartup() + kSettleSeconds;
    RevealInItsList();
    const Rect rect = SetHighlightContourRect();
    animate ? OpenFtueHighlightAreaAnimation(rect, focus) : OpenFtueHighlightArea(rect, focus);
    SetGroup(*canvasGroup, true);
}

Rect FTUEHighlight::SetHighlightContourRect() {
    const Vector3 scale = UiScale();
    const Rect local = target->GetRect();
    // The middle of the rectangle as it is laid out, stretched or not.
    const Vector3 centre = target->TransformPoint(Vector3(local.Center(), 0));
    const Rect whole{centre.x, centre.y, scale.x * local.width, scale.y * local.height};
    if (!_covered || !Input::AnyHeld()) {
        const Ref<FTUEController> controller = GetComponentInParent<FTUEController>();
        const Rect seen =
            ShownAcross(target->GetSceneObject(), whole, controller ? &controller->GetSceneObject() : nullptr);
        _covered = Vector2((seen.x - seen.width / 2) - (whole.x - whole.width / 2),
                           (whole.x + whole.width / 2) - (seen.x + seen.width / 2)) /
                   scale.x;
    }
    const float left = whole.x - whole.width / 2 + _covered->x * scale.x;
    const float right = whole.x + whole.width / 2 - _covered->y * scale.x;
    const Rect shown{(left + right) / 2, whole.y, right - left, whole.height};
    highlightContour->SetPosition(Vector3(shown.x, shown.y, 0));
    if (auto* contour = RectTransform::Of(highlightContour->GetSceneObject()))
        contour->SetSizeDelta({shown.width / scale.x + 35, local.height + 30});
    return shown;
}

Rect FTUEHighlight::RectTransformToScreenSpace(const RectTransform& rectangle) {
    const Vector3 lossy = rectangle.LossyScale();
    const Vector2 size = rectangle.GetRect().Size() * Vector2(lossy);
    // The lower-left corner, wherever the pivot lies.
    const Vector3 corner = rectangle.TransformPoint(Vector3(rectangle.GetRect().Min(), 0));
    return {corner.x, corner.y, size.x, size.y};
}

void FTUEHighlight::SetMaterialProperties(const Rect& rect) {
    const Rect corner = RectTransformToScreenSpace(*target);
    const Vector3 scale = UiScale();
    const Rect local = target->GetRect();
    // What something covers at one end of the control moves the middle of the hole by as much as the ring's.
    const float shift = rect.x - target->TransformPoint(Vector3(local.Center(), 0)).x;
    ShaderValues& values = backgroundImage->Values();
    values.SetFloat(Width, static_cast<float>(screenWidth));
    values.SetFloat(Height, static_cast<float>(screenHeight));
    values.SetFloat(RectWidth, rect.width);
    values.SetFloat(RectHeight, rect.height);
    const float x = corner.x + local.width * 0.5f * scale.x + shift, y = corner.y + local.height * 0.5f * scale.y;
    values.SetFloat(RectPosX, x);
    values.SetFloat(RectPosY, y);
    _hole = Rect{x - rect.width / 2, y - rect.height / 2, rect.width, rect.height};
    _laidOutFor = corner;
}

void FTUEHighlight::RevealInItsList() const {
    const Ref<ScrollRect> list = target ? target->GetComponentInParent<ScrollRect>() : nullptr;
    if (!list || !list->Content()) return;
    const RectTransform& viewport = *list->Viewport();
    const Rect view = viewport.WorldRect(), shown = target->WorldRect();
    const float unit = viewport.GetRect().height > 0 ? view.height / viewport.GetRect().height : 0;
    if (unit <= 0) return;
    const float margin = kRevealMargin * unit;
    // World y runs upwards: a target above the view's top moves down, one below its bottom moves up.
    Vector2 shift{0, 0};
    for (int axis : {0, 1}) {
        if (axis == 0 ? !list->Horizontal() : !list->Vertical()) continue;
        const float low = view.Min()[axis] + margin, high = view.Max()[axis] - margin;
        if (axis == 1 && shown.Max().y > high)
            shift.y = high - shown.Max().y;
        else if (axis == 1 && shown.Min().y < low)
            shift.y = std::min(low - shown.Min().y, high - shown.Max().y);
        if (axis == 0 && shown.Min().x < low)
            shift.x = low - shown.Min().x;
        else if (axis == 0 && shown.Max().x > high)
            shift.x = std::max(high - shown.Max().x, low - shown.Min().x);
    }
    if (shift == Vector2(0, 0)) return;
    list->StopMovement();
    list->Content()->SetAnchoredPosition(list->Content()->AnchoredPosition() + shift / unit);
    // No further than the list goes: a row at its very end keeps what room the end leaves.
    if (const float at = list->VerticalNormalizedPosition(); shift.y != 0 && (at < 0 || at > 1))
        list->SetVerticalNormalizedPosition(std::clamp(at, 0.0F, 1.0F));
    if (const float at = list->HorizontalNormalizedPosition(); shift.x != 0 && (at < 0 || at > 1))
        list->SetHorizontalNormalizedPosition(std::clamp(at, 0.0F, 1.0F));
}

void FTUEHighlight::FollowTarget() {
    if (!target || !_hole) return;
    // Not against the player's own scroll.
    if (_revealFrames > 0 && Input::TouchCount() == 0) {
        --_revealFrames;
        RevealInItsList();
    }
    const bool resized = Screen::Width() != screenWidth || Screen::Height() != screenHeight;
    // While the window that opened with it still slides into place, what passes over the control, as the Build sheet's
    // filters behind its tabs, is measured anew each frame: taken for a cover, it kept the ring about a tab's icon.
    const bool settling = Time::RealtimeSinceStartup() < _settledAt;
    if (!resized && !settling && RectTransformToScreenSpace(*target) == _laidOutFor) return;
    // A window resized, a list scrolled or a panel slid in: the hole goes where the control now is.
    screenWidth = Screen::Width();
    screenHeight = Screen::Height();
    SetMaterialProperties(SetHighlightContourRect());
}

std::optional<Rect> FTUEHighlight::ScreenRect() const {
    if (!canvasGroup || !canvasGroup->BlocksRaycasts()) return std::nullopt;
    return _hole;
}

void FTUEHighlight::OpenFtueHighlightAreaAnimation(const Rect& rect, bool focus) {
    InitializeHighlight();
    SetMaterialProperties(rect);
    highlightContour->SetLocalScale(Vector3(5));
    backgroundImage->SetAlpha(0);
    _fadeTween = TweenAlpha(backgroundImage, focus ? fadeColor.a : 0, focus ? 0.6f : 0);
    _contourTween = TweenScale(highlightContour->GetSceneObject(), ContourScaleAnimation, 0.6f)
                        .SetEase(Ease::Linear)
                        .OnComplete([this] {
                            backgroundImage->Values().SetFloat(MaskAnimation, 0);
                            StartIdlePulse();
                        });
}

void FTUEHighlight::OpenFtueHighlightArea(const Rect& rect, bool focus) {
    InitializeHighlight();
    backgroundImage->SetAlpha(focus ? fadeColor.a : 0);
    highlightContour->SetLocalScale(ContourScaleAnimation);
    StartIdlePulse();
    SetMaterialProperties(rect);
}

void FTUEHighlight::StartIdlePulse() {
    _pulse = TweenAlpha(highlightContourImage, IdleFade, IdleScaleSpeed)
                 .SetEase(Ease::InOutSine)
                 .SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void FTUEHighlight::Conceal(bool concealed) {
    // Only drawn or not: the hole stays where it is, for the moment it shows again.
    if (canvasGroup->BlocksRaycasts()) canvasGroup->SetAlpha(concealed ? 0 : 1);
    // Laid out anew as it shows again: a new size of the screen meanwhile measured the screen that concealed it as a
    // cover of the control's ends, and the ring stood narrowed at one side of its control.
    if (_concealed && !concealed) _laidOutFor = Rect{};
    _concealed = concealed;
}

void FTUEHighlight::SetSortingOrder(int order) {
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
}

// The arrows.

void FTUEArrowFrame::Initialize() {
    directionArrows = {{Direction::Top, topArrow},
                       {Direction::Left, leftArrow},
                       {Direction::Right, rightArrow},
                       {Direction::Bottom, bottomArrow},
                       {Direction::TopLeft, topLeftArrow},
                       {Direction::TopRight, topRightArrow},
                       {Direction::BottomLeft, bottomLeftArrow},
                       {Direction::BottomRight, bottomRightArrow}};
    for (const auto& [direction, arrow] : directionArrows) SetVisible(arrow, false);
}

void FTUEArrowFrame::SetTarget(const Ref<RectTransform>& parent) {
    GetSceneObject().SetParent(parent->GetSceneObject(), false);
    Stretch(*rectTransform);
    Stretch(*target);
}

void FTUEArrowFrame::SetDirection(paxhaven::Direction direction) {
    for (const auto& [each, arrow] : directionArrows)
        if (each == direction) SetVisible(arrow, true);
}

void FTUEArrowFrame::SetVisible(const Ref<FTUEArrow>& arrow, bool visible) {
    if (arrow) arrow->GetSceneObject().SetActive(visible);
}

// The overlay.

void FunnelKillSwitch::TripleClickAction() {
    const Ref<FunnelManager>& funnels = FunnelManager::Instance();
    if (funnels && funnels->CurrentFunnel()) funnels->KillCurrentFunnel();
}

void FTUEController::OnCreate() {
    BehaviourSingleton::OnCreate();
    if (!IsAlive()) return;
    dialog->Initialize();
    DisplaySkipFunnelButton(false);
    if (const Ref<FunnelManager>& funnels = FunnelManager::Instance()) {
        funnels->AFunnelIsInProgress().Subscribe([this](bool inProgress) { Toggle(inProgress); }).AddTo(this);
        funnels->SkipFunnelButtonDisplayed()
            .Subscribe([this](bool shown) { DisplaySkipFunnelButton(shown); })
            .AddTo(this);
        if (const auto button = skipFunnelButton->GetComponent<Button>())
            button->OnClick()
                .Subscribe([] {
                    if (const Ref<FunnelManager>& manager = FunnelManager::Instance()) manager->SkipCurrentFunnel();
                })
                .AddTo(this);
    }
    Show();
}

void FTUEController::OnStart() {
    // Laid out once, its label written, so that its place over a window's header is known before it first shows.
    const bool shown = skipFunnelButton->ActiveSelf();
    skipFunnelButton->SetActive(true);
    UiLayout::RebuildNow(skipFunnelButton.Get());
    skipFunnelButton->SetActive(shown);
}

void FTUEController::Toggle(bool inProgress) {
    _funnelRunning = inProgress;
    inProgress ? Show() : Clear();
}

void FTUEController::Show() {
    _shown = true;
    _steppedAside = false;
    SetGroup(*canvasGroup, true);
    RefreshVeil();
}

void FTUEController::Hide() {
    _shown = false;
    _steppedAside = false;
    SetGroup(*canvasGroup, false);
    RefreshVeil();
}

void FTUEController::StepAside(bool aside) {
    if (aside != _steppedAside) SetGroup(*canvasGroup, !aside);
    _steppedAside = aside;
    // Each time: a hint may come while another screen is in front.
    for (const Ref<FTUEHighlight>& highlight : highlights) highlight->Conceal(aside);
    for (const Ref<FTUEArrowFrame>& frame : arrowFrames)
        if (frame) frame->GetSceneObject().SetActive(!aside);
}

void FTUEController::AwaitControl(const Ref<SceneObject>& control) {
    if (control && std::ranges::find(awaitedControls, control) == awaitedControls.end())
        awaitedControls.push_back(control);
}

void FTUEController::StopAwaiting(const Ref<SceneObject>& control) {
    std::erase(awaitedControls, control);
}

void FTUEController::Clear() {
    dialog->Hide();
    if (radarWaves) radarWaves->GetSceneObject().SetActive(false);
    CloseAllHighlights();
    CloseAllArrowFrames();
    Hide();
    // Her card stays in sight, the overlay no longer taking touches, while the next lesson may take it over.
    if (dialog->HandingOver()) canvasGroup->SetAlpha(1);
}

Ref<FTUEHighlight> FTUEController::Highlight(const Ref<RectTransform>& target, bool animate, bool focus) {
    if (!target || !target->GetSceneObject().ActiveInHierarchy()) return nullptr;
    const Ref<FTUEHighlight> highlight = Instantiate(highlightTemplate, highlightContainer->GetSceneObject());
    highlight->GetSceneObject().SetActive(true);
    highlight->Initialize();
    highlight->OpenHighlight(target, animate, focus);
    highlight->SetSortingOrder(DrawingOrder(Canvas::Of(target->GetSceneObject())) + 1);
    highlights.push_back(highlight);
    RefreshVeil();
    return highlight;
}

void FTUEController::CloseHighlight(const Ref<FTUEHighlight>& highlight) {
    if (!highlight) return;
    std::erase(highlights, highlight);
    DestroyImmediate(&highlight->GetSceneObject());
    RefreshVeil();
}

void FTUEController::CloseAllHighlights() {
    for (const Ref<FTUEHighlight>& highlight : std::vector(highlights)) CloseHighlight(highlight);
    highlights.clear();
}

Ref<FTUEArrowFrame> FTUEController::ShowArrow(const Ref<RectTransform>& target, paxhaven::Direction direction) {
    const Ref<FTUEArrowFrame> frame = Instantiate(arrowFrameTemplate, GetSceneObject());
    frame->GetSceneObject().SetActive(true);
    frame->Initialize();
    frame->SetTarget(target);
    frame->SetDirection(direction);
    // In front of the veil of a highlight on the same control.
    if (const Ref<Canvas> canvas = frame->GetComponent<Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(DrawingOrder(Canvas::Of(target->GetSceneObject())) + 2);
    }
    arrowFrames.push_back(frame);
    return frame;
}

void FTUEController::CloseArrowFrame(const Ref<FTUEArrowFrame>& frame) {
    if (!frame) return;
    std::erase(arrowFrames, frame);
    DestroyImmediate(&frame->GetSceneObject());
}

void FTUEController::CloseAllArrowFrames() {
    for (const Ref<FTUEArrowFrame>& frame : std::vector(arrowFrames)) CloseArrowFrame(frame);
    arrowFrames.clear();
}

Ref<UIParticleSystem> FTUEController::RadarWaves() {
    if (!radarWaves) {
        radarWaves = Instantiate(radarWavesTemplate.Load(), GetSceneObject());
        radarWaves->GetSceneObject().SetActive(false);
    }
    return radarWaves;
}

void FTUEController::StartRadarWaves(const Ref<RectTransform>& target) {
    if (!target) return;
    const Ref<UIParticleSystem> waves = RadarWaves();
    waves->GetSceneObject().SetParent(target->GetSceneObject(), false);
    Stretch(waves->GetRectTransform());
    waves->GetSceneObject().SetActive(true);
}

void FTUEController::StopRadarWaves() {
    if (!radarWaves) return;
    radarWaves->GetSceneObject().SetParent(GetSceneObject(), false);
    radarWaves->GetSceneObject().SetActive(false);
}

void FTUEController::StartDialog(FunnelBlock& block, const FTUEDialog& dialogToShow) {
    dialog->Show(block, dialogToShow);
}

void FTUEController::CloseDialog() {
    dialog->Hide();
}

void FTUEController::DisplaySkipFunnelButton(bool enable) {
    skipFunnelButton->SetActive(enable);
}

void FTUEController::LateUpdate() {
    if (!_shown && !dialog->HandingOver() && canvasGroup->Alpha() > 0) SetGroup(*canvasGroup, false);
    std::erase_if(highlights, [](const Ref<FTUEHighlight>& highlight) { return !highlight; });
    for (const Ref<FTUEHighlight>& highlight : highlights) highlight->FollowTarget();
    RefreshVeil();
    PlaceSkipButton();
}

void FTUEController::PlaceSkipButton() {
    if (!skipFunnelButton || !skipFunnelButton->ActiveInHierarchy()) return;
    RectTransform& chip = *RectTransform::Of(skipFunnelButton.Get());
    if (!_skipHome) _skipHome = chip.AnchoredPosition();
    const Ref<RectTransform> header = FrontmostWindowHeader();
    const std::optional<SkipPlace> place = SkipButtonPlace(header.Get());
    if (!place) {
        chip.SetLocalScale(Vector3(1, 1, 1));
        chip.SetAnchoredPosition(*_skipHome);
        return;
    }
    if (place->scale != chip.LocalScale().x) chip.SetLocalScale(Vector3(place->scale, place->scale, 1));
    chip.SetPosition(chip.Position() + Vector3(place->rect.Center() - chip.WorldRect().Center(), 0));
}

std::optional<FTUEController::SkipPlace> FTUEController::SkipButtonPlace(const RectTransform* header) const {
    if (!header || !skipFunnelButton) return std::nullopt;
    const RectTransform& chip = *RectTransform::Of(skipFunnelButton.Get());
    const SceneObject* layer = skipFunnelButton->Parent();
    const RectTransform* place = layer ? RectTransform::Of(layer) : nullptr;
    const Rect area = header->WorldRect();
    if (!place || place->Size().y <= 0 || area.width <= 0 || chip.Size().y <= 0) return std::nullopt;
    // The room between the screen's top and the header, which holds nothing but the counters in its middle.
    const Rect screen = place->WorldRect();
    const float unit = screen.height / place->Size().y;
    const float headerTop = area.Max().y;
    const float room = screen.Max().y - headerTop;
    const Vector2 size = chip.Size() * unit;
    const float scale = std::clamp((room - 2 * kSkipMargin * unit) / size.y, kSmallestSkipScale, 1.0F);
    // At the header's right end, unless a close or back button lies under it there: then beside it, to its left, that
    // a finger that reaches for the one does not find the other.
    std::vector<Rect> buttons = HeaderButtons(*header);
    std::ranges::sort(buttons, [](const Rect& a, const Rect& b) { return a.Max().x > b.Max().x; });
    const Vector2 scaled = size * scale;
    const float gap = kSkipButtonGap * unit;
    float right = area.Max().x;
    for (const Rect& button : buttons)
        if (button.Min().x - gap < right && right - scaled.x < button.Max().x + gap) right = button.Min().x - gap;
    right = std::max(right, area.Min().x + scaled.x);
    const float middleY = headerTop + room / 2;
    const auto at = [&](float end) {
        const Vector2 middle{end - scaled.x / 2, middleY};
        return Rect::FromMinMax(middle - scaled / 2.0F, middle + scaled / 2.0F);
    };
    // Nor over what shows along the screen's top, as the balances and the HUD's gauges and clock behind the window:
    // then the nearest place to the left or right of them, over the header and clear of its buttons, with the gap.
    const std::vector<Rect> marks = TopRowMarks();
    const auto meets = [&](float end) {
        const Rect spaced = Rects::Expand(at(end), gap);
        return std::ranges::any_of(marks, [&spaced](const Rect& mark) { return mark.Overlaps(spaced); });
    };
    if (meets(right)) {
        const auto clear = [&](float end) {
            const Rect chip = at(end);
            if (chip.Min().x < area.Min().x || chip.Max().x > area.Max().x || meets(end)) return false;
            return std::ranges::none_of(buttons, [&](const Rect& button) {
                return button.Min().x - gap < chip.Max().x && chip.Min().x < button.Max().x + gap;
            });
        };
        std::optional<float> best;
        for (const Rect& mark : marks)
            for (const float end : {mark.Min().x - gap, mark.Max().x + gap + scaled.x})
                if (clear(end) && (!best || std::abs(end - right) < std::abs(*best - right))) best = end;
        if (best) return SkipPlace{at(*best), scale};
        // Where the top row leaves it no room, as over a popup whose header stands so high that the HUD's balances,
        // gauges and clock fill the strip above it: on the header's own bar, at its right end beside its buttons, as
        // long as that leaves its title, icon and tabs clear.
        if (const std::optional<SkipPlace> inBar = SkipPlaceInBar(*header, buttons, size, unit, gap)) return inBar;
    }
    return SkipPlace{at(right), scale};
}

std::optional<FTUEController::SkipPlace> FTUEController::SkipPlaceInBar(const RectTransform& header,
                                                                        const std::vector<Rect>& buttons, Vector2 size,
                                                                        float unit, float gap) {
    const Rect area = header.WorldRect();
    const float scale = std::clamp((area.height - 2 * kSkipMargin * unit) / size.y, kSmallestSkipScale, 1.0F);
    const Vector2 scaled = size * scale;
    float right = area.Max().x - kSkipMargin * unit;
    for (const Rect& button : buttons)
        if (button.Min().x - gap < right && right - scaled.x < button.Max().x + gap) right = button.Min().x - gap;
    const Vector2 middle{right - scaled.x / 2, area.Center().y};
    const Rect chip = Rect::FromMinMax(middle - scaled / 2.0F, middle + scaled / 2.0F);
    if (chip.Min().x < area.Min().x || chip.height > area.height) return std::nullopt;
    // The bar's buttons count among what it shows: the chip stands beside them with the gap, and meets none of the
    // rest.
    const Rect spaced = Rects::Expand(chip, gap / 2);
    if (std::ranges::any_of(BarMarks(&header), [&spaced](const Rect& mark) { return mark.Overlaps(spaced); }))
        return std::nullopt;
    return SkipPlace{chip, scale};
}

bool FTUEController::SkipButtonDue() const {
    if (skipFunnelButton && skipFunnelButton->ActiveInHierarchy()) return true;
    const Ref<FunnelManager>& funnels = FunnelManager::Instance();
    return _funnelRunning && funnels && funnels->CurrentFunnel() && funnels->CurrentFunnel()->IsSkippable();
}

void FTUEController::RaiseFreeControls(bool veiled) {
    // In front of the veil and of the speaker, behind the shared popups that the settings' Quit asks its question in.
    const int front = DrawingOrder(Canvas::Of(GetSceneObject())) + 1;
    for (LessonFreeControl* control : std::vector(LessonFreeControl::All().begin(), LessonFreeControl::All().end())) {
        const SceneObject& object = control->GetSceneObject();
        control->Raise(veiled && Canvas::Shows(&object) && !CoveredInItsPlace(object, GetSceneObject()), front);
    }
    // A window that a lesson holds open hides the HUD, gear and all, and its own close button lies under the veil:
    // the settings' Quit must stay in reach all the same. Opened from here, the settings leave the window open below.
    // A popup over the HUD, as the question whether to skip the lesson, dims its gear in its place with the rest of
    // the HUD: the HUD's own stays where it stands, under the popup, and a stand-in would only lie over its clock.
    // Whether one is dimmed matters only under the veil: each look searches all that the interface shows at its place,
    // which took a twentieth of a busy airport's frame with no lesson running.
    bool settingsDimmed = false, debugDimmed = false;
    for (const LessonFreeControl* control : LessonFreeControl::All()) {
        if (!veiled || !DimmedFromAbove(control->GetSceneObject(), GetSceneObject())) continue;
        settingsDimmed |= control->OpensSettings();
        debugDimmed |= control->OpensDebugPanel();
    }
    if (settingsButton) settingsButton->SetActive(veiled && !LessonFreeControl::SettingsRaised() && !settingsDimmed);
    // The developer's debug panel likewise, where the switch leaves its button in the layer.
    if (debugButton) debugButton->SetActive(veiled && !LessonFreeControl::DebugPanelRaised() && !debugDimmed);
}

void FTUEController::RefreshVeil() {
    // Everything outside the hole takes the touch, so that only the highlighted control can be worked.
    std::erase_if(highlights, [](const Ref<FTUEHighlight>& highlight) { return !highlight; });
    // Only a running funnel locks the game: the overlay is shown, yet empty, while none runs.
    const bool running = _shown && _funnelRunning;
    // One hole takes in every highlight, such as a card and the row it is to be dragged onto: each must take touches.
    std::optional<Rect> hole, first;
    Ref<FTUEHighlight> holder;
    // The rows of the highlighted controls, which the speaker does not cover either.
    std::vector<Rect> rows;
    const RectTransform& layer = *RectTransform::Of(&dialog->GetSceneObject());
    const float unit = layer.Size().y > 0 ? layer.WorldRect().height / layer.Size().y : 0;
    for (const Ref<FTUEHighlight>& highlight : highlights) {
        const std::optional<Rect> rect = highlight->ScreenRect();
        if (!rect) continue;
        if (highlight->Target() && unit > 0) rows.push_back(RowOf(*highlight->Target(), *rect, unit));
        if (!holder) {
            holder = highlight;
            first = rect;
        }
        hole = hole ? Rect::FromMinMax(glm::min(hole->Min(), rect->Min()), glm::max(hole->Max(), rect->Max())) : *rect;
    }
    // A building that the lesson rings in the airport and alone lets be chosen is its control: the tap on its rings
    // goes through to it, while she speaks too.
    if (!hole && running)
        if (const Ref<BuildablePlacer>& placer = BuildablePlacer::Instance(); placer && placer->SelectionRestricted())
            if (const Ref<UIElementDisplayer>& displayer = UIElementDisplayer::Instance())
                hole = displayer->BuildableFocusHintRect();
    // A popup or a window that opened over the highlighted control, such as a level-up, goes first: the overlay steps
    // aside, veil, speaker and pointers, until it has closed and the control shows again.
    // So does one that a hint waits for under a window, as Build under the planning when the first take-off pays:
    // Marta's word on it would stand over the window and her veil over its Back button, where the player could
    // neither go on nor leave; she speaks beside her pointer once the window is closed.
    // So does a window that hid the highlighted control right after its hint came, as a building's window opened from
    // its bar as a lesson begins, the HUD's buttons sliding away as it comes: the hole left where the control was kept
    // the veil over the window's close button, and Marta would wait for a button that nobody can reach.
    std::erase_if(awaitedControls, [](const Ref<SceneObject>& control) { return !control; });
    // The HUD's bars slide off the screen under a window, still showing there.
    const auto hidden = [](const RectTransform& control) {
        if (!Canvas::Shows(&control.GetSceneObject()) || IsFadedOut(control.GetSceneObject())) return true;
        const Rect seen = FTUEHighlight::RectTransformToScreenSpace(control);
        return seen.Max().x <= 0 || seen.Max().y <= 0 || seen.Min().x >= static_cast<float>(Screen::Width()) ||
               seen.Min().y >= static_cast<float>(Screen::Height());
    };
    const bool awaiting =
        FrontmostWindowHeader() && ((holder && holder->Target() && hidden(*holder->Target())) ||
                                    (!hole && std::ranges::any_of(awaitedControls, [](const Ref<SceneObject>& control) {
                                        return !Canvas::Shows(control.Get());
                                    })));
    // So does the whole layer while a screen that a lesson leaves to the player shows, as the settings opened from
    // their gear: its Quit and its close button are then the player's.
    StepAside(running &&
              (LessonFreeScreen::AnyShows() ||
               (holder && holder->Target() && CoveredByAnotherScreen(*holder->Target(), *first, GetSceneObject())) ||
               awaiting));
    // A step that neither points at anything nor speaks only waits for the game: after a moment without either, the
    // interface is the player's again. The moment bridges the frames between two steps and a hint's short delay.
    const bool guiding = hole || dialog->Displayed().Value();
    if (guiding || !running)
        _unguidedSince.reset();
    else if (!_unguidedSince)
        _unguidedSince = Time::RealtimeSinceStartup();
    bool shown =
        running && !_steppedAside && (guiding || Time::RealtimeSinceStartup() - *_unguidedSince < UnguidedVeilSeconds);
    // A step that comes in the middle of a drag, as a word of Marta's over the planning, leaves the drag to its end:
    // the veil would take the finger's next moves and its lift, and the card would be dropped nowhere.
    if (shown && !_veiled && Input::TouchCount() > 0) shown = false;
    _veiled = shown;
    RaiseFreeControls(shown);
    // Over the level badge: it goes with the veil.
    if (killSwitch) killSwitch->SetActive(shown);
    // The speaker stands in the half of the screen that the hole leaves free, clear of the rows highlighted and of the
    // windows' headers, and where she can of all that the frontmost window shows, or else of its buttons and
    // headings. The headers are searched for over every canvas, once a frame and only while she may speak, and what
    // the window shows only while she speaks.
    const bool speaking = dialog->Displayed().Value();
    const Ref<RectTransform> header = running || speaking ? FrontmostWindowHeader() : nullptr;
    WindowMarks marks = speaking ? WindowLandmarks(header.Get()) : WindowMarks{};
    // Over the airport's view, the HUD's level badge too, which her figure covered where she spoke from the top.
    if (speaking)
        for (const LessonLandmark* landmark : LessonLandmark::All())
            if (const RectTransform* rect = RectTransform::Of(&landmark->GetSceneObject());
                rect && Canvas::Shows(&landmark->GetSceneObject()) &&
                (!landmark->Named() || dialog->Names(landmark->Word())))
                marks.landmarks.push_back(FTUEHighlight::RectTransformToScreenSpace(*rect));
    // Over the header's bar she keeps clear of the tutorial's Skip chip too, which stands at the bar's right end: of
    // its place from the start of each step that is to offer it, before it comes a few seconds in, so that she does not
    // move aside under the finger that reaches for her arrow as it shows.
    std::vector<Rect> bar = speaking ? BarMarks(header.Get()) : std::vector<Rect>{};
    if (!bar.empty() && SkipButtonDue())
        if (const std::optional<SkipPlace> place = SkipButtonPlace(header.Get())) bar.push_back(place->rect);
    dialog->KeepClearOf(hole, rows, running || speaking ? WindowHeads(header.Get()) : std::vector<Rect>{},
                        marks.landmarks, marks.content, marks.rows, bar, marks.headings);
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const Rect open = hole.value_or(Rect{screen.width / 2, screen.height / 2, 0, 0});
    const Vector2 low = glm::clamp(open.Min(), Vector2(0), screen.Max());
    const Vector2 high = glm::clamp(open.Max(), low, screen.Max());
    // Above, below, to the left and to the right of the hole.
    const std::array<Rect, 4> parts{
        Rect::FromMinMax({0, high.y}, screen.Max()),
        Rect::FromMinMax({0, 0}, {screen.width, low.y}),
        Rect::FromMinMax({0, low.y}, {low.x, high.y}),
        Rect::FromMinMax({high.x, low.y}, {screen.width, high.y}),
    };
    for (std::size_t i = 0; i < veil.size() && i < parts.size(); ++i) {
        RectTransform& panel = *veil[i];
        panel.GetSceneObject().SetActive(shown && (hole || i == 0));
        const Rect& part = hole ? parts[i] : screen;
        const RectTransform& parent = *RectTransform::Of(panel.GetSceneObject().Parent());
        const Vector2 origin = parent.GetRect().Min();
        const Vector2 min = Vector2(parent.InverseTransformPoint(Vector3(part.Min(), 0))) - origin;
        const Vector2 max = Vector2(parent.InverseTransformPoint(Vector3(part.Max(), 0))) - origin;
        panel.SetAnchorMin({0, 0});
        panel.SetAnchorMax({0, 0});
        panel.SetPivot({0, 0});
        panel.SetAnchoredPosition(min);
        panel.SetSizeDelta(max - min);
    }
}

}  // namespace paxhaven
