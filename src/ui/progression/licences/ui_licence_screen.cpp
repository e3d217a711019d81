/*
 * Fills the licence screen's list for one haul at a time and lets other code ask for a haul. A
 * haul's tab has its adapter rebuild the list when its toggle turns on or when its haul comes
 * through a static subject that the tabs listen to. OpenLicenceScreenOn displays the window first
 * and publishes to that subject once it is visible. Each row's views take what they need from the
 * licence's view model: one spreads the conditions over fixed slots, another shows or hides the
 * button to the shop.
 */
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "engine/core/statics.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/contexts.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "foundation/reactive/models/model_holder.h"
#include "progression/licences/licence_screen_manager.h"
#include "ui/feedback/redirections/redirection_action.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/progression/licences/licence_screen_opening.h"
#include "ui/progression/licences/licence_seasons.h"
#include "ui/progression/licences/licence_view_models.h"
#include "ui/shell/ui_manager.h"
#include "ui/shell/ui_screen.h"
#include "ui/widgets/views.h"

namespace paxhaven {

class LicenceScreenAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(LicenceScreenAdapter, MultipleViewTypeAdapter);

public:
    /// Lost licences come first, and locked ones last; those of an event that is over are left out.
    void RefreshContent(HaulType haul) {
        auto licences = LicenceScreenManager::Instance()->AllLicences().ToList();
        // Descending by the state's value, so the numeric order of the states decides the order of
        // the groups. Being stable, the sort keeps equal states in the manager's order: states 1,
        // 3, 1 come out as 3, then the two 1s as they stood.
        std::ranges::stable_sort(licences, std::greater(),
                                 [](const auto& licence) { return licence->CurrentState().Value(); });
        std::vector<ViewTypeItem> items;
        for (const auto& licence : licences)
            if (licence->LicenceData()->GetHaulType() == haul && !BelongsToAnEventThatIsOver(*licence->LicenceData()))
                items.emplace_back(LicenceScreenViewModelFactory::GetLicenceViewModel(*licence, *_style));
        Replace(items, ReplacingMode::Override);
    }

private:
    bool HasStableIds() const override { return true; }

    // A further view type among the licences' models needs its template here.
    TemplateMap GetViewHolderByType() const override {
        return {{LicenceScreenLicenceViewModel::LicenceLockedViewType, _licenceLocked},
                {LicenceScreenLicenceViewModel::LicenceUnlockedViewType, _licenceUnlocked}};
    }

    Ref<ViewHolder> _licenceLocked, _licenceUnlocked;
    Ref<LicenceScreenStyle> _style;
};
REFLECT(LicenceScreenAdapter, _licenceLocked, _licenceUnlocked, _style);

/// The tab of one haul. It hides at an airport that does not serve it.
class LicenceScreenHaulTypeToggle final : public Behaviour {
    REFLECTED(LicenceScreenHaulTypeToggle, Behaviour);

public:
    // One subject serves all the tabs, and each picks out its own haul. A subject keeps no past
    // value, so a haul sent before a tab has subscribed does not reach it.
    static inline Static<Subject<HaulType>> ChangeHaulTypeSubject;

    /// Fills the list, also when the tab is on already.
    void ForceToggleOn() {
        // Without notice, or the subscription made in OnCreate would fill the list a second time.
        GetComponent<Toggle>()->SetIsOnWithoutNotify(true);
        _adapter->RefreshContent(_haulType);
    }

private:
    void OnCreate() override {
        // The return comes before the subscriptions, so a hidden tab does not answer a request for
        // its haul and the list stays as it was.
        if (std::ranges::count(Airport::Current()->HaulTypes(), _haulType) == 0)
            return GetSceneObject().SetActive(false);
        GetComponent<Toggle>()
            ->OnValueChanged()
            .WhereTrue()
            .Subscribe([this] { _adapter->RefreshContent(_haulType); })
            .AddTo(this);
        ChangeHaulTypeSubject->Where([this](HaulType haul) { return haul == _haulType; })
            .Subscribe([this] { ForceToggleOn(); })
            .AddTo(this);
    }

    HaulType _haulType{};
    Ref<LicenceScreenAdapter> _adapter;
};
REFLECT(LicenceScreenHaulTypeToggle, _haulType, _adapter);

