/*
 * Drives the hangar's aircraft list, its haul toggles, the aircraft buttons of one airline and the
 * folding details of the selected model. The parts talk through shared reactive holders: toggles
 * write the haul filter, the aircraft list reads it and writes the selected aircraft, and the
 * buttons, title and details react to that. A refill of the aircraft list filters the entries kept
 * by Initialize, refreshes their reward states, sorts the rows, settles the selection and queues
 * the rows for the recycler view. The list needs its entries before it is enabled, since enabling
 * it triggers the first fill.
 */
#include "airlines/hangar/screens/aircraft_hangar_screen.h"

#include "airlines/hangar/aircraft_livery_hangar_binder.h"
#include "airlines/hangar/hangar_binders.h"
#include "airlines/hangar/screens/airline_lists.h"
#include "airlines/hangar/screens/hangar_view_models.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/player_livery_manager.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/settings/ui_settings.h"
#include "app/content/game_data.h"
#include "engine/animation/transform_tweens.h"
#include "engine/animation/ui_tweens.h"
#include "engine/art/sprite.h"
#include "engine/locale/culture.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/models/model_holder.h"
#include "ui/framework/binding/tweens/tween_animation_holder.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/framework/lists/scrolling/scroller.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/ui_utils.h"

namespace paxhaven {

REGISTER_TYPE("SelectedAircraft", SelectedAircraft);
REGISTER_TYPE("SelectedAircraftModel", SelectedAircraftModel);
REGISTER_TYPE("SelectedLivery", SelectedLivery);
REFLECT(SelectedHaulTypeFilter);
REFLECT(AircraftAdapter, _selectedAircraft, _selectedHaulType, _aircraftToCollect, _aircraftUnlocked, _aircraftLocked);
REFLECT(AircraftHangarScreen, _selectedHaulTypeFilter, _aircraftAdapter, OPTIONAL(_airlineByAircraftAdapter),
        _canvasGroup);
REFLECT(AircraftHangarHaulTypeFilter, _screenElement, _selectedHaulType, _haulTypeFilter);
REFLECT(AircraftFilterSelectedButton, _selectedAircraft, _buttonSelector, _backgroundImage, _layerSelectionImage,
        _borderSelectionImage);
REFLECT(AircraftSelectedButton, _aircraftText);
REFLECT(SelectedAircraftNameView, _selectedAircraft, _text);
REFLECT(AircraftFilterAdapter, _selectedAircraft, _useLiveryIcon, _aircraftFilterLocked, _aircraftFilterUnlocked);

// Entries are appended, not replaced, so each model must be passed only once. No rows are built
// here; that waits for SetViewModels.
void AircraftAdapter::Initialize(const std::vector<Ref<AircraftModel>>& models) {
    const AircraftLiveryHangarBinder& directory = *AircraftLiveryHangarBinder::Instance();
    for (const Ref<AircraftModel>& model : models)
        _aircraftModelList.push_back(Make<AircraftModelData>(model, directory.GetAircraftUnlockedState(*model)));
}

MultipleViewTypeAdapter::TemplateMap AircraftAdapter::GetViewHolderByType() const {
    return {{AircraftLockedViewType, _aircraftLocked},
            {AircraftToCollectViewType, _aircraftToCollect},
            {AircraftUnlockedViewType, _aircraftUnlocked}};
}

void AircraftAdapter::OnEnable() {
    MultipleViewTypeAdapter::OnEnable();
    // Each unlock yields the model's id. The empty id put in front lets CombineLatest fire before
    // anything has been unlocked, and SelectFirst reads it as no preference.
    const Observable<std::string> unlocked =
        PlayerLiveryManager::Instance()
            .OnUnlockAircraft.AsObservable()
            .Select([](const Ref<AircraftModel>& model) { return model ? model->Id() : std::string(); })
            .StartWith(std::string());
    CombineLatest(_selectedHaulType->GetObservable(), unlocked)
        .Subscribe([this](HaulTypeFilter filter, const std::string& id) { SetViewModels(filter, id); })
        .AddToOnDisable(this);
}

// The two enums are compared by number, so a haul type and its filter must keep equal values.
// Favourite passes everything, just as All does.
bool AircraftAdapter::FilterByHaulType(HaulType haulType, HaulTypeFilter filter) {
    return filter == HaulTypeFilter::All || filter == HaulTypeFilter::Favourite ||
           static_cast<int>(filter) == static_cast<int>(haulType);
}

void AircraftAdapter::SetViewModels(HaulTypeFilter filter, const std::string& aircraftId) {
    const AircraftLiveryHangarBinder& directory = *AircraftLiveryHangarBinder::Instance();
    _aircraftFilteredList.clear();
    for (const Ptr<AircraftModelData>& entry : _aircraftModelList) {
        if (FilterByHaulType(entry->HaulType(), filter)) _aircraftFilteredList.push_back(entry);
    }
    std::vector<ViewTypeItem> rows;
    for (const Ptr<AircraftModelData>& entry : _aircraftFilteredList) {
        // The reward state is read anew on each refill, since an entry may have been unlocked or
        // collected since the last one; the view type below depends on it.
        entry->SetRewardState(directory.GetAircraftUnlockedState(*entry->AircraftModel));
        std::uint32_t viewType = 0;
        switch (entry->RewardState) {
            case AircraftRewardState::ToCollect: viewType = AircraftToCollectViewType; break;
            case AircraftRewardState::Collected: viewType = AircraftUnlockedViewType; break;
            case AircraftRewardState::Locked: viewType = AircraftLockedViewType; break;
            // A state outside the three above stops the refill before any row has been replaced.
            default: throw std::out_of_range("RewardState");
        }
        // The click handler holds the entry weakly and checks the adapter too, so a click that
        // arrives after either is gone does nothing.
        const Weak<AircraftModelData> weak = entry;
        const Ref<AircraftAdapter> self(this);
        rows.emplace_back(Make<AircraftLiveryViewModel>(AircraftViewModelFactory::GetAircraft(
            [self, weak] {
                if (const Ptr<AircraftModelData> held = weak.Lock(); held && self) self->SelectAircraft(*held);
            },
            *entry, viewType)));
    }
    RefreshViewList(std::move(rows), aircraftId);
}

// View types are numbered in display order: 0 to collect, 1 owned, 2 locked. Names only decide
// within one type, so a locked aircraft stays below an owned one even if its name comes first.
void AircraftAdapter::SortAircraftList(std::vector<ViewTypeItem>& rows) {
    const auto name = [](const ViewTypeItem& row) { return row.Item.Get<IAircraftName>()->Name; };
    std::ranges::stable_sort(rows, [&](const ViewTypeItem& a, const ViewTypeItem& b) {
        if (a.ViewType != b.ViewType) return a.ViewType < b.ViewType;
        return CultureLess()(name(a), name(b));
    });
}

// The rows are sorted before SelectFirst, because with no id given it takes the first row. The
// scroll is registered before the replacement is queued, so that it runs once the new rows are in
// place.
void AircraftAdapter::RefreshViewList(std::vector<ViewTypeItem> rows, const std::string& aircraftId) {
    SortAircraftList(rows);
    SelectFirst(rows, aircraftId);
    const Ref<AircraftAdapter> self(this);
    GetRecyclerView()->AddPostUpdateViewsCall([self] {
        if (self) self->ScrollToSelectedElement();
    });
    Replace(std::move(rows), ReplacingMode::Queue);
}

namespace {

std::string StableIdOf(const ViewTypeItem& row) {
    const IStableId* id = row.Item.Get<IStableId>();
    return id ? id->StableId() : std::string();
}

}  // namespace

// Settles which aircraft is selected after a refill. A selection that is still listed wins, even
// over a newly unlocked aircraft; otherwise the row with the given id is taken, or the first row
// when the id is empty. An empty list leaves the selection as it was.
void AircraftAdapter::SelectFirst(const std::vector<ViewTypeItem>& rows, const std::string& aircraftId) {
    if (rows.empty()) return;
    const Ref<AircraftModel>& selected = _selectedAircraft->Value();
    if (selected &&
        std::ranges::any_of(rows, [&](const ViewTypeItem& row) { return StableIdOf(row) == selected->Id(); })) {
        // The hangar shows the selected model in house colours again.
        PlayerLiveryManager::Instance().OnSetLivery.OnNext(selected->HangarLivery());
        return;
    }
    const auto target = aircraftId.empty() ? rows.begin() : std::ranges::find_if(rows, [&](const ViewTypeItem& row) {
        return StableIdOf(row) == aircraftId;
    });
    const std::string id = target == rows.end() ? aircraftId : StableIdOf(*target);
    // A row is matched by id only, so the match is traced back to its entry to get at the
    // AircraftModel.
    for (const Ptr<AircraftModelData>& entry : _aircraftFilteredList) {
        if (target != rows.end() && entry->Id() == id) return SelectAircraft(*entry);
    }
    Logs::Livery.Error().Write("There is no aircraft to select with id {0}!", id);
}

void AircraftAdapter::SelectAircraft(const AircraftModelData& entry) const {
    _selectedAircraft->SetSelection(entry.AircraftModel);
}

// Needs a selected aircraft, which ScrollToSelectedElement checks before calling. Gives -1 when
// the selected aircraft is not among the rows, and then no scroll takes place.
int AircraftAdapter::GetScrollPosition() const {
    const Ref<AircraftModel>& selected = _selectedAircraft->Value();
    for (int i = 0; i < Items().Count(); ++i) {
        if (StableIdOf(Items()[i]) == selected->Id()) return i;
    }
    return -1;
}

void AircraftAdapter::ScrollToSelectedElement() const {
    if (!_selectedAircraft->Value()) return;
    if (const int position = GetScrollPosition(); position != -1)
        GetRecyclerView()->GetScroller().JumpToCenteredPosition(position);
}

// Enabling AircraftAdapter makes its subscriptions and so fills the list; disabling it drops them.
// The second adapter is registered as OPTIONAL, so the screen has to work without one.
void AircraftHangarScreen::SetAdapter(bool state) const {
    _aircraftAdapter->SetEnabled(state);
    if (_airlineByAircraftAdapter) _airlineByAircraftAdapter->SetEnabled(state);
}

void AircraftHangarScreen::InitializeActions() {
    UIWindow::InitializeActions();
    _selectedHaulTypeFilter->SetSelection(HaulTypeFilter::All);
    std::vector<Ref<AircraftModel>> available;
    for (const Ref<AircraftModel>& model : GameData::Get().AllAircraftModels) {
        if (AircraftModelExtensions::IsAvailableInCurrentAirport(*model)) available.push_back(model);
    }
    _aircraftAdapter->Initialize(available);
}

void AircraftHangarScreen::OpenActions() {
    UIWindow::OpenActions();
    _aircraftAdapter->GetRecyclerView()->ScrollToExtremity(Layout::Direction::Start);
    // This list treats Favourite like All, so a leftover choice is turned into All. That comes
    // before SetAdapter, so that the first fill already runs on the new filter.
    if (_selectedHaulTypeFilter->Value() == HaulTypeFilter::Favourite)
        _selectedHaulTypeFilter->SetSelection(HaulTypeFilter::All);
    Canvases::SetActive(_canvasGroup, true);
    SetAdapter(true);
}

void AircraftHangarScreen::CloseActions() {
    UIWindow::CloseActions();
    Canvases::SetActive(_canvasGroup, false);
    SetAdapter(false);
}

void AircraftHangarHaulTypeFilter::OnStart() {
    _toggle = GetComponent<Toggle>();
    // Visibility changes within one frame are settled first. Only the toggle whose filter equals
    // the current one then switches itself on, which brings the group in line with a filter that
    // was set from code.
    _screenElement->IsVisible()
        .AsObservable()
        .ThrottleToEndOfFrame()
        .Subscribe([this](bool visible) {
            if (visible && _selectedHaulType->Value() == _haulTypeFilter) RefreshToggle();
        })
        .AddTo(this);
}

void AircraftHangarHaulTypeFilter::RefreshToggle() const {
    _toggle->SetIsOn(true);
}

void AircraftHangarHaulTypeFilter::OnEnable() {
    // OnEnable does not count on OnStart having found the toggle already.
    if (!_toggle) _toggle = GetComponent<Toggle>();
    // Switching on one toggle of a group switches another off. WhereTrue ignores the one going
    // off, so only the new choice writes the filter.
    _toggle->OnValueChangedAsObservable()
        .WhereTrue()
        .Subscribe([this] { _selectedHaulType->SetSelection(_haulTypeFilter); })
        .AddToOnDisable(this);
}

void AircraftFilterSelectedButton::OnEnable() {
    // Compares the selected model with the row this button sits in. A reused row can get another
    // model in the same frame as the selection changes; the throttle lets only the frame's last
    // result reach Apply.
    CombineLatest(_selectedAircraft->GetObservable().NotNull(), GetModelObservableNotNull<IStableId>(this))
        .Select([](const Ref<AircraftModel>& model, const ModelHandle<IStableId>& row) {
            return model->Id() == row->StableId();
        })
        .ThrottleToEndOfFrame()
        .Subscribe([this](bool selected) { Apply(selected); })
        .AddToOnDisable(this);
}

void AircraftFilterSelectedButton::Apply(bool selected) {
    const UIButtonStyle& style =
        *(selected ? _buttonSelector->SelectedStateStyle() : _buttonSelector->NormalStateStyle());
    _backgroundImage->SetSprite(style.ButtonSprite());
    _layerSelectionImage->SetEnabled(selected);
    _borderSelectionImage->SetEnabled(selected);
}

void AircraftSelectedButton::Apply(bool selected) {
    AircraftFilterSelectedButton::Apply(selected);
    const UIButtonStyle& style =
        *(selected ? _buttonSelector->SelectedStateStyle() : _buttonSelector->NormalStateStyle());
    _aircraftText->SetColor(style.ButtonTextColor());
}

MultipleViewTypeAdapter::TemplateMap AircraftFilterAdapter::GetViewHolderByType() const {
    return {{AircraftFilterLockedViewType, _aircraftFilterLocked},
            {AircraftFilterUnlockedViewType, _aircraftFilterUnlocked}};
}

void AircraftFilterAdapter::OnEnable() {
    MultipleViewTypeAdapter::OnEnable();
    // The unlock signal is used without any aircraft, so each unlock rebuilds the whole list. The
    // initial Unit lets the first airline list through without waiting for an unlock.
    CombineLatest(AircraftHangarBinder::Instance()->SelectedAircraftListModelData().AsObservable().NotNull(),
                  PlayerLiveryManager::Instance().OnUnlock.AsObservable().StartWith(Unit()))
        .Subscribe([this](const Ptr<SelectedAircraftListModelData>& list, Unit) {
            SetViewModels(list->AircraftModelList, list->Airline);
        })
        .AddToOnDisable(this);
}

void AircraftFilterAdapter::SetViewModels(const std::vector<Ptr<AircraftModelData>>& entries,
                                          const Ref<Airline>& airline) {
    std::vector<ViewTypeItem> rows;
    for (const Ptr<AircraftModelData>& entry : entries) {
        // The state is asked for this airline, so the same aircraft can be unlocked under one
        // airline and locked under another.
        const bool unlocked = entry->IsUnlockedInAirline(*airline);
        const Ref<SelectedAircraft> holder = _selectedAircraft;
        const Ref<AircraftModel> model = entry->AircraftModel;
        rows.emplace_back(Make<AircraftFilterViewModel>(AircraftViewModelFactory::GetAircraftFilter(
            [holder, model] { holder->SetSelection(model); }, *entry, *airline, _useLiveryIcon,
            unlocked ? AircraftFilterUnlockedViewType : AircraftFilterLockedViewType)));
    }
    // Two keys: unlocked first, then the airline's default models. An unlocked model that is not a
    // default therefore precedes a locked default one, and the stable sort keeps the given order
    // among equals.
    std::ranges::stable_sort(rows, [](const ViewTypeItem& a, const ViewTypeItem& b) {
        const auto& first = *a.Item.Get<AircraftFilterViewModel>();
        const auto& second = *b.Item.Get<AircraftFilterViewModel>();
        if (first.AircraftUnlocked != second.AircraftUnlocked) return first.AircraftUnlocked;
        return first.IsAircraftDefault && !second.IsAircraftDefault;
    });
    Replace(std::move(rows), ReplacingMode::Queue);
}

void SelectedAircraftNameView::OnEnable() {
    _selectedAircraft->GetObservable()
        .NotNull()
        .Subscribe([this](const Ref<AircraftModel>& model) { _text->SetText(model->Name()); })
        .AddToOnDisable(this);
}

REFLECT(AircraftHangarDetailsDropdownAnimation, _arrowImage, OPTIONAL(_arrowOpenColor), OPTIONAL(_arrowCloseColor),
        OPTIONAL(_rotationAngle), _detailsRectTransform, _detailsCanvasGroup, _arrowTurn, _arrowTint);
REFLECT(AircraftHangarDetailsDropdown, _selectedAircraft, _aircraftHangarDetailsDropdownAnimation, _elementsToDisplay);

void AircraftHangarDetailsDropdownAnimation::OnCreate() {
    _arrowTurn->SetTarget(&_arrowImage->GetSceneObject());
    _arrowTint->SetTarget(&_arrowImage->GetSceneObject());
}

void AircraftHangarDetailsDropdownAnimation::DisplayAnimation(bool display) const {
    constexpr float kArrowSeconds = 0.25F;
    _arrowTint->SetValue(display ? _arrowOpenColor : _arrowCloseColor, kArrowSeconds);
    _arrowTint->Play();
    // The arrow turns the short way from where it stands. A turn runs from the angle read between 0° and 360°, so its
    // end is given from there.
    const float from = _arrowImage->GetSceneObject().GetTransform().LocalEulerAngles().z;
    // Closing with the arrow at 270° gives a difference of +90 and an end of 360°, not 0°, so it
    // goes on turning forward; at 90° the difference is -90 and the end is 0°.
    _arrowTurn->SetValue(Vector3(0, 0, from + DeltaAngle(from, display ? _rotationAngle : 0)), kArrowSeconds);
    _arrowTurn->Play();
    // Scale and alpha are first put at a fixed start, whatever an earlier fold left behind:
    // opening grows from 0.8 to full height in 0.2 s, closing shrinks from full height to 0.5 in
    // 0.1 s.
    _detailsRectTransform->GetSceneObject().GetTransform().SetLocalScale(display ? Vector3(1, 0.8F, 1)
                                                                                 : Vector3(1, 1, 1));
    TweenScale(_detailsRectTransform, display ? Vector3(1, 1, 1) : Vector3(1, 0.5F, 1), display ? 0.2F : 0.1F);
    _detailsCanvasGroup->SetAlpha(display ? 0 : 1);
    TweenAlpha(_detailsCanvasGroup, display ? 1 : 0, display ? 0.2F : 0.1F);
}

void AircraftHangarDetailsDropdown::OnStart() {
    _toggle = GetComponent<paxhaven::Toggle>();
    // Subscribed before the selection below, so that when SelectToggle switches the toggle on, the
    // change already has a listener and unfolds the details.
    _toggle->OnValueChangedAsObservable().Subscribe([this](bool isOn) { DisplayDropdown(isOn); }).AddTo(this);
    _selectedAircraft->GetObservable()
        .NotNull()
        .Where([](const Ref<AircraftModel>& model) {
            return AircraftLiveryHangarBinder::Instance()->GetAircraftUnlockedState(*model) ==
                   AircraftRewardState::ToCollect;
        })
        .Subscribe([this](const Ref<AircraftModel>&) { SelectToggle(); })
        .AddTo(this);
    // Brings the elements in line with the toggle's starting state, without animation.
    SetElementState();
}

// The 0.1 s wait on closing equals the length of the closing tweens; hiding the elements sooner
// would cut them off, so the two belong together.
void AircraftHangarDetailsDropdown::DisplayDropdown(bool display) {
    _aircraftHangarDetailsDropdownAnimation->DisplayAnimation(display);
    // The details leave once their fold has shrunk away, and come at once.
    _elementState = DelaySeconds(display ? 0 : 0.1).Subscribe([this] { SetElementState(); });
}

// Reads the toggle when it runs, not the value that started the timer. If the details are closed
// and reopened within 0.1 s, a late closing timer still leaves them shown.
void AircraftHangarDetailsDropdown::SetElementState() const {
    for (const Ref<SceneObject>& element : _elementsToDisplay) element->SetActive(_toggle->IsOn());
}

void AircraftHangarDetailsDropdown::SelectToggle() const {
    _toggle->SetIsOn(true);
}

}  // namespace paxhaven
