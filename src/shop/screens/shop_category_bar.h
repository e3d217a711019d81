#pragma once

#include <map>

#include "datastores/badges/path_holders.h"
#include "engine/ui/rect_transform.h"
#include "shop/screens/shop_view_models.h"
#include "shop/shop_settings.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/widgets/views.h"

namespace paxhaven {

class Button;
class ShopCategoriesOutOfSight;
class FunnelUIScrollView;
class FunnelUISelectableReference;
class Image;
class ModelHolder;
class Text;
class Toggle;

ENUM(ShopCategoryViewType, Base, Event);

VIEW_MODEL_INTERFACE(IShopCategory, ShopOfferCategory, ShopCategory);
VIEW_MODEL_INTERFACE(IShopCategorySelectAction, Action, SelectAction);

struct ShopCategoryViewModel final : ViewModel,
                                     IStableId,
                                     IShopCategory,
                                     ITitle,
                                     IImage,
                                     IBackgroundImage,
                                     IShopCategorySelectAction,
                                     INotificationBadgePath {
    VIEW_MODEL(ShopCategoryViewModel);
    std::string StableId() const override { return Id; }
    std::string Id;
};

/// The category of the live event, with its countdown.
struct ShopCategoryEventViewModel final : ViewModel,
                                          IStableId,
                                          IShopCategory,
                                          ITitle,
                                          IBackgroundImage,
                                          IHasExpirationDate,
                                          IExpirationDate,
                                          IExpirationDateAction,
                                          IShopCategorySelectAction,
                                          INotificationBadgePath {
    VIEW_MODEL(ShopCategoryEventViewModel);
    std::string StableId() const override { return "EventPacks"; }
};

struct ShopCategoryCurrencyViewModel final : ViewModel,
                                             IShopCategory,
                                             IImage,
                                             IBackgroundImage,
                                             IShopCategorySelectAction,
                                             INotificationBadgePath {
    VIEW_MODEL(ShopCategoryCurrencyViewModel);
};

namespace ShopCategoryViewModelFactory {

using SelectCallback = Function<void(ShopOfferCategory)>;

/// None for the event's category while no event runs.
AnyModel Create(const ShopCategoryInfo& info, const SelectCallback& select, const Action& refresh);
Ptr<ShopCategoryViewModel> CreateBaseViewModel(const ShopCategoryInfo& info, const Action& select);
Ptr<ShopCategoryEventViewModel> CreateEventViewModel(const ShopCategoryInfo& info, const Action& select,
                                                     const Action& refresh);
Ptr<ShopCategoryEventViewModel> CreateMockedEventViewModel(const ShopCategoryInfo& info, const Action& select,
                                                           const Action& refresh);
Ptr<ShopCategoryCurrencyViewModel> CreateCurrencyViewModel(ShopOfferCategory category, const SelectCallback& select);
Ref<ShopCategoryInfo> GetCategoryInfo(ShopOfferCategory category);

}  // namespace ShopCategoryViewModelFactory

struct FunnelComponentShopOfferCategory {
    REFLECTED(FunnelComponentShopOfferCategory);

    Ref<FunnelUISelectableReference> FunnelComponent;
    ShopOfferCategory Category = ShopOfferCategory::None;
    bool operator==(const FunnelComponentShopOfferCategory&) const = default;
};

/// The categories that have offers now. A tap selects one; the tutorial can point at each.
class ShopCategoryAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(ShopCategoryAdapter, MultipleViewTypeAdapter);

public:
    void RefreshContent(const std::vector<Ptr<ShopOffer>>& offers);
    static std::vector<Ref<ShopCategoryInfo>> GetActiveCategories(const std::vector<Ref<ShopCategoryInfo>>& categories,
                                                                  const std::vector<Ptr<ShopOffer>>& offers);
    static std::vector<Ref<ShopCategoryInfo>> GetContentCategories(
        const std::vector<Ref<ShopCategoryInfo>>& categories);
    static ShopCategoryViewType GetViewType(const ShopCategoryInfo& info);
    /// Keeps the selection when it is among them, else takes the first.
    void SelectInitial(const std::vector<Ref<ShopCategoryInfo>>& categories);
    /// The badge paths of the categories whose tabs lie past the bar's end, or its start, with their badges.
    std::vector<std::string> PathsOutOfSight(bool atTheEnd) const;
    /// Brings the tabs past one end into view, a bar's width at a time and never past one unseen: towards the end,
    /// the first tab not wholly shown comes to the start of the bar; towards the start, the last one before the
    /// view comes wholly in, with the tabs before it as far as they fit.
    void PageTowards(bool atTheEnd) const;
    /// The two ends stand while the tabs do not all fit, and the bar fades out at each end whose edge cuts a tab.
    void ShowWhatIsOutOfSight() const;

private:
    void OnCreate() override;
    void DelayedStart() override;
    bool HasStableIds() const override { return true; }
    TemplateMap GetViewHolderByType() const override;
    void OnBindViewHolder(ViewHolder& holder, int position) override;
    void SetContent(const std::vector<Ref<ShopCategoryInfo>>& categories);
    /// The shop may open on a category far along the bar: its tab is scrolled into view if none of it shows.
    void BringSelectedIntoView();
    bool HasSelectedCategory(const std::vector<Ref<ShopCategoryInfo>>& categories) const;
    /// While the tabs do not all fit, the view is narrowed, about its middle, to as many whole tabs as it holds, so
    /// that a bar paged to a tab's edge shows no sliver of the next one; the fades follow its ends.
    void FitViewToWholeTabs(bool overflows) const;

