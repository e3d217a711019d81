/*
 * A popup is shown by storing a model in its variable and closed by emptying that variable. The
 * opener hears the model and opens the screen, while the parts inside the prefab cast the same
 * model to the interface they need and fill themselves from it. When the variable is emptied,
 * GenericPopup closes the screen. In the other direction, a screen that leaves the stack makes the
 * opener empty the variable. All popups share one back key, which models can switch off.
 */
#include "ui/feedback/popups/generic_popup.h"

#include "app/startup/android_back_manager.h"
#include "engine/art/sprite.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/assets/sprite_loader.h"

namespace paxhaven {

namespace {

void EnableBackKey(bool enable) {
    if (const auto& back = AndroidBackManager::Instance()) back->Enabled = enable;
}

/// A popup that must be answered, as the required update's, may still show under the one that closes.
bool AShownPopupKeepsTheBackKeyOff() {
    // Without a collection no model can claim the key, so the answer is false. A popup that is
    // closing has already emptied its variable and does not count itself.
    const Ref<GenericPopupScriptablesCollection>& popups = GenericPopupScriptablesCollection::Instance();
    if (!popups) return false;
    for (const GenericPopupScriptablesCollection::Variable& popup :
         {popups->ChoicePopup(), popups->DeleteAccountPopup(), popups->InformationPopup(), popups->WarningPopup(),
          popups->BlockingPopup()}) {
        if (popup && popup->Value() && popup->Value()->DisableBackButton) return true;
    }
    return false;
}

}  // namespace

REFLECT(GenericPopupListener, OPTIONAL(_model));
REFLECT(GenericPopupOpener, _screenElement, _screenLayer);
REFLECT(GenericPopup, _screenElement, _model);

void GenericPopupListener::OnStart() {
    // A listener without a variable of its own must sit below a GenericPopup, whose variable it
    // then shares.
    if (!_model) _model = GetComponentInParent<GenericPopup>()->Model();
    // Emptying the variable is filtered out here, so overrides of OnModelReceived can rely on a
    // real model.
    _model->Property().NotNull().Subscribe([this](const auto& model) { OnModelReceived(*model); }).AddTo(this);
}

// The first value is skipped because it is the state at subscription, not a dismissal. The wait
// until the end of the frame lets a close and a reopening within one frame settle first.
void GenericPopupOpener::OnStart() {
    GenericPopupListener::OnStart();
    // The back key, or a screen that closes below, takes the popup away. Its model must go too, or it could not be
    // shown again.
    _screenElement->IsInStack()
        .SkipFirst()
        .WhereFalse()
        .ThrottleToEndOfFrame()
        .Subscribe([this] {
            // Only false values pass the filter above, so a reopening does not cancel the pending
            // one. With false and then true in one frame, this check keeps the new popup's model
            // from being emptied.
            if (_screenElement->IsInStack().Value()) return;
            // Held here because Close empties the variable. If the popup was closed through its
            // model, this is already null, so the close callback does not run a second time.
            const auto dismissed = _model->Value();
            _model->Close();
            // Whoever waits for its close button must not wait for ever.
            const auto* button = dynamic_cast<const IGenericPopupButtonClose*>(dismissed ? &*dismissed : nullptr);
            // Runs after the variable is emptied, so a callback that stores a new model does not
            // have it wiped by Close.
            if (button && button->CloseCallback) button->CloseCallback();
        })
        .AddTo(this);
}

void GenericPopupOpener::OnModelReceived(const GenericPopupBaseModel& model) {
    // A model without the flag leaves the key as it is, since another popup may have switched it
    // off.
    if (model.DisableBackButton) EnableBackKey(false);
    _screenElement->Open(_screenLayer);
}

void GenericPopup::OnCreate() {
    _model->Property()
        .Where([](const auto& model) { return !model; })
        .Subscribe([this] {
            // For example, when an information popup closes over a blocking one whose model
            // disables the key, the key stays off until the blocking one is emptied too.
            if (!AShownPopupKeepsTheBackKeyOff()) EnableBackKey(true);
            _screenElement->Close();
        })
        .AddTo(this);
}

// The parts of a popup's prefab. One that the model has nothing for throws std::bad_cast.

class GenericPopupTitle final : public GenericPopupListener {
    REFLECTED(GenericPopupTitle, GenericPopupListener);

