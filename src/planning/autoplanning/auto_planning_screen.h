#pragma once

#include "engine/ui/events/pointer_event.h"
#include "foundation/core/behaviour_singleton.h"
#include "planning/autoplanning/auto_planning_preview.h"
#include "planning/autoplanning/ramp_rules.h"
#include "planning/screen/timeline/timeline_model.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

class RedirectionAction;
class ScreenElement;
class Sprite;
class UIParticleHolder;
class UIWindowHeader;

/// The auto-planning window. Its screen is made anew at each opening and destroyed when it is left, so that each
/// opening fixes its own day, start and contracts.
class UIAutoPlanning final : public UIWindow {
    REFLECTED(UIAutoPlanning, UIWindow);

private:
    void OpenActions() override;
    void CloseActions() override;

    Ref<SceneObject> _screen;
    Ref<SceneObject> _holder;
    Ref<SceneObject> _instance;
};

/// Auto-planning bears its own title: the bar that the windows share gives way each time its screen comes.
class AutoPlanningHeader final : public Behaviour {
    REFLECTED(AutoPlanningHeader, Behaviour);

    void OnStart() override;

    Ref<UIWindowHeader> _windowHeader;
    Ref<ScreenElement> _screenElement;
};

/// Back from the final preview to the editable one, or from there to the planning; and out.
class AutoPlanningNavigationHelper final : public Behaviour {
    REFLECTED(AutoPlanningNavigationHelper, Behaviour);

public:
    const Ref<ScreenElement>& AutoPlanningFinalPreviewElement() const { return _finalPreviewElement; }
    void GoBack();
    /// Back on the planning, without its side panel.
    void Quit();

private:
    Ref<ScreenElement> _finalPreviewElement, _planningElement;
};

/// The root of one opening of the auto-planning screen: it owns the engine and the two previews, and writes a paid
/// result into the planning.
class AutoPlanningBinder final : public BehaviourSingleton<AutoPlanningBinder> {
    REFLECTED(AutoPlanningBinder, BehaviourSingleton);

public:
    AutoPlanningPreviewModelHolder& PreviewModelHolder() { return *_preview; }
    AutoPlanningFinalModelHolder& FinalModelHolder() { return *_final; }
    const Ref<AutoPlanningNavigationHelper>& NavigationHelper() const { return _navigation; }
    /// Now, the safety buffer, and up to the step; anew at each read.
    DateTime BufferTime() const;
    DateTime GetStartDate(DateTime selected, DateTime now) const;
    /// The day that this opening plans.
    DateTime SelectedDay() const { return _selectedDay; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void FinalPreviewOpened();
    void FinalPreviewClosed();
    /// False when the payment failed, and nothing was written.
    bool ApplyAutoPlanningResults();
    bool TryPay(int price);
    void ConsumeFree();

    Ref<TimeModelReactiveVariable> _timeModelVariable;
    Ref<TimelineModelReactiveVariable> _timelineModelVariable;
    Ref<SignedContractsAvailableReactiveVariable> _signedContracts;
    Ref<AutoPlanningNavigationHelper> _navigation;

    EnginePlacerSimple _generator;
    Ptr<EnginePlacerComplete> _placer;
    std::unique_ptr<AutoPlanningRampsChecker> _checker;
    std::unique_ptr<AutoPlanningPreviewModelHolder> _preview;
    std::unique_ptr<AutoPlanningFinalModelHolder> _final = std::make_unique<AutoPlanningFinalModelHolder>();
    DateTime _selectedDay;
    bool _applied = false;
};

class AutoPlanningBackButton final : public BaseButton {
    REFLECTED(AutoPlanningBackButton, BaseButton);

    void OnClick() override;
};

/// Leaves auto-planning for the planning, then goes on to where its action leads, when it has one.
class CloseAutoPlanningAndRedirectButton final : public BaseButton {
    REFLECTED(CloseAutoPlanningAndRedirectButton, BaseButton);

    void OnClick() override;

    Ref<RedirectionAction> _redirectionAction;
};

/// The day that this opening plans, in words.
class AutoPlanningDayLabel final : public Behaviour {
    REFLECTED(AutoPlanningDayLabel, Behaviour);

    void OnStart() override;
};

/// Leaves the screen once the game time passes the earliest time that it was opened with, outside a tutorial.
class AutoPlanningAutoCloser final : public Behaviour {
    REFLECTED(AutoPlanningAutoCloser, Behaviour);

    void OnStart() override;