    Ref<SelectedShopCategory> _selectedShopCategory;
    Ref<ViewHolder> _base, _event;
    std::vector<FunnelComponentShopOfferCategory> _allFunnelComponentsShopOfferCategories;
    std::map<ShopOfferCategory, Ref<FunnelUISelectableReference>> _funnelComponentsByShopOfferCategory;
    Ref<FunnelUIScrollView> _funnelComponent;
    /// Beside the bar's two ends.
    Ref<ShopCategoriesOutOfSight> _pastTheStart, _pastTheEnd;
    /// Over the view's two ends, so that a tab cut there reads as one that goes on, not as a sliver beside the arrow.
    Ref<SceneObject> _startFade, _endFade;
};

/// Stands beside one end of the bar while its categories do not all fit: its badge counts the new offers of those
/// past that end, so that the tabs in sight and the two ends add up to the Shop button's count, and a tap brings them
/// into view. With every tab on its side wholly in view it is dimmed. The bar shows it.
class ShopCategoriesOutOfSight final : public UiBehaviour, public INotificationBadgePathListHolder {
    REFLECTED(ShopCategoriesOutOfSight, UiBehaviour);

public:
    ReadOnlyReactiveProperty<std::vector<std::string>> PathList() const override { return _paths; }
    bool AtTheEnd() const { return _atTheEnd; }
    /// `more`: some tab on its side is not wholly in view.
    void Show(bool shown, bool more, std::vector<std::string> paths);

private:
    void OnCreate() override;

    Ref<ShopCategoryAdapter> _adapter;
    /// The right end, or else the left.
    bool _atTheEnd = true;
    Ref<Button> _button;
    ReactiveProperty<std::vector<std::string>> _paths;
};

/// The three currencies beside the bar.
class ShopCategoryCurrencyBinder final : public Behaviour {
    REFLECTED(ShopCategoryCurrencyBinder, Behaviour);

    void OnEnable() override;

    Ref<SelectedShopCategory> _selectedShopCategory;
    Ref<ModelHolder> _razOririCategory, _tokenCategory, _dollarCategory;
};

/// The label's colour says whether its category is the one shown.
class SelectedCategoryTextColorView final : public Behaviour {
    REFLECTED(SelectedCategoryTextColorView, Behaviour);

    void OnEnable() override;

    Color _idleColor, _selectedColor;
    Ref<SelectedShopCategory> _selectedShopCategory;
};

class ShopCategoryBackground final : public Behaviour {
    REFLECTED(ShopCategoryBackground, Behaviour);

    void OnEnable() override;

    Ref<SelectedShopCategory> _selectedCategory;
    Ref<Sprite> _normal, _selected;
};

/// Turning its toggle on runs the model's selection.
class ShopCategorySelect final : public Behaviour {
    REFLECTED(ShopCategorySelect, Behaviour);

public:
    void SetSelectAction(Action action) { _selectAction = std::move(action); }
    void TriggerSelectAction() const {
        if (_selectAction) _selectAction();
    }

private:
    void OnEnable() override;

    Action _selectAction;
};

/// Keeps the toggle on the selected category, without running its selection.
class ShopCategorySelectedState final : public Behaviour {
    REFLECTED(ShopCategorySelectedState, Behaviour);

    void OnCreate() override;
    void OnEnable() override;

    Ref<SelectedShopCategory> _selectedCategory;
};

}  // namespace paxhaven
