/*
 * Fills the header that the windows share, and measures where the bars and tab rows of the open
 * windows lie on the screen. The searches for bars walk the canvases and keep what they find in
 * one shared record, which is rebuilt when the interface's change count moves or a kept object is
 * gone. Positions and sorting orders are not kept but read at each call. The header itself takes
 * its icon, title and tabs from the window it is given, and the back button's picture follows the
 * number of open windows.
 */
#include "ui/shell/window_header.h"

#include "app/config/config_images.h"
#include "app/config/settings/ui_settings.h"
#include "engine/art/sprite.h"
#include "engine/core/statics.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/interface_changes.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/shell/navigation/screen_stack_extensions.h"
#include "ui/shell/ui_screen.h"
#include "ui/widgets/header_button.h"

namespace paxhaven {

namespace {

/// What the searches for the windows' bars found, kept until the interface changes: the airport's busy frames ask in
/// every frame, and walking the whole interface for them cost a third of such a frame.
struct FoundBars {
    // The change count at the last search. Headers and sheets each have their own, because either
    // list may be asked for without the other.
    std::uint64_t headersAt = 0;
    /// The root canvases that show a window's header, in the order they were made, each with its header.
    std::vector<std::pair<Ref<Canvas>, Ref<SceneObject>>> headers;
    std::uint64_t sheetsAt = 0;
    std::vector<Ref<SceneObject>> sheetHeaders;
};
Static<FoundBars> found;

}  // namespace

REFLECT(UIWindowHeader, _tabStrip, _currentScreenImage, _title, _buttonStyleSelector);

// Alphas are not multiplied: two groups at 0.5 do not count as faded out, one at 0 does. A group's
// own alpha is tested before its wish to ignore its parents, so an ignoring group at 0 still hides
// the object.
bool IsFadedOut(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        const Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>();
        if (group && group->Alpha() <= 0) return true;
        if (group && group->IgnoreParentGroups()) break;
    }
    return false;
}

const SceneObject* FindWindowHeader(const SceneObject& screen) {
    for (const char* path : {"frame/header", "Header/bar"})
        if (const Ref<SceneObject> header = screen.Find(path);
            header && Canvas::Shows(header.Get()) && !IsFadedOut(*header))
            return header.Get();
    // Depth first, and the first header found wins. An inactive child is passed over with
    // everything beneath it.
    for (const SceneObject* child : screen.Children())
        if (child->ActiveInHierarchy())
            if (const SceneObject* header = FindWindowHeader(*child)) return header;
    return nullptr;
}

Ref<RectTransform> FrontmostWindowHeader() {
    FoundBars& bars = *found;
    const auto gone = [](const auto& entry) { return !entry.first || !entry.second; };
    if (bars.headersAt != InterfaceChanges() || std::ranges::any_of(bars.headers, gone)) {
        bars.headersAt = InterfaceChanges();
        bars.headers.clear();
        for (Canvas* canvas : Canvas::All()) {
            // Only root canvases start a search, as it goes down through their children anyway; a
            // nested canvas would give the same header a second time.
            if (!canvas->IsRoot() || !canvas->Enabled() || !Canvas::Shows(&canvas->GetSceneObject())) continue;
            if (const SceneObject* header = FindWindowHeader(canvas->GetSceneObject()))
                bars.headers.emplace_back(canvas, const_cast<SceneObject*>(header));
        }
    }
    // The order of the canvases may change without the interface changing; of two in one place the later is in front.
    const SceneObject* frontmost = nullptr;
    int order = 0;
    for (const auto& [canvas, header] : bars.headers) {
        // Only a strictly lower order is passed over, so with orders 5, 10, 10 the third entry
        // wins. Testing frontmost first lets the first entry in whatever its order; without that,
        // one at -5 would lose to the initial 0.
        if (frontmost && canvas->SortingOrder() < order) continue;
        frontmost = header.Get();
        order = canvas->SortingOrder();
    }
    return frontmost ? RectTransform::Of(frontmost) : nullptr;
}
std::vector<Rect> WindowHeads(const RectTransform* header) {
    FoundBars& bars = *found;
    if (bars.sheetsAt != InterfaceChanges() || std::ranges::any_of(bars.sheetHeaders, std::logical_not{})) {
        bars.sheetsAt = InterfaceChanges();
        bars.sheetHeaders.clear();
        // Nested canvases count here as well, since the path is looked up from each canvas's own
        // object and not searched for deeper down.
        for (const Canvas* canvas : Canvas::All()) {
            if (!canvas->Enabled() || !Canvas::Shows(&canvas->GetSceneObject())) continue;
            if (Ref<SceneObject> bar = canvas->GetSceneObject().Find("sheet/Header");
                bar && Canvas::Shows(bar.Get()) && !IsFadedOut(*bar))
                bars.sheetHeaders.push_back(std::move(bar));
        }
    }
    std::vector<Rect> heads;
    if (header) heads.push_back(header->WorldRect());
    // Measured at each call, so a sheet that slides is followed even while the kept list stands.
    for (const Ref<SceneObject>& bar : bars.sheetHeaders) heads.push_back(RectTransform::Of(bar.Get())->WorldRect());
    return heads;
}