class UILicenceScreen final : public UIWindow {
    REFLECTED(UILicenceScreen, UIWindow);

    void OpenActions() override {
        UIWindow::OpenActions();
        // The order of the toggles decides which tab opens: the first one still active fills the
        // list, and the loop ends there.
        for (const auto& toggle : _haulTypeToggles)
            if (toggle->GetSceneObject().ActiveSelf()) return toggle->ForceToggleOn();
    }

    std::vector<Ref<LicenceScreenHaulTypeToggle>> _haulTypeToggles;
};
REFLECT(UILicenceScreen, _haulTypeToggles);

/// Puts each condition of a licence into the slot that its position names, from 1.
class LicenceScreenLicenceConditionBinder final : public InterfaceView<LicenceScreenLicenceViewModel> {
    REFLECTED(LicenceScreenLicenceConditionBinder, Behaviour);

    void Show(const LicenceScreenLicenceViewModel& licence) override {
        // Raised before each search, so the first slot looks for position 1. Conditions at 1 and 3
        // fill the first and third slots and leave the second hidden; of two at the same position,
        // the first found is shown.
        int position = 0;
        for (const Ref<ModelHolder>& slot : _conditionViewModelHolders) {
            const auto found = std::ranges::find(licence.Conditions, ++position,
                                                 [](const auto& model) { return model->Condition->Position(); });
            slot->GetSceneObject().SetActive(found != licence.Conditions.end());
            if (found != licence.Conditions.end())
                slot->SetModel(LicenceScreenViewModelFactory::GetConditionViewModel(**found, *_style));
        }
    }

    // A condition whose position lies beyond the last slot would not be shown, hence the equal
    // numbers.
    void CheckContent(ContentCheck& check) const override {
        check.Require(std::ssize(_conditionViewModelHolders) == LicenceScreenLicenceData::ConditionSlots,
                      "a licence's row has a place for each position that its conditions may name");
    }

    std::vector<Ref<ModelHolder>> _conditionViewModelHolders;
    Ref<LicenceScreenStyle> _style;
};
REFLECT(LicenceScreenLicenceConditionBinder, _conditionViewModelHolders, _style);

/// The way to the shop from a haul's licence that is not obtained yet; hidden on the others.
class LicenceScreenLicenceRedirectionButtonView final : public InterfaceView<ILicenceShowInstantUnlockButton> {
    REFLECTED(LicenceScreenLicenceRedirectionButtonView, Behaviour);

    void OnCreate() override {
        _button->OnClick()
            .Subscribe([this] {
                // A button without an action ignores the click.
                if (_redirectionAction) _redirectionAction->Execute();
            })
            .AddTo(this);
    }

    void Show(const ILicenceShowInstantUnlockButton& licence) override {
        _button->GetSceneObject().SetActive(licence.ShowInstantUnlockButton);
    }

    Ref<Button> _button;
    Ref<RedirectionAction> _redirectionAction;
};
REFLECT(LicenceScreenLicenceRedirectionButtonView, _button, _redirectionAction);

/// Opens the licence screen on the tab of one haul.
class LicenceScreenChangeHaulTypeAction final : public RedirectionAction {
    REFLECTED(LicenceScreenChangeHaulTypeAction, RedirectionAction);

    void Execute() override { OpenLicenceScreenOn(_haulType); }

    HaulType _haulType{};
};
REFLECT(LicenceScreenChangeHaulTypeAction, _haulType);

// The haul is sent for the first showing only, so a later opening of the same window is not forced
// onto it. Where the airport does not serve the haul, no tab listens and the first tab stays.
void OpenLicenceScreenOn(HaulType haul) {
    const Ref<UILicenceScreen> screen = UIManager::Instance()->Get<UILicenceScreen>();
    screen->Display(false);
    // A frame later, because the screen opens on its first tab.
    screen->IsVisible()
        .WhereTrueOnce()
        .DelayFrame(1)
        .Subscribe([haul] { LicenceScreenHaulTypeToggle::ChangeHaulTypeSubject->OnNext(haul); })
        .AddTo(screen);
}

}  // namespace paxhaven