    void OnModelReceived(const GenericPopupBaseModel& model) override {
        GetComponent<Text>()->SetText(dynamic_cast<const IGenericPopupTitle&>(model).TitleText);
    }
};
REFLECT(GenericPopupTitle);

class GenericPopupDescription final : public GenericPopupListener {
    REFLECTED(GenericPopupDescription, GenericPopupListener);

    void OnModelReceived(const GenericPopupBaseModel& model) override {
        GetComponent<Text>()->SetText(dynamic_cast<const IGenericPopupDescription&>(model).DescriptionText);
    }
};
REFLECT(GenericPopupDescription);

class GenericPopupImage final : public GenericPopupListener {
    REFLECTED(GenericPopupImage, GenericPopupListener);

    void OnModelReceived(const GenericPopupBaseModel& model) override {
        const Ref<Sprite> sprite = SpriteLoader::LoadFromSheet(dynamic_cast<const IGenericPopupSprite&>(model).Sprite);
        // If no sprite is found, the image keeps its present one.
        if (sprite) GetComponent<Image>()->SetSprite(sprite);
    }
};
REFLECT(GenericPopupImage);

class GenericPopupButton : public GenericPopupListener {
    REFLECTED(GenericPopupButton, GenericPopupListener);

protected:
    void SetLabel(const std::string& text) { GetComponentInChildren<Text>()->SetText(text); }
    /// In place of that of an earlier model.
    void SetCallback(const Action& callback) {
        // The callback is captured by value, since a click may empty the variable and release the
        // model while the callback is still running. An empty callback makes the click do nothing.
        _click = GetComponent<Button>()->OnClick().Subscribe([callback] {
            if (callback) callback();
        });
    }

private:
    Subscription _click;
};
REFLECT(GenericPopupButton);

class GenericPopupButton1 final : public GenericPopupButton {
    REFLECTED(GenericPopupButton1, GenericPopupButton);

    void OnModelReceived(const GenericPopupBaseModel& model) override {
        const auto& button = dynamic_cast<const IGenericPopupButton1&>(model);
        SetLabel(button.Button1Text);
        SetCallback(button.Button1Callback);
    }
};
REFLECT(GenericPopupButton1);

// Differs from GenericPopupButton1 only in the interface it reads, so a model that implements both
// fills two buttons independently.
class GenericPopupButton2 final : public GenericPopupButton {
    REFLECTED(GenericPopupButton2, GenericPopupButton);

    void OnModelReceived(const GenericPopupBaseModel& model) override {
        const auto& button = dynamic_cast<const IGenericPopupButton2&>(model);
        SetLabel(button.Button2Text);
        SetCallback(button.Button2Callback);
    }
};
REFLECT(GenericPopupButton2);

// Sets no label, so it needs no Text below it. Its callback is the one the opener runs when the
// screen is dismissed by other means.
class GenericPopupButtonClose final : public GenericPopupButton {
    REFLECTED(GenericPopupButtonClose, GenericPopupButton);

    void OnModelReceived(const GenericPopupBaseModel& model) override {
        SetCallback(dynamic_cast<const IGenericPopupButtonClose&>(model).CloseCallback);
    }
};
REFLECT(GenericPopupButtonClose);

class GenericPopupButtonConditionalToggle final : public GenericPopupButton {
    REFLECTED(GenericPopupButtonConditionalToggle, GenericPopupButton);

    // Disabled from the start, so the button cannot be pressed before the required text has been
    // typed.
    void OnCreate() override { GetComponent<Button>()->SetInteractable(false); }
    void OnModelReceived(const GenericPopupBaseModel& model) override {
        const auto& button = dynamic_cast<const IGenericPopupButtonConditionalToggle&>(model);
        SetLabel(button.ButtonConditionalToggleText);
        SetCallback(button.ButtonConditionalToggleCallback);
        // The required text is copied into the handler, and a new model's subscription takes the
        // place of the old one.
        _typing = _requiredTextObject->OnValueChanged().Subscribe(
            [this, required = button.ButtonConditionalToggleRequiredText](const std::string& typed) {
                // Checked on each change, so the button goes off again when a matching text is
                // edited. With "DELETE" required, "DELET" and "delete" both leave it disabled.
                GetComponent<Button>()->SetInteractable(typed == required);
            });
    }

    Ref<InputField> _requiredTextObject;
    Subscription _typing;
};
REFLECT(GenericPopupButtonConditionalToggle, _requiredTextObject);

}  // namespace paxhaven
