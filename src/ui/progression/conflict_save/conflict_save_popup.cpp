// The choice between the save on this device and a newer one in the cloud. Only prefabs use these.

#include "app/startup/android_back_manager.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/reactive/models/model_holder.h"
#include "services/backend/backend_manager.h"
#include "services/signin/conflict_save_model.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/progression/conflict_save/save_view_model.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

// Subscribes once, on start, and hands each conflict that is not null to OnModelReceived. The
// opener and the binder each hold their own subscription, so neither may count on the other having
// run first.
class ConflictSavePopupListener : public Behaviour {
    REFLECTED(ConflictSavePopupListener, Behaviour);

    void OnStart() override {
        const auto receive = [this](const Ptr<ConflictSaveModel>& conflict) { OnModelReceived(*conflict); };
        // NotNull keeps the dereference in receive valid, because UIConflictSavePopup writes null
        // to this same property when it is disabled.
        BackendManager::Instance()->SaveConflict().NotNull().Subscribe(receive).AddTo(this);
    }

    virtual void OnModelReceived(const ConflictSaveModel& conflict) = 0;
};
REFLECT(ConflictSavePopupListener);

class ConflictSavePopupOpener final : public ConflictSavePopupListener {
    REFLECTED(ConflictSavePopupOpener, ConflictSavePopupListener);

    void OnModelReceived(const ConflictSaveModel&) override {
        // Stays off until UIConflictSavePopup::OnDisable turns it on again, so the player can't
        // back out of the choice while it is open.
        AndroidBackManager::Instance()->Enabled = false;
        _screenElement->Open(ScreenLayer::Popup);
    }

    Ref<ScreenElement> _screenElement;
};
REFLECT(ConflictSavePopupOpener, _screenElement);

class ConflictSavePopupBinder final : public ConflictSavePopupListener {
    REFLECTED(ConflictSavePopupBinder, ConflictSavePopupListener);

    // Builds a new view model for each save on every conflict. The views below observe their model
    // by the interface they need, such as ITitle, so the same view can serve either save.
    void OnModelReceived(const ConflictSaveModel& conflict) override {
        _localSaveModelHolder->SetModel(SaveViewModel(conflict.LocalSave));
        _backendSaveModelHolder->SetModel(SaveViewModel(conflict.BackendSave));
    }

    Ref<ModelHolder> _localSaveModelHolder, _backendSaveModelHolder;
};
REFLECT(ConflictSavePopupBinder, _localSaveModelHolder, _backendSaveModelHolder);

class UIConflictSavePopup final : public UIPopup {
    REFLECTED(UIConflictSavePopup, UIPopup);

    // Undoes what the opener and the conflict set up. Each instance is tested on its own, so a
    // missing one skips only its own step.
    void OnDisable() override {
        if (const auto& back = AndroidBackManager::Instance()) back->Enabled = true;
        // Without this reset the property would go on holding a conflict whose popup has gone. The
        // listeners filter the null out, so it opens nothing.
        if (const auto& backend = BackendManager::Instance()) backend->SaveConflict().SetValue(nullptr);
    }
};
REFLECT(UIConflictSavePopup);

class DisplayConfirmationPopup final : public BaseButton {
    REFLECTED(DisplayConfirmationPopup, BaseButton);

    // Only shows the confirmation; no save is selected here.
    void OnClick() override { _confirmationPopup->SetActive(true); }

    Ref<SceneObject> _confirmationPopup;
};
REFLECT(DisplayConfirmationPopup, _confirmationPopup);

class ConfirmationPopupTextView final : public Behaviour {
    REFLECTED(ConfirmationPopupTextView, Behaviour);

    // The subscription lasts for one enabled span, so showing the confirmation again subscribes
    // afresh instead of adding a second one.
    void OnEnable() override {
        const auto show = [this](const Ptr<ITitle>& save) {
            GetComponent<Text>()->SetText(
                LocalizedString::FromKey("Menus/ConflictSavePopup/Confirmation").Replace("#VALUE", save->Title));
        };
        GetModelObservableNotNull<ITitle>(this).Subscribe(show).AddToOnDisable(this);
    }
};
REFLECT(ConfirmationPopupTextView);

class PlayerExperienceView final : public Behaviour {
    REFLECTED(PlayerExperienceView, Behaviour);

    // Both figures arrive as finished text from SaveViewModel, so the number format is chosen
    // there and only the placeholders are filled here.
    void OnEnable() override {
        const auto show = [this](const Ptr<IPlayerInformation>& player) {
            GetComponent<Text>()->SetText(LocalizedString::FromKey("Menus/ConflictSavePopup/Experience")
                                              .Replace("#CURRENT", player->PlayerCurrentLevelExperience)
                                              .Replace("#NEXT", player->PlayerNextLevelExperience));
        };
        GetModelObservableNotNull<IPlayerInformation>(this).Subscribe(show).AddToOnDisable(this);
    }
};
REFLECT(PlayerExperienceView);

class PlayerProgressRatioView final : public Behaviour {
    REFLECTED(PlayerProgressRatioView, Behaviour);

    void OnEnable() override {
        const auto show = [this](const Ptr<IPlayerInformation>& player) {
            // The ratio is passed on as the save gives it, with no clamping here: 0.25 fills a
            // quarter of the image.
            GetComponent<Image>()->SetFillAmount(player->PlayerProgressRatioExperience);
        };
        GetModelObservableNotNull<IPlayerInformation>(this).Subscribe(show).AddToOnDisable(this);
    }
};
REFLECT(PlayerProgressRatioView);

}  // namespace paxhaven