// Climbs to the root canvas first, so any object in the window gives the same rows. An object
// outside a canvas gives none. Nothing is kept between calls: each one walks the window again.
std::vector<Rect> WindowTabRows(const SceneObject& inWindow) {
    std::vector<Rect> rows;
    const Canvas* canvas = Canvas::Of(&inWindow);
    if (!canvas) return rows;
    for (const Ref<ToggleGroup>& group : canvas->Root().GetSceneObject().GetComponentsInChildren<ToggleGroup>()) {
        const SceneObject& row = group->GetSceneObject();
        // A toggle group without a LayoutRow on the same object is not taken for a row of tabs.
        if (row.GetComponent<LayoutRow>() && Canvas::Shows(&row) && !IsFadedOut(row))
            rows.push_back(RectTransform::Of(&row)->WorldRect());
    }
    return rows;
}

REFLECT(BackButton, _screenStack, _screenElementsToCloseOnBack);
REFLECT(BackButtonView, _screenStack, _image, _closeSprite, _backSprite);

void UIWindowHeader::Enable(bool enable) {
    GetComponent<Canvas>()->SetEnabled(enable);
}

void UIWindowHeader::UpdateHeaderForWindow(const UIWindow& window) {
    UpdateHeaderButtons(window.AssociatedButton(), window.RelatedHeaderButtons());
    UpdateCurrentScreenIcon(UiIconNamed(window.IconName()));
    // Without a key the text is emptied, or the title of the window before would stay.
    if (window.TitleKey().empty()) {
        _title->SetText({});
    } else {
        _title->SetTextKey(window.TitleKey());
    }
}

void UIWindowHeader::UpdateHeaderButtons(const Ref<HeaderButton>& associatedButton,
                                         const std::vector<Ref<HeaderButton>>& headerButtonsToShow) {
    _tabStrip->SetActive(associatedButton || !headerButtonsToShow.empty());
    // Inactive tabs are included, because those hidden for the last window must be found to be
    // shown again.
    for (const Ref<HeaderButton>& tab : _tabStrip->GetComponentsInChildren<HeaderButton>(Inactive::Include)) {
        tab->InitializeButtonStyles(_buttonStyleSelector);
        // Being shown and being selected are set apart: the associated tab appears only if it is
        // also in the list. With no associated tab, none is selected.
        tab->SetShown(std::ranges::count(headerButtonsToShow, tab) > 0);
        tab->SetSelected(tab == associatedButton);
    }
}

void UIWindowHeader::UpdateCurrentScreenIcon(const Ref<Sprite>& icon) {
    _currentScreenImage->SetSprite(icon);
    _currentScreenImage->GetSceneObject().SetActive(static_cast<bool>(icon));
}

void BackButton::OnClick() {
    for (const Ref<ScreenElement>& element : _screenElementsToCloseOnBack) element->Close();
    _screenStack->PopLast();
}

void BackButtonView::OnCreate() {
    // The open window counts as one, so a count of 1 gives the cross and 2 gives the arrow. Popups
    // lie on another layer and don't change it.
    ScreenStackExtensions::OpenedScreenCount(_screenStack, {ScreenLayer::SubWindow, ScreenLayer::Window})
        .Subscribe([this](int count) { _image->SetSprite(count > 1 ? _backSprite : _closeSprite); })
        .AddTo(this);
}

}  // namespace paxhaven
