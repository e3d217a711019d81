/*
 * Decides which hauls the hangar's list can be filtered by and sells the room for the next one.
 * Each filter works out its lock state from the first hangar's upgrade and the haul licences, and
 * its toggle, face and padlock follow that one reactive value. The group initialises its filters
 * before it subscribes to them, then writes the chosen hauls into a list variable. A tap on an
 * unlockable filter registers a callback in a slot common to all popups and then opens the popup,
 * whose answer comes back through that slot and unlocks the filter.
 */
#include "airlines/hangar/selection/haul_type_filters.h"

#include "economy/wallet/currency_operation_info.h"
#include "engine/art/sprite.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/logging/logs.h"
#include "progression/licences/licence.h"
#include "progression/licences/licence_screen_manager.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_buildings.h"
#include "simulation/upgrades/upgrade_effects.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_layer.h"
#include "ui/widgets/abbreviation_utility.h"

namespace paxhaven {

REFLECT(PlaneHangarHaulTypeFilter, _haulType);
REFLECT(PlaneHangarHaulTypeFilterBackground, _image, _unlockedSprite, _lockedSprite, _unlockableSprite);
REFLECT(PlaneHangarHaulTypeFilterLock, _image, _lockSprite, _unlockableSprite);
// _filters may stay unassigned: InitializeFilters then collects the filters below this object.
REFLECT(PlaneHangarHaulTypeFilterGroup, _selectedHaulTypes, OPTIONAL(_filters));
REFLECT(PlaneHangarHaulTypeFilterUnlock, _unlockPopup, OPTIONAL(_filter));
REFLECT(PlaneHangarHaulTypeFilterUnlockPopup, _screenElement, _confirmButton, _cancelButton);
REFLECT(PlaneHangarHaulTypeFilterUnlockPopupContent, _popupElement, _textMesh);

namespace {

// Holds the callback of whoever asked last. It is filled before the popup opens and emptied when
// the popup closes, so readers must expect it to be empty.
Static<PlaneHangarHaulTypeFilterUnlockPopup::Callback> sharedCallback;

PlaneHangarHaulTypeFilterUnlockPopup::Callback& SharedCallback() {
    return *sharedCallback;
}

}  // namespace

Ptr<EnginePlaneHangar> PlaneHangarHauls::FirstPlaneHangar() {
    const auto& hangars = SimulationEngineData::Instance().EnginePlaneHangars;
    return hangars.IsEmpty() ? nullptr : hangars[0];
}

// The pointer does not own the upgrade. It is null without a hangar, so callers test it, and they
// fetch it anew for each use instead of keeping it.
PlaneHangarHaulTypeUpgrade* PlaneHangarHauls::UpgradeOf(const Ptr<EnginePlaneHangar>& hangar) {
    return hangar ? hangar->GetHaulType().get() : nullptr;
}

// The filter.

void PlaneHangarHaulTypeFilter::OnCreate() {
    _toggle = GetComponent<Toggle>();
}

void PlaneHangarHaulTypeFilter::OnEnable() {
    _state.Subscribe([this](LockState state) { Refresh(state); }).AddToOnDisable(this);
}

// Only Unlocked lets the toggle react; Undefined, the state before Initialize, blocks it just as
// Locked does.
void PlaneHangarHaulTypeFilter::Refresh(LockState state) const {
    if (_toggle) _toggle->SetInteractable(state == LockState::Unlocked);
}

void PlaneHangarHaulTypeFilter::Initialize() {
    SetState(GetInitialState());
    // Each signal says only that something changed, so the state is worked out again from the
    // start.
    _stateSources = ObserveStateSources().Subscribe([this] { SetState(GetInitialState()); });
}

// The first rule that fits wins. Say the hall has room for haul A, its next size is for B, and the
// licences for B and C are held: A is Unlocked, B is Unlockable, and C stays Locked until B's size
// is bought and C comes next.
LockState PlaneHangarHaulTypeFilter::GetInitialState() const {
    const PlaneHangarHaulTypeUpgrade* upgrade = PlaneHangarHauls::UpgradeOf(PlaneHangarHauls::FirstPlaneHangar());
    if (upgrade && upgrade->IsUnlocked(_haulType)) return LockState::Unlocked;
    const Ref<LicenceScreenManager>& licences = LicenceScreenManager::Instance();
    const Ptr<LicenceScreenLicence> licence = licences ? licences->FindHaulTypeLicence(_haulType) : nullptr;
    // A missing licence manager, a haul without a licence and a licence not yet obtained all end
    // here.
    if (!licence || !licence->IsObtained()) return LockState::Locked;
    // The hall grows one size at a time and a payment buys the next one: a haul beyond it waits for the ones before.
    const bool next = !upgrade || (!upgrade->IsLastUpgrade() && upgrade->NextHaulType() == _haulType);
    return next ? LockState::Unlockable : LockState::Locked;
}

Observable<Unit> PlaneHangarHaulTypeFilter::ObserveStateSources() const {
    // When the number of hangars changes, SelectSwitch drops the signal of the former upgrade and
    // follows the one of the hangar that is now first.
    const Observable<Unit> hangar =
        SimulationEngineData::Instance().EnginePlaneHangars.ObserveCountChanged(true).SelectSwitch([](int) {
            const PlaneHangarHaulTypeUpgrade* upgrade =
                PlaneHangarHauls::UpgradeOf(PlaneHangarHauls::FirstPlaneHangar());
            // Either way one signal comes at once; without an upgrade it is the only one until the
            // count changes again.
            return upgrade ? upgrade->OnUpgraded().AsUnit().StartWith(Unit()) : Observable<Unit>::Return();
        });
    const Ref<LicenceScreenManager>& licences = LicenceScreenManager::Instance();
    if (!licences) return hangar;
    // Each licence's state, so that whichever haul licence the airport holds is read again when one changes.
    std::vector<Observable<Unit>> sources{hangar};
    for (paxhaven::HaulType haul : EnumValues<paxhaven::HaulType>()) {
        // Hauls that have no licence add no source.
        if (const Ptr<LicenceScreenLicence> licence = licences->FindHaulTypeLicence(haul))
            sources.push_back(licence->CurrentState().AsUnit());
    }
    return Merge(sources);
}

// Skip(1) drops the state held at the time of subscribing, so a filter that is already unlocked
// gives no signal for it. The group makes up for that with an update of its own.
Observable<Unit> PlaneHangarHaulTypeFilter::ObserveUnlocked() const {
    return _state.Skip(1).Where([](LockState state) { return state == LockState::Unlocked; }).AsUnit();
}

Observable<std::pair<bool, HaulType>> PlaneHangarHaulTypeFilter::ObserveSelect() {
    // The group ties this stream to its own object, so the filter may be gone when a value
    // arrives. That is why self is tested before its state is read.
    const Ref<PlaneHangarHaulTypeFilter> self(this);
    return _toggle->OnValueChanged()
        .Where([self](bool) { return self && self->State() == LockState::Unlocked; })
        .Select([haul = _haulType](bool isOn) { return std::pair{isOn, haul}; });
}

// Its looks.

void PlaneHangarHaulTypeFilterBackground::OnEnable() {
    const Ref<PlaneHangarHaulTypeFilter> filter = GetSceneObject().GetComponentInParent<PlaneHangarHaulTypeFilter>();
    if (!filter) return;
    filter->ObserveState()
        .Skip(1)
        .Subscribe([this](LockState state) {
            switch (state) {
                case LockState::Locked: return _image->SetSprite(_lockedSprite);
                case LockState::Unlockable: return _image->SetSprite(_unlockableSprite);
                case LockState::Unlocked: return _image->SetSprite(_unlockedSprite);
                case LockState::Undefined: return _image->SetSprite(nullptr);
            }
            // Reached only by a value outside the four named states, since each case above
            // returns.
            throw std::out_of_range("LockState");
        })
        .AddToOnDisable(this);
}

void PlaneHangarHaulTypeFilterLock::OnEnable() {
    const Ref<PlaneHangarHaulTypeFilter> filter = GetSceneObject().GetComponentInParent<PlaneHangarHaulTypeFilter>();
    if (!filter) return;
    filter->ObserveState()
        .Subscribe([this](LockState state) {
            // Undefined leaves the image enabled but without a sprite.
            _image->SetEnabled(state != LockState::Unlocked);
            _image->SetSprite(state == LockState::Locked       ? _lockSprite
                              : state == LockState::Unlockable ? _unlockableSprite
                                                               : nullptr);
        })
        .AddToOnDisable(this);
}

// The group.

void PlaneHangarHaulTypeFilterGroup::Initialize() {
    // This must come first: it may be what fills _filters, and without filters there would be
    // nothing to subscribe to. It also settles the first states, so that they do not count as
    // fresh unlocks.
    InitializeFilters();
    SubscribeObservers();
}

void PlaneHangarHaulTypeFilterGroup::InitializeFilters() {
    if (_filters.empty())
        _filters = GetSceneObject().GetComponentsInChildren<PlaneHangarHaulTypeFilter>(Inactive::Include);
    for (const Ref<PlaneHangarHaulTypeFilter>& filter : _filters) filter->Initialize();
}

void PlaneHangarHaulTypeFilterGroup::SubscribeObservers() {
    std::vector<Observable<std::pair<bool, HaulType>>> selects;
    std::vector<Observable<Unit>> unlocks;
    for (const Ref<PlaneHangarHaulTypeFilter>& filter : _filters) {
        selects.push_back(filter->ObserveSelect());
        unlocks.push_back(filter->ObserveUnlocked());
    }
    Merge(selects)
        .Subscribe([this](bool isOn, HaulType haul) { OnFilterSelected(isOn, haul); })
        .AddTo(&GetSceneObject());
    Merge(unlocks).Subscribe([this] { UpdateSelectedHaulTypes(); }).AddTo(&GetSceneObject());
    // Hauls unlocked before the subscriptions gave no signal, so the list is filled once here.
    UpdateSelectedHaulTypes();
}

void PlaneHangarHaulTypeFilterGroup::OnFilterSelected(bool isOn, HaulType haul) {
    if (isOn) {
        _activeFilters.insert(haul);
    } else {
        _activeFilters.erase(haul);
    }
    UpdateSelectedHaulTypes();
}

// With A and B unlocked and nothing toggled, the list holds both. Toggling B on leaves only B, and
// toggling it off again brings back both. A haul unlocked while B is on does not join the list
// until no toggle is on.
void PlaneHangarHaulTypeFilterGroup::UpdateSelectedHaulTypes() {
    _selectedHaulTypes->SetValues(_activeFilters.empty()
                                      ? GetUnlockedHaulTypes()
                                      : std::vector<HaulType>(_activeFilters.begin(), _activeFilters.end()));
}

// The result keeps the order of the filters, while toggled hauls come out of the set in the order
// of their enum values.
std::vector<HaulType> PlaneHangarHaulTypeFilterGroup::GetUnlockedHaulTypes() const {
    std::vector<HaulType> hauls;
    for (const Ref<PlaneHangarHaulTypeFilter>& filter : _filters) {
        if (filter->State() == LockState::Unlocked) hauls.push_back(filter->HaulType());
    }
    return hauls;
}

// Unlocking.

void PlaneHangarHaulTypeFilterUnlock::OnCreate() {
    if (!_filter) _filter = GetComponent<PlaneHangarHaulTypeFilter>();
}

void PlaneHangarHaulTypeFilterUnlock::OnPointerClick(PointerEvent& /*event*/) {
    if (!_filter || _filter->State() != LockState::Unlockable) return;
    // A licence can make a haul unlockable in an airport that has no hangar yet: there is nothing to enlarge. The
    // question buys the hangar's next size, so it is asked only for the haul that this size makes room for.
    const PlaneHangarHaulTypeUpgrade* upgrade = PlaneHangarHauls::UpgradeOf(PlaneHangarHauls::FirstPlaneHangar());
    if (!upgrade || upgrade->IsLastUpgrade() || upgrade->NextHaulType() != _filter->HaulType()) return;
    // The callback waits in the shared slot and may be called after this component is gone, hence
    // the test of self.
    const Ref<PlaneHangarHaulTypeFilterUnlock> self(this);
    // This has to happen for each opening, and before it: OnClose empties the slot, so a popup
    // opened without a new callback would have nobody to answer.
    PlaneHangarHaulTypeFilterUnlockPopup::SetCallback([self](Result result) {
        if (self) self->OnResult(result);
    });
    _unlockPopup->Open(ScreenLayer::AlwaysOnTop);
}

void PlaneHangarHaulTypeFilterUnlock::OnResult(Result result) const {
    // Failure must change nothing here, because a successful purchase is followed by a second
    // answer, Failure, when the popup closes.
    if (result == Result::Success) _filter->SetState(LockState::Unlocked);
}

void PlaneHangarHaulTypeFilterUnlockPopup::SetCallback(Callback callback) {
    SharedCallback() = std::move(callback);
}

// With an empty slot the answer is dropped.
void PlaneHangarHaulTypeFilterUnlockPopup::Answer(PlaneHangarHaulTypeFilterUnlock::Result result) {
    // A copy: the callback may register another.
    if (const Callback callback = SharedCallback()) callback(result);
}

void PlaneHangarHaulTypeFilterUnlockPopup::OnCreate() {
    // The popup is closed first and its current visibility skipped below, so that starting out
    // hidden is not taken for a closing, which would answer Failure.
    _screenElement->Close();
    _screenElement->IsVisible()
        .Skip(1)
        .Subscribe([this](bool visible) {
            if (visible) {
                OnOpen();
            } else {
                OnClose();
            }
        })
        .AddTo(this);
}

void PlaneHangarHaulTypeFilterUnlockPopup::OnOpen() {
    if (!_planeHangar) _planeHangar = PlaneHangarHauls::FirstPlaneHangar();
    // Clearing first keeps one handler for each button. Otherwise a second opening would add
    // another, and one press of confirm would try to buy twice.
    _buttonDisposables.Clear();
    _buttonDisposables.Add(_confirmButton->OnClick().Subscribe([this] { OnConfirm(); }));
    _buttonDisposables.Add(_cancelButton->OnClick().Subscribe([this] { OnCancel(); }));
    // The question is about the hall's next size: once that size is reached some other way, it no longer stands.
    if (const PlaneHangarHaulTypeUpgrade* upgrade = PlaneHangarHauls::UpgradeOf(_planeHangar))
        _sizeReachedElsewhere = upgrade->OnUpgraded().Subscribe([this] { Close(); });
}

// Closing without a button comes through here too, so whoever asked still gets an answer. The slot
// is emptied last because Answer reads it.
void PlaneHangarHaulTypeFilterUnlockPopup::OnClose() {
    _sizeReachedElsewhere.Dispose();
    Answer(PlaneHangarHaulTypeFilterUnlock::Result::Failure);
    SharedCallback() = nullptr;
}

void PlaneHangarHaulTypeFilterUnlockPopup::OnConfirm() {
    if (!_planeHangar) _planeHangar = PlaneHangarHauls::FirstPlaneHangar();
    PlaneHangarHaulTypeUpgrade* upgrade = PlaneHangarHauls::UpgradeOf(_planeHangar);
    // This ends before the purchase: a signal from the upgrade itself would close the popup, and
    // OnClose could then answer Failure and empty the slot before Success is given.
    _sizeReachedElsewhere.Dispose();
    // Without an upgrade nothing is tried and the answer is Failure.
    const bool bought = upgrade && upgrade->TryUpgrade(FinancialOperationCategory::Management);
    Answer(bought ? PlaneHangarHaulTypeFilterUnlock::Result::Success
                  : PlaneHangarHaulTypeFilterUnlock::Result::Failure);
    Close();
}

void PlaneHangarHaulTypeFilterUnlockPopup::OnCancel() const {
    Answer(PlaneHangarHaulTypeFilterUnlock::Result::Failure);
    Close();
}

void PlaneHangarHaulTypeFilterUnlockPopup::Close() const {
    _screenElement->Close();
}

void PlaneHangarHaulTypeFilterUnlockPopupContent::OnEnable() {
    // The text is built again at each opening, because a purchase moves the next size on, and the
    // price and the haul with it.
    _popupElement->IsVisible()
        .Where([](bool visible) { return visible; })
        .Subscribe([this] { Refresh(); })
        .AddToOnDisable(this);
}

void PlaneHangarHaulTypeFilterUnlockPopupContent::Refresh() const {
    const PlaneHangarHaulTypeUpgrade* upgrade = PlaneHangarHauls::UpgradeOf(PlaneHangarHauls::FirstPlaneHangar());
    // Price and haul belong to a next size, so this test comes before either is read.
    if (!upgrade || upgrade->IsLastUpgrade()) return;
    std::string text = Translations::Translate("UI/PlaneHangar/UpgradePopup/Content");
    text = ReplaceAll(text, "#PRICE", upgrade->GetNextCost()->Format(AbbreviationMode::Short));
    text = ReplaceAll(text, "#HAUL", HaulTypeExtensions::ToLocalizedShortString(upgrade->NextHaulType()));
    _textMesh->SetText(text);
}

}  // namespace paxhaven
