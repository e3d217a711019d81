#pragma once

#include <set>

#include "airport/hangar/plane_hangar_scene.h"
#include "engine/reactive/reactive_property.h"
#include "engine/ui/events/pointer_event.h"

namespace paxhaven {

class Button;
class EnginePlaneHangar;
class Image;
class PlaneHangarHaulTypeUpgrade;
class ScreenElement;
class Sprite;
class Text;
class Toggle;

/// How far the hangar's stand has room for a haul: not known yet, room, room for a price, or no room yet.
ENUM(LockState, Undefined, Unlocked, Unlockable, Locked);

/// The airport's plane hangar, and the upgrade that gives its hall room for more hauls; null without a hangar.
namespace PlaneHangarHauls {
Ptr<EnginePlaneHangar> FirstPlaneHangar();
PlaneHangarHaulTypeUpgrade* UpgradeOf(const Ptr<EnginePlaneHangar>& hangar);
}  // namespace PlaneHangarHauls

/// One haul of the stand's list: it can be toggled once the hangar has room for it.
class PlaneHangarHaulTypeFilter final : public Behaviour {
    REFLECTED(PlaneHangarHaulTypeFilter, Behaviour);

public:
    paxhaven::HaulType HaulType() const { return _haulType; }
    LockState State() const { return _state.Value(); }
    /// Takes the state that the hangar and the licences give, and from now on follows them: a hall enlarged or a
    /// licence obtained while the scene is up shows at once.
    void Initialize();
    /// Unlocked when the hangar has room; else unlockable when the airport holds the haul's licence and the haul is
    /// the one that the hangar's next size makes room for (or there is no hangar); else locked.
    LockState GetInitialState() const;
    void SetState(LockState state) { _state.SetValue(state); }
    /// The state now, then each change.
    Observable<LockState> ObserveState() const { return _state; }
    /// Each change from now to Unlocked: a haul can become unlockable first, then be unlocked.
    Observable<Unit> ObserveUnlocked() const;
    /// The toggle's changes while the haul is unlocked.
    Observable<std::pair<bool, paxhaven::HaulType>> ObserveSelect();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Refresh(LockState state) const;
    /// Now, then each time that the airport's first hangar, its size or the haul's licence changes.
    Observable<Unit> ObserveStateSources() const;

    paxhaven::HaulType _haulType = paxhaven::HaulType::ShortHaul;
    ReactiveProperty<LockState> _state{LockState::Undefined};
    Ref<Toggle> _toggle;
    Subscription _stateSources;
};

/// The filter's face: locked, unlockable or unlocked, from its first change on.
class PlaneHangarHaulTypeFilterBackground final : public Behaviour {
    REFLECTED(PlaneHangarHaulTypeFilterBackground, Behaviour);

    void OnEnable() override;

    Ref<Image> _image;
    Ref<Sprite> _unlockedSprite, _lockedSprite, _unlockableSprite;
};

/// The padlock of a filter that is not unlocked, closed or ready to be opened.
class PlaneHangarHaulTypeFilterLock final : public Behaviour {
    REFLECTED(PlaneHangarHaulTypeFilterLock, Behaviour);

    void OnEnable() override;

    Ref<Image> _image;
    Ref<Sprite> _lockSprite, _unlockableSprite;
};

/// The hauls that the stand's list shows: those toggled on, or every unlocked one while none is.
class PlaneHangarHaulTypeFilterGroup final : public Behaviour {
    REFLECTED(PlaneHangarHaulTypeFilterGroup, Behaviour);

public:
    void Initialize();
    void InitializeFilters();
    void SubscribeObservers();
    void UpdateSelectedHaulTypes();
    void OnFilterSelected(bool isOn, HaulType haul);
    std::vector<HaulType> GetUnlockedHaulTypes() const;

private:
    void OnStart() override { Initialize(); }

    Ref<HaulTypeReactiveListVariable> _selectedHaulTypes;
    std::set<HaulType> _activeFilters;
    std::vector<Ref<PlaneHangarHaulTypeFilter>> _filters;
};

/// A tap on an unlockable filter asks whether to enlarge the hangar for its haul.
class PlaneHangarHaulTypeFilterUnlock final : public Behaviour, public IPointerClickHandler {
    REFLECTED(PlaneHangarHaulTypeFilterUnlock, Behaviour);

public:
    NESTED_ENUM(Result, Success, Failure);

    void OnPointerClick(PointerEvent& event) override;
    void OnResult(Result result) const;

private:
    void OnCreate() override;

    Ref<ScreenElement> _unlockPopup;
    Ref<PlaneHangarHaulTypeFilter> _filter;
};

/// The question of the hangar's next size: confirmed, it pays for the upgrade.
class PlaneHangarHaulTypeFilterUnlockPopup final : public Behaviour {
    REFLECTED(PlaneHangarHaulTypeFilterUnlockPopup, Behaviour);

public:
    using Callback = std::function<void(PlaneHangarHaulTypeFilterUnlock::Result)>;

    /// One for every popup; opening the popup again replaces it.
    static void SetCallback(Callback callback);
    void Close() const;

private:
    void OnCreate() override;
    void OnOpen();
    void OnClose();
    void OnConfirm();
    void OnCancel() const;
    static void Answer(PlaneHangarHaulTypeFilterUnlock::Result result);

    Ref<ScreenElement> _screenElement;
    Ref<Button> _confirmButton, _cancelButton;
    Ptr<EnginePlaneHangar> _planeHangar;
    CompositeDisposable _buttonDisposables;
    Subscription _sizeReachedElsewhere;
};

/// The popup's question: the price of the next size and the haul that it makes room for.
class PlaneHangarHaulTypeFilterUnlockPopupContent final : public Behaviour {
    REFLECTED(PlaneHangarHaulTypeFilterUnlockPopupContent, Behaviour);

public:
    /// "#PRICE" and "#HAUL" filled in; nothing changes without a hangar or at its last size.
    void Refresh() const;

private:
    void OnEnable() override;

    Ref<ScreenElement> _popupElement;
    Ref<Text> _textMesh;
};

}  // namespace paxhaven
