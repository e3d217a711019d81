/*
 * Builds the shop's bar of category tabs and keeps its content, selection and scrolling in step.
 * An update of the player's offers goes to RefreshContent, which filters the categories, has the
 * factory turn them into view models, settles the selection and hands the items to the recycler.
 * The shared SelectedShopCategory joins the parts: a tapped toggle runs its model's action, the
 * action sets the selection, and the colour, background and toggle behaviours answer to the
 * change. While active, the adapter also measures the bar on each update to narrow the view, set
 * the fades and feed the two end buttons.
 */
#include "shop/screens/shop_category_bar.h"

#include "engine/art/sprite.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/text_size_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/logging/logs.h"
#include "liveops/events/live_event.h"
#include "liveops/events/live_event_data.h"
#include "liveops/events/live_event_manager.h"
#include "planning/screen/funnel_utils.h"
#include "progression/tutorial/funnel_ui_components.h"
#include "progression/tutorial/funnel_ui_references.h"
#include "shop/rules/shop_offer_extensions.h"
#include "shop/shop_data.h"
#include "shop/shop_manager.h"
#include "ui/framework/lists/layouts/layout.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/framework/lists/scrolling/scroller.h"

namespace paxhaven {

REFLECT(FunnelComponentShopOfferCategory, FunnelComponent, Category);
// The two ends work as a pair: without either of them ShowWhatIsOutOfSight returns early, so the
// view is not narrowed and the fades are not touched. Each fade may be absent by itself.
REFLECT(ShopCategoryAdapter, _selectedShopCategory, _base, _event, OPTIONAL(_allFunnelComponentsShopOfferCategories),
        OPTIONAL(_pastTheStart), OPTIONAL(_pastTheEnd), OPTIONAL(_startFade), OPTIONAL(_endFade));
REFLECT(ShopCategoriesOutOfSight, _adapter, _atTheEnd, _button);
REFLECT(ShopCategoryCurrencyBinder, _selectedShopCategory, _razOririCategory, _tokenCategory, _dollarCategory);
REFLECT(SelectedCategoryTextColorView, _idleColor, _selectedColor, _selectedShopCategory);
REFLECT(ShopCategoryBackground, _selectedCategory, OPTIONAL(_normal), OPTIONAL(_selected));
REFLECT(ShopCategorySelect);
REFLECT(ShopCategorySelectedState, _selectedCategory);

namespace ShopCategoryViewModelFactory {

// Binds the category into the action, so that a view can run its selection without knowing which
// category it shows. An empty callback makes the action do nothing. Only the event's model takes
// the refresh, as only it has a countdown.
AnyModel Create(const ShopCategoryInfo& info, const SelectCallback& select, const Action& refresh) {
    const ShopOfferCategory category = info.Category();
    const Action selectAction = [select, category] {
        if (select) select(category);
    };
    if (category == ShopOfferCategory::EventPacks) return CreateEventViewModel(info, selectAction, refresh);
    return CreateBaseViewModel(info, selectAction);
}

Ptr<ShopCategoryViewModel> CreateBaseViewModel(const ShopCategoryInfo& info, const Action& select) {
    auto model = Make<ShopCategoryViewModel>();
    // The adapter declares stable ids, so each model in the bar needs one of its own; the
    // category's name serves, with one tab for each category.
    model->Id = ToString(info.Category());
    model->ShopCategory = info.Category();
    model->Title = LocalizedString::FromText(info.Title());
    model->Image = info.Image();
    model->BackgroundImage = info.Background();
    model->SelectAction = select;
    // PathsOutOfSight collects this path when the tab is out of view, so that an end button can
    // stand in for the tab's badge.
    model->Path = ToString(info.Category());
    return model;
}

// Takes title, background and end time from the running main event rather than from the category
// info. Without a main event it logs an error and returns null, which SetContent takes as a
// category to leave out.
Ptr<ShopCategoryEventViewModel> CreateEventViewModel(const ShopCategoryInfo& info, const Action& select,
                                                     const Action& refresh) {
    const Ref<ShopSettings> settings = ShopManager::Settings();
    // Mock data is tried first, so that the event tab can be shown with no live event running.
    if (settings && settings->UseMockData()) return CreateMockedEventViewModel(info, select, refresh);
    const Ref<LiveEventManager>& events = LiveEventManager::Instance();
    const Ptr<LiveEvent> event = events ? events->MainEvent().Value() : nullptr;
    if (!event) {
        Logs::Shop.Error().Write("There should not be an active category " + ToString(info.Category()) +
                                 " if there is no main event!");
        return {};
    }
    auto model = Make<ShopCategoryEventViewModel>();
    model->ShopCategory = info.Category();
    // An event whose data is absent is titled by its id.
    model->Title = LocalizedString::FromText(event->Data() ? event->Data()->EventName() : event->Id());
    model->BackgroundImage = event->ShopCategoryBackgroundIcon();
    // An event may have no end. The flag tells the view so, since ExpirationDate is filled in
    // either way.
    model->HasExpirationDate = event->EndDateTime().has_value();
    model->ExpirationDate = static_cast<double>(event->EndTimeTotalSeconds());
    // At expiry the refresh builds the whole bar again, which drops the event's tab once its event
    // is no longer active.
    model->ExpirationDateAction = refresh;
    model->SelectAction = select;
    model->Path = ToString(info.Category());
    return model;
}

// Fills the same fields as the real event's model, from the settings. Without a mock event the
// title falls back to the category's own, and without settings the expiration date is 0.
Ptr<ShopCategoryEventViewModel> CreateMockedEventViewModel(const ShopCategoryInfo& info, const Action& select,
                                                           const Action& refresh) {
    const Ref<ShopSettings> settings = ShopManager::Settings();
    const Ref<LiveEventData> event = settings ? settings->MockEvent() : nullptr;
    auto model = Make<ShopCategoryEventViewModel>();
    model->ShopCategory = info.Category();
    model->Title = LocalizedString::FromText(event ? event->EventName() : info.Title());
    model->BackgroundImage = info.Background();
    model->HasExpirationDate = true;
    model->ExpirationDate = settings ? static_cast<double>(settings->MockEventExpirationDate()) : 0;
    model->ExpirationDateAction = refresh;
    model->SelectAction = select;
    model->Path = ToString(info.Category());
    return model;
}

// Returns null when the category has no info, having logged it in GetCategoryInfo; the caller then
// leaves its holder as it was.
Ptr<ShopCategoryCurrencyViewModel> CreateCurrencyViewModel(ShopOfferCategory category, const SelectCallback& select) {
    const Ref<ShopCategoryInfo> info = GetCategoryInfo(category);
    if (!info) return {};
    auto model = Make<ShopCategoryCurrencyViewModel>();
    model->ShopCategory = info->Category();
    model->Image = info->Image();
    model->BackgroundImage = info->Background();
    model->SelectAction = [select, category] {
        if (select) select(category);
    };
    model->Path = ToString(category);
    return model;
}

// Searches the list in order and returns the first match. A category that is not listed gives an
// error in the log and null, so callers have to check the result.
Ref<ShopCategoryInfo> GetCategoryInfo(ShopOfferCategory category) {
    for (const Ref<ShopCategoryInfo>& info : ShopManager::GetCategoryList()) {
        if (info->Category() == category) return info;
    }
    Logs::Shop.Error().Write("Category info not found ({0})", ToString(category));
    return {};
}

}  // namespace ShopCategoryViewModelFactory

void ShopCategoryAdapter::OnCreate() {
    MultipleViewTypeAdapter::OnCreate();
    _funnelComponent = GetComponent<FunnelUIScrollView>();
    // Once filled, the map is not built again. Of two pairs with the same category the later one
    // stands, and the map is then smaller than the list, so a further call would only write the
    // same entries again.
    if (_funnelComponentsByShopOfferCategory.size() == _allFunnelComponentsShopOfferCategories.size()) return;
    for (const FunnelComponentShopOfferCategory& pair : _allFunnelComponentsShopOfferCategories)
        _funnelComponentsByShopOfferCategory[pair.Category] = pair.FunnelComponent;
}

void ShopCategoryAdapter::DelayedStart() {
    MultipleViewTypeAdapter::DelayedStart();
    ShopManager::ObservePlayerOffersUpdated()
        .Subscribe([this](const std::vector<Ptr<ShopOffer>>& offers) { RefreshContent(offers); })
        .AddTo(this);
    // Dragging, paging and layout all move the tabs, so what is out of sight is worked out afresh
    // on each update rather than on particular events. An inactive bar is skipped.
    EveryUpdate()
        .Where([this] { return IsActiveAndEnabled(); })
        .Subscribe([this] { ShowWhatIsOutOfSight(); })
        .AddTo(this);
    // A tab chosen where the bar's edge cuts it comes wholly into view, once the bar is laid out for it.
    _selectedShopCategory->GetObservable()
        .Subscribe([this](ShopOfferCategory) {
            // One wait for each selection: without Take(1) the bar would be pulled back to the
            // selected tab at the end of every frame, and could not be dragged away from it.
            EndOfFrame().Take(1).Subscribe([this] { BringSelectedIntoView(); }).AddTo(this);
        })
        .AddTo(this);
}

// The keys are the numbers of the types that GetViewType returns, so a new view type needs a
// template here as well.
ShopCategoryAdapter::TemplateMap ShopCategoryAdapter::GetViewHolderByType() const {
    return {{static_cast<std::uint32_t>(ShopCategoryViewType::Base), _base},
            {static_cast<std::uint32_t>(ShopCategoryViewType::Event), _event}};
}

// Rebuilds the bar for these offers. Both the offers' update and the expiry of the event's
// countdown lead here.
void ShopCategoryAdapter::RefreshContent(const std::vector<Ptr<ShopOffer>>& offers) {
    if (_funnelComponent) {
        _funnelComponent->StartListLoading();
        // The tutorial's view is told that loading has ended only after the recycler has updated
        // its views, as before that there are no new tabs for it to point at. The reference is
        // captured by itself and tested again when the call runs.
        GetRecyclerView()->AddPostUpdateViewsCall([funnel = _funnelComponent] {
            if (funnel) funnel->EndListLoading();
        });
    }
    SetContent(GetActiveCategories(ShopManager::GetCategoryList(), offers));
    if (const Ref<RecyclerView>& bar = GetRecyclerView())
        bar->AddPostUpdateViewsCall([this] { BringSelectedIntoView(); });
}

// Finds the tab of the selected category and scrolls just far enough to show it. A selected
// category with no tab in the bar, being of another type than Content, leaves the bar where it is.
void ShopCategoryAdapter::BringSelectedIntoView() {
    const ShopOfferCategory selected = _selectedShopCategory->Value();
    for (int position = 0; position < Count(); ++position) {
        const IShopCategory* model = GetItemAt(position).Get<IShopCategory>();
        if (!model || model->ShopCategory != selected) continue;
        const Ref<ViewHolder> holder = GetRecyclerView()->GetViewHolderForAdapterPosition(position);
        // A tab without a view has no rectangle to measure, so the recycler scrolls to it by its
        // position instead.
        if (!holder) return GetRecyclerView()->ScrollToPosition(position);
        ScrollRect* scroll = GetRecyclerView()->GetComponent<ScrollRect>().Get();
        if (!scroll || !scroll->Content()) return;
        const Rect view = scroll->Viewport()->WorldRect(), tab = holder->GetRectTransform().WorldRect();
        // The width that scrolling can uncover, which the normalized position from 0 to 1 spans.
        // With content 1000 wide in a view of 400 it is 600, so a tab reaching 60 past the right
        // edge moves the position by 60 / 600 = 0.1.
        const float hidden = scroll->Content()->WorldRect().width - view.width;
        // Positive when the tab passes the right edge, negative when it starts left of the view,
        // and 0 when it is wholly shown. A tab that starts 30 before the view gives -30.
        const float shift = tab.Max().x > view.Max().x ? tab.Max().x - view.Max().x : std::min(tab.x - view.x, 0.0F);
        // Content no wider than the view has nothing to scroll, and dividing by its hidden width
        // would be meaningless.
        if (hidden > 0 && shift != 0)
            scroll->SetHorizontalNormalizedPosition(
                std::clamp(scroll->HorizontalNormalizedPosition() + shift / hidden, 0.0F, 1.0F));
        return;
    }
}

// Walks the tabs in order and judges each by its rectangle if it has a view, else by whether a tab
// with a view has come before it. Returns an empty list while the bar cannot be measured.
std::vector<std::string> ShopCategoryAdapter::PathsOutOfSight(bool atTheEnd) const {
    const Ref<RecyclerView>& bar = GetRecyclerView();
    const ScrollRect* scroll = bar ? bar->GetComponent<ScrollRect>().Get() : nullptr;
    if (!scroll || !scroll->Content() || !scroll->Viewport()) return {};
    const Rect view = scroll->Viewport()->WorldRect();
    // A tab's badge stands at its right end, within half the bar's height of it: a tab cut at the left keeps it in
    // sight until no more of the tab shows.
    const float badge = view.height / 2;
    std::vector<std::string> paths;
    // The tabs that have no view lie before those in sight, or after them.
    bool passedTheView = false;
    for (int position = 0; position < Count(); ++position) {
        bool out = atTheEnd ? passedTheView : !passedTheView;
        if (const Ref<ViewHolder> holder = bar->GetViewHolderForAdapterPosition(position)) {
            passedTheView = true;
            const Rect tab = holder->GetRectTransform().WorldRect();
            // In a view from 0 to 400 that is 80 high, a tab ending at 410 is out at the end, but
            // one ending at 400.5 is not. At the start a tab ending at 30 is out, as 30 is less
            // than the badge's 40, and one ending at 50 is still in sight.
            out = atTheEnd ? tab.Max().x > view.Max().x + 1 : tab.Max().x < view.x + badge;
        }
        const INotificationBadgePath* model = GetItemAt(position).Get<INotificationBadgePath>();
        if (out && model) paths.push_back(model->Path);
    }
    return paths;
}

void ShopCategoryAdapter::ShowWhatIsOutOfSight() const {
    const Ref<RecyclerView>& bar = GetRecyclerView();
    const ScrollRect* scroll = bar ? bar->GetComponent<ScrollRect>().Get() : nullptr;
    if (!scroll || !scroll->Content() || !scroll->Viewport() || !_pastTheStart || !_pastTheEnd) return;
    // Whether the tabs fit is judged on the room that the bar would have without the two ends, and without narrowing
    // its view, so that showing them cannot turn them off again.
    const Rect list = scroll->GetRectTransform().WorldRect();
    // Say the list spans 60 to 440 between two ends that reach out to 0 and 500. The room is then
    // 380 + 60 + 60 = 500, and tabs 450 wide fit. Judged on 380 they would not, and the ends would
    // go on and off by turns.
    float room = list.width;
    if (_pastTheStart->GetSceneObject().ActiveSelf()) room += list.x - _pastTheStart->GetRectTransform().WorldRect().x;
    if (_pastTheEnd->GetSceneObject().ActiveSelf())
        room += _pastTheEnd->GetRectTransform().WorldRect().Max().x - list.Max().x;
    const bool overflows = scroll->Content()->WorldRect().width > room + 1;
    // Called also when the tabs fit, as that is what takes an earlier narrowing back to zero.
    FitViewToWholeTabs(overflows);
    const Layout& layout = bar->GetLayout();
    const float offset = layout.ScrollOffset();
    for (const Ref<ShopCategoriesOutOfSight>& side : {_pastTheStart, _pastTheEnd}) {
        // A unit of slack keeps rounding from leaving a button live at the very end: with a
        // greatest offset of 600, an offset of 599.5 counts as the end.
        const bool more = side->AtTheEnd() ? offset < layout.MaxScrollOffset() - 1 : offset > 1;
        side->Show(overflows, overflows && more,
                   overflows ? PathsOutOfSight(side->AtTheEnd()) : std::vector<std::string>{});
    }
    // An end fades out only where its edge cuts a tab, as while the bar is dragged: the bar at rest shows whole tabs.
    const auto cuts = [&layout](float edge) {
        // An edge cuts a tab only when it lies more than one unit inside it. For a tab from 100 to
        // 200, an edge at 150 cuts it, and one at 100 or 199.5 does not.
        for (int position = 0; position < layout.ItemCount(); ++position) {
            const Layout::Span span = layout.ItemSpan(position);
            if (span.start < edge - 1 && span.end > edge + 1) return true;
        }
        return false;
    };
    if (_startFade) _startFade->SetActive(overflows && cuts(offset));
    if (_endFade) _endFade->SetActive(overflows && cuts(offset + layout.ViewportSize()));
}

// Computes one inset for both sides of the view and applies it to the viewport and the fades. The
// room is measured on the scroll rect, not on the viewport, so an inset already applied does not
// narrow the next result further.
void ShopCategoryAdapter::FitViewToWholeTabs(bool overflows) const {
    ScrollRect* scroll = GetRecyclerView()->GetComponent<ScrollRect>().Get();
    const Layout& layout = GetRecyclerView()->GetLayout();
    const int count = layout.ItemCount();
    float inset = 0;
    if (overflows && count > 1) {
        // The view holds whole tabs of the narrowest kind, the padding at both ends of the bar and the gaps between
        // them; a wider tab, as the live event's, may still be cut where it comes.
        float narrowest = layout.ItemSpan(0).Size();
        for (int position = 1; position < count; ++position)
            narrowest = std::min(narrowest, layout.ItemSpan(position).Size());
        // The gap between the first two tabs stands for them all, which is why a bar of one tab is
        // left out above.
        const float gap = layout.ItemSpan(1).start - layout.ItemSpan(0).end;
        // Whatever the content has beyond the stretch from the first tab's start to the last one's
        // end is padding.
        const float padding = scroll->Content()->Size().x - (layout.ItemSpan(count - 1).end - layout.ItemSpan(0).start);
        const float room = scroll->GetRectTransform().Size().x;
        // Each tab but the last brings a gap with it, so adding one gap to the room lets every tab
        // count as tab plus gap. With room 500, padding 20, gap 10 and tabs of 100, that is 490 /
        // 110, or 4 whole tabs. At least one is kept even where none fits.
        const float whole = std::max(std::floor((room - padding + gap) / (narrowest + gap)), 1.0F);
        // The same figures leave 500 - 20 - 400 - 30 = 50, so 25 is taken off each side. The floor
        // of 0 keeps a single tab wider than the room from widening the view.
        inset = std::max((room - padding - whole * narrowest - (whole - 1) * gap) / 2, 0.0F);
    }
    RectTransform& view = *scroll->Viewport();
    // The right offset is the inset negated, hence the sum in its test. As this runs on every
    // update, the offsets are written only when they really change.
    if (std::abs(view.OffsetMin().x - inset) > 0.01F || std::abs(view.OffsetMax().x + inset) > 0.01F)
        view.SetOffsets({inset, view.OffsetMin().y}, {-inset, view.OffsetMax().y});
    for (const auto& [fade, x] : {std::pair(_startFade, inset), std::pair(_endFade, -inset)}) {
        RectTransform* rect = fade ? RectTransform::Of(*fade) : nullptr;
        if (rect && std::abs(rect->AnchoredPosition().x - x) > 0.01F)
            rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
    }
}

void ShopCategoryAdapter::PageTowards(bool atTheEnd) const {
    const Ref<RecyclerView>& bar = GetRecyclerView();
    if (!bar) return;
    Layout& layout = bar->GetLayout();
    // FitViewToWholeTabs changes the view's width, so the layout's size is brought up to date
    // before its offsets and spans are read.
    layout.UpdateContainerSize();
    const int count = layout.ItemCount();
    const float start = layout.ScrollOffset(), size = layout.ViewportSize(), end = start + size;
    // A hair out of view counts as in it.
    constexpr float kSlack = 1;
    if (atTheEnd) {
        // With tabs of 100, gaps of 10 and a view from 0 to 430, four tabs show whole. The fifth
        // ends at 540, so the bar jumps to position 4.
        for (int position = 0; position < count; ++position)
            if (layout.ItemSpan(position).end > end + kSlack) return bar->GetScroller().JumpToPosition(position);
        return;
    }
    // Goes back from the last tab to the nearest one that starts before the view. With the same
    // tabs and the view at 440, that is position 3, ending at 430; a view from position 0 reaches
    // just that far, so the bar jumps to 0.
    for (int last = count - 1; last >= 0; --last) {
        if (layout.ItemSpan(last).start >= start - kSlack) continue;
        // The first tab from which the view reaches as far as that one's end.
        for (int first = 0; first <= last; ++first)
            if (layout.ItemSpan(last).end <= layout.GetScrollTarget(first, 0, false) + size + kSlack)
                return bar->GetScroller().JumpToPosition(first);
        return;
    }
}

void ShopCategoriesOutOfSight::OnCreate() {
    _button->OnClick().Subscribe([this] { _adapter->PageTowards(_atTheEnd); }).AddTo(this);
}

// The adapter calls this on each update, so a list equal to the present one is not published again
// to the badge.
void ShopCategoriesOutOfSight::Show(bool shown, bool more, std::vector<std::string> paths) {
    GetSceneObject().SetActive(shown);
    _button->SetInteractable(more);
    if (paths != _paths.Value()) _paths.SetValue(std::move(paths));
}

// Keeps the given order, and with it the order of the tabs. A category stays if at least one offer
// belongs to it; the event's category also needs the main event to be active, whatever the offers
// say.
std::vector<Ref<ShopCategoryInfo>> ShopCategoryAdapter::GetActiveCategories(
    const std::vector<Ref<ShopCategoryInfo>>& categories, const std::vector<Ptr<ShopOffer>>& offers) {
    const Ref<LiveEventManager>& events = LiveEventManager::Instance();
    const bool eventActive = events && events->IsMainEventActive();
    std::vector<Ref<ShopCategoryInfo>> active;
    for (const Ref<ShopCategoryInfo>& info : categories) {
        if (info->Category() == ShopOfferCategory::EventPacks && !eventActive) continue;
        const bool offered = std::ranges::any_of(offers, [&](const Ptr<ShopOffer>& offer) {
            return ShopOfferExtensions::ContainsCategory(*offer, info->Category());
        });
        if (offered) active.push_back(info);
    }
    return active;
}

std::vector<Ref<ShopCategoryInfo>> ShopCategoryAdapter::GetContentCategories(
    const std::vector<Ref<ShopCategoryInfo>>& categories) {
    std::vector<Ref<ShopCategoryInfo>> content;
    for (const Ref<ShopCategoryInfo>& info : categories) {
        if (info->Type() == ShopCategoryType::Content) content.push_back(info);
    }
    return content;
}

ShopCategoryViewType ShopCategoryAdapter::GetViewType(const ShopCategoryInfo& info) {
    return info.Category() == ShopOfferCategory::EventPacks ? ShopCategoryViewType::Event : ShopCategoryViewType::Base;
}

// Makes tabs only for the Content categories, while the selection is settled among all the active
// ones. A selected category of another type is thus kept, not replaced by the first tab.
void ShopCategoryAdapter::SetContent(const std::vector<Ref<ShopCategoryInfo>>& categories) {
    std::vector<ViewTypeItem> items;
    const auto select = [selected = _selectedShopCategory](ShopOfferCategory category) {
        selected->SetSelection(category);
    };
    // Reads the offers when it is run, not when the model is made, so an expiry rebuilds the bar
    // from what the player has by then. Without shop data it does nothing.
    const Action refresh = [this] {
        const Ptr<ShopData>& data = ShopManager::Data().Value();
        if (data) RefreshContent(data->PlayerOffers().ToList());
    };
    // The bar shows a few tabs at a time, and the names of them all share one size, the same on every page.
    std::vector<std::string> names;
    for (const Ref<ShopCategoryInfo>& info : GetContentCategories(categories)) {
        AnyModel model = ShopCategoryViewModelFactory::Create(*info, select, refresh);
        if (!model) continue;
        if (const ITitle* titled = model.Get<ITitle>()) names.push_back(titled->Title);
        items.emplace_back(GetViewType(*info), std::move(model));
    }
    // The group gets the names of all the tabs, including those that have no view yet, so that the
    // size does not change as tabs scroll in.
    if (const Ref<TextSizeGroup> group = GetComponent<TextSizeGroup>()) group->SetAlsoFitting(std::move(names));
    // The selection is settled before the items are handed over, so that new tabs are compared
    // with a category that is present.
    SelectInitial(categories);
    Replace(std::move(items), ReplacingMode::Queue);
}

bool ShopCategoryAdapter::HasSelectedCategory(const std::vector<Ref<ShopCategoryInfo>>& categories) const {
    const ShopOfferCategory selected = _selectedShopCategory->Value();
    return selected != ShopOfferCategory::None &&
           std::ranges::any_of(categories, [selected](const auto& info) { return info->Category() == selected; });
}

// With no categories at all the old selection stays and an error is logged. Otherwise a selection
// of None, or of a category that has gone, gives way to the first in the list.
void ShopCategoryAdapter::SelectInitial(const std::vector<Ref<ShopCategoryInfo>>& categories) {
    if (categories.empty()) {
        Logs::Shop.Error().Write("Category list is empty");
        return;
    }
    if (!HasSelectedCategory(categories)) _selectedShopCategory->SetSelection(categories.front()->Category());
}

// Views are reused for other categories, so the tutorial's component is looked up by the model's
// category at each binding. A category without one is logged, and its tab still works as a tab.
void ShopCategoryAdapter::OnBindViewHolder(ViewHolder& holder, int position) {
    MultipleViewTypeAdapter::OnBindViewHolder(holder, position);
    const IShopCategory* model = GetItemAt(position).Get<IShopCategory>();
    if (!model) return;
    const auto found = _funnelComponentsByShopOfferCategory.find(model->ShopCategory);
    if (found == _funnelComponentsByShopOfferCategory.end()) {
        Logs::Shop.Error().Write("No FunnelUISelectableReference found for {0}.", ToString(model->ShopCategory));
        return;
    }
    FunnelUtils::InitializeFunnelUIToggleIfNeeded(holder, found->second);
}

// Gives each currency's holder a model whose action sets the same shared selection as the tabs, so
// choosing a currency deselects the tab shown, and the reverse.
void ShopCategoryCurrencyBinder::OnEnable() {
    const auto select = [selected = _selectedShopCategory](ShopOfferCategory category) {
        selected->SetSelection(category);
    };
    const std::pair<ShopOfferCategory, Ref<ModelHolder>> holders[] = {{ShopOfferCategory::RazOriri, _razOririCategory},
                                                                      {ShopOfferCategory::Tokens, _tokenCategory},
                                                                      {ShopOfferCategory::Dollars, _dollarCategory}};
    for (const auto& [category, holder] : holders) {
        if (auto model = ShopCategoryViewModelFactory::CreateCurrencyViewModel(category, select))
            holder->SetModel(model);
    }
}

void SelectedCategoryTextColorView::OnEnable() {
    // Runs again when either the selection or the model changes, so a view that is given another
    // category takes the right colour without a new selection. The subscription ends on disable,
    // as each enable makes a new one.
    CombineLatest(_selectedShopCategory->GetObservable(), GetModelObservableNotNull<IShopCategory>(this))
        .Subscribe([this](const auto& pair) {
            const bool selected = std::get<1>(pair)->ShopCategory == std::get<0>(pair);
            GetComponent<Text>()->SetColor(selected ? _selectedColor : _idleColor);
        })
        .AddToOnDisable(this);
}

void ShopCategoryBackground::OnEnable() {
    // Subscribed before the selection below, so that the model's own background is already in
    // _normal when the sprite is chosen.
    GetModelObservableNotNull<IBackgroundImage>(this)
        .Subscribe([this](const auto& model) {
            if (model->BackgroundImage) _normal = model->BackgroundImage;
        })
        .AddToOnDisable(this);
    CombineLatest(_selectedCategory->GetObservable(), GetModelObservableNotNull<IShopCategory>(this))
        .Subscribe([this](const auto& pair) {
            const bool selected = std::get<1>(pair)->ShopCategory == std::get<0>(pair);
            // Either sprite may be absent; the image then keeps the one it has.
            const Ref<Sprite>& sprite = selected ? _selected : _normal;
            if (sprite) GetComponent<Image>()->SetSprite(sprite);
        })
        .AddToOnDisable(this);
}

void ShopCategorySelect::OnEnable() {
    GetModelObservableNotNull<IShopCategorySelectAction>(this)
        .Subscribe([this](const auto& model) { SetSelectAction(model->SelectAction); })
        .AddToOnDisable(this);
    // Only turning on counts. A toggle turned off has lost the selection, and running its action
    // would take the selection back. The action is read at the tap, so it is that of the latest
    // model.
    GetComponent<Toggle>()
        ->OnValueChangedAsObservable()
        .Where([](bool on) { return on; })
        .Subscribe([this](bool) { TriggerSelectAction(); })
        .AddToOnDisable(this);
}

// Starts the toggle off, without notice, until the first pair of selection and model arrives.
void ShopCategorySelectedState::OnCreate() {
    GetComponent<Toggle>()->SetIsOnWithoutNotify(false);
}

void ShopCategorySelectedState::OnEnable() {
    CombineLatest(_selectedCategory->GetObservable(), GetModelObservableNotNull<IShopCategory>(this))
        .Subscribe([this](const auto& pair) {
            const bool selected = std::get<1>(pair)->ShopCategory == std::get<0>(pair);
            const Ref<Toggle> toggle = GetComponent<Toggle>();
            // Set without notice, since a notice would reach ShopCategorySelect and run the
            // selection again for a change that came from the selection itself.
            toggle->SetIsOnWithoutNotify(selected);
            // The category shown is not tapped again.
            toggle->SetInteractable(!selected);
        })
        .AddToOnDisable(this);
}

}  // namespace paxhaven