    Ref<TimeModelReactiveVariable> _timeModelVariable;
    Ref<AutoPlanningNavigationHelper> _navigation;
    AssetReference<Sprite> _icon;
};

/// Asks for the final preview while the editable one has free slots.
class OpenAutoPlanningFinalPreviewButton final : public BaseButton, public IPointerClickHandler {
    REFLECTED(OpenAutoPlanningFinalPreviewButton, BaseButton);

public:
    void OnPointerClick(PointerEvent& event) override;

private:
    void OnStart() override;
    void OnClick() override;

    Ref<ScreenElement> _finalPreviewElement;
    std::string _noSlotKey;
};

/// Tells analytics of each final preview and of the validation.
class AutoPlanningAnalyticsSender final : public Behaviour {
    REFLECTED(AutoPlanningAnalyticsSender, Behaviour);

    void OnStart() override;
};

/// Says when auto-planning may open: on the days from the earliest plannable time to Sunday of next week on which
/// some ramp passes the opening rules.
ENUM(PlanningWithSignedContractsState, CanPlanToday, CanPlanOnAnotherDay, NoContractSigned, PlanningFull,
     PlanningFullForCurrentContracts);

struct MicroMessageInfoByState {
    REFLECTED(MicroMessageInfoByState);

    PlanningWithSignedContractsState State{};
    std::string LocalizationKey;
    std::string Icon;
};

class MicroMessageByPlanningStateConfig final : public Asset {
    REFLECTED(MicroMessageByPlanningStateConfig, Asset);

public:
    /// The translated text and the icon's name.
    std::optional<std::pair<std::string, std::string>> TryGet(PlanningWithSignedContractsState state) const;
    std::pair<std::string, std::string> GetNoAdminBuildingMicroMessageInfos() const;

private:
    std::vector<MicroMessageInfoByState> _entries;
    std::string _noAdminBuildingKey, _noAdminBuildingIcon;
};

class AutoPlanningOpener final : public BehaviourSingleton<AutoPlanningOpener> {
    REFLECTED(AutoPlanningOpener, BehaviourSingleton);

public:
    const ReadOnlyReactiveProperty<bool>& CanOpenOnSelectedDate() const { return _canOpenOnSelectedDate; }
    const ReadOnlyReactiveProperty<bool>& ShouldRedirectToFirstAvailableDate() const { return _shouldRedirect; }
    PlanningWithSignedContractsState State() const { return _state; }
    const std::vector<DateTime>& AvailableDates() const { return _availableDates; }

    std::optional<std::pair<std::string, std::string>> GetCantOpenAutoPlanningMicroMessageInfo() const;
    std::optional<std::pair<std::string, std::string>> GetCantRedirectMicroMessageInfo() const;
    void HighlightRedirectionButtonIfNecessary() const;
    /// Selects the first available day on the planning.
    void Redirect() const;
    void UpdatePlanningAvailability();

private:
    void OnEnable() override;
    std::optional<std::vector<DateTime>> TryGetAvailableDates();
    bool HasAvailableSlotsAtThisDate(DateTime start, const RampModelList& ramps,
                                     const std::vector<ContractModel>& contracts) const;

    Ref<TimeModelReactiveVariable> _timeModelVariable;
    Ref<TimelineModelReactiveVariable> _timelineModelVariable;
    Ref<SignedContractsAvailableReactiveVariable> _signedContracts;
    Ref<MicroMessageByPlanningStateConfig> _microMessages;
    Ref<UIParticleHolder> _redirectionParticle;
    PlanningWithSignedContractsState _state = PlanningWithSignedContractsState::CanPlanToday;
    ReactiveProperty<bool> _canOpenOnSelectedDate{false}, _shouldRedirect{false};
    std::vector<DateTime> _availableDates;
};

class OpenAutoPlanningButton final : public BaseButton, public IPointerClickHandler {
    REFLECTED(OpenAutoPlanningButton, BaseButton);

public:
    void OnPointerClick(PointerEvent& event) override;

private:
    void OnStart() override;
    void OnClick() override;

    Ref<ScreenElement> _autoPlanningElement;
};

class RedirectToFirstPlanningAvailabilityButton final : public BaseButton, public IPointerClickHandler {
    REFLECTED(RedirectToFirstPlanningAvailabilityButton, BaseButton);

public:
    void OnPointerClick(PointerEvent& event) override;

private:
    void OnStart() override;
    void OnClick() override;
};

void ShowAutoPlanningMicroMessage(const std::pair<std::string, std::string>& message);

}  // namespace paxhaven
